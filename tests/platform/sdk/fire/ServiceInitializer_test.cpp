#include "platform/sdk/fire/ServiceInitializer.h"

#include <gtest/gtest.h>

#include <thread>

// The answer comes from a worker, as the SDK's does, but it has come when the
// call returns: the services then start on the same frame on any machine.
using namespace platform;

TEST(ServiceInitializer, AnswersOnAWorkerBeforeTheCallReturns) {
    int status = -1;
    std::thread::id answeredOn;
    ServiceInitializer::CheckAndFixDependenciesAsync([&](int s) {
        status = s;
        answeredOn = std::this_thread::get_id();
    });
    EXPECT_EQ(status, ServiceInitializer::kAvailable);
    EXPECT_NE(answeredOn, std::thread::id{});
    EXPECT_NE(answeredOn, std::this_thread::get_id());
}
