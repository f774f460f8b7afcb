#include "platform/sdk/Services.h"

#include <atomic>
#include <deque>
#include <mutex>

#include "platform/net/HttpClient.h"
#include "platform/sdk/NotificationPlatform.h"
#include "platform/sdk/RemoteConfig.h"
#include "platform/sdk/ReviewService.h"
#include "platform/sdk/ads/AdMediation.h"
#include "platform/sdk/fire/AnalyticsService.h"
#include "platform/sdk/fire/PushMessaging.h"
#include "platform/sdk/gameservices/GameServicesPlatform.h"

namespace platform {

namespace {
// No ads are ever ready, so no callback ever comes.
class NoAds final : public AdMediation {
public:
    void SetConsent(bool) override {}
    void SetMetaData(const std::string&, const std::string&) override {}
    void Init(const std::string&, const std::vector<AdUnit>&) override {}
    void OnApplicationPause(bool) override {}
    void LoadInterstitial() override {}
    bool IsInterstitialReady() override { return false; }
    void ShowInterstitial() override {}
    bool IsRewardedVideoAvailable() override { return false; }
    void ShowRewardedVideo() override {}
    void LoadBanner(const AdBannerSize&, std::int32_t) override {}
    void DisplayBanner() override {}
    void HideBanner() override {}
};

// Every key is "no value": settings keep what they were built with, which is
// the offline game.
class NoValueRemoteConfig final : public RemoteConfig {
public:
    ConfigValue GetValue(std::string_view) const override { return {}; }
};

class SilentPushMessaging final : public PushMessaging {};

// Nobody can sign in and every report fails, each answered at once.
class NoGameServices final : public GameServicesPlatform {
public:
    void Initialize(const ClientConfiguration&) override {}
    void Authenticate(bool, Answer answer) override { answer(false); }
    bool IsAuthenticated() const override { return false; }
    void ShowAchievementsUI() override {}
    void ShowLeaderboardUI() override {}
    void ReportProgress(const std::string&, double, Answer answer) override { answer(false); }
    void ReportScore(const std::string&, std::int64_t, Answer answer) override { answer(false); }
};

// Keeps nothing and shows nothing.
class NoNotifications final : public NotificationPlatform {
public:
    void RegisterChannels(std::span<const NotificationChannel>) override {}
    std::vector<NotificationChannel> Channels() const override { return {}; }
    int Schedule(const LocalNotification&) override { return 0; }
    bool SetReschedule(int, bool) override { return false; }
    void CancelAll() override {}
    std::vector<PendingNotification> Pending() const override { return {}; }
    void Poll(const DateTime&) override {}
};

// As on a device without a store app: every request fails at once.
class NoReviewService final : public ReviewService {
public:
    std::shared_ptr<ReviewOperation> RequestReviewFlow() override { return Failed(); }
    std::shared_ptr<ReviewOperation> LaunchReviewFlow(const ReviewInfo&) override { return Failed(); }

private:
    static std::shared_ptr<ReviewOperation> Failed() {
        auto op = std::make_shared<ReviewOperation>();
        op->Complete(ReviewErrorCode::StoreNotFound);
        return op;
    }
};

Services MakeDefaults() {
    static NoAds ads;
    static NoValueRemoteConfig config;
    static AnalyticsService analytics;  // the base drops everything
    static SilentPushMessaging push;
    static NoGameServices gameServices;
    static NoNotifications notifications;
    static NoReviewService review;
    static HttpClient http;
    return {&ads, &config, &analytics, &push, &gameServices, &notifications, &review, &http};
}

// Every set ever installed, kept for the process: a worker that read the old
// set before an install still reads valid memory. Equal sets share one entry,
// so tests that install again and again do not grow it.
std::mutex installing;
std::deque<Services>& Installed() {
    static std::deque<Services> sets;
    return sets;
}
std::atomic<const Services*> current{nullptr};

template <class T>
void FillDefault(T*& member, T* fallback) {
    if (!member) member = fallback;
}
}  // namespace

const Services& DefaultServices() {
    static const Services defaults = MakeDefaults();
    return defaults;
}

const Services& CurrentServices() {
    if (const Services* set = current.load(std::memory_order_acquire)) return *set;
    return DefaultServices();
}

void InstallServices(const Services& services) {
    const Services& d = DefaultServices();
    Services set = services;
    FillDefault(set.ads, d.ads);
    FillDefault(set.config, d.config);
    FillDefault(set.analytics, d.analytics);
    FillDefault(set.push, d.push);
    FillDefault(set.gameServices, d.gameServices);
    FillDefault(set.notifications, d.notifications);
    FillDefault(set.review, d.review);
    FillDefault(set.http, d.http);
    std::lock_guard lock(installing);
    auto& sets = Installed();
    const Services* kept = nullptr;
    for (const Services& s : sets)
        if (s == set) kept = &s;
    if (!kept) kept = &sets.emplace_back(set);
    current.store(kept, std::memory_order_release);
}

}  // namespace platform
