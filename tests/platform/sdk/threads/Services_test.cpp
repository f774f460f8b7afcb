// SDK workers read the registry while the main thread installs: every read
// gives one whole set, never members of two.
#include "platform/sdk/Services.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include "platform/sdk/fire/AnalyticsService.h"
#include "support/FakeAdSdk.h"

using namespace platform;

TEST(ServicesThreads, AWorkerReadsOneWholeSetWhileTheMainThreadInstalls) {
    FakeAdSdk adsA, adsB;
    AnalyticsService analyticsA, analyticsB;
    const Services a{.ads = &adsA, .analytics = &analyticsA};
    const Services b{.ads = &adsB, .analytics = &analyticsB};
    InstallServices(a);

    std::atomic<bool> stop{false};
    std::atomic<int> mixed{0}, reads{0};
    std::thread worker([&] {
        while (!stop.load()) {
            const Services& s = CurrentServices();
            const bool fromA = s.ads == &adsA && s.analytics == &analyticsA;
            const bool fromB = s.ads == &adsB && s.analytics == &analyticsB;
            if (!fromA && !fromB) ++mixed;
            ++reads;
        }
    });
    for (int i = 0; i < 2000 || reads.load() < 100; ++i) InstallServices(i % 2 ? a : b);
    stop = true;
    worker.join();
    InstallServices({});
    EXPECT_EQ(mixed.load(), 0);
}
