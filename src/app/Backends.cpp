#include "app/Backends.h"

#include <chrono>
#include <thread>

#include "app/Options.h"
#include "framework/core/config/GameConfig.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Time.h"
#include "platform/net/HttpClient.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/sdk/local/LocalNotificationStore.h"
#include "platform/sdk/local/LocalReviewService.h"
#include "platform/sdk/local/ads/LocalAdNetwork.h"
#include "platform/sdk/local/fire/DurableAnalytics.h"
#include "platform/sdk/local/fire/HttpPushMessaging.h"
#include "platform/sdk/local/fire/HttpRemoteConfig.h"
#include "platform/sdk/local/gameservices/LocalGameServices.h"

using namespace platform;

namespace {
// Made once and kept until the process ends: the HTTP client's worker may
// still answer into them while statics go away.
HttpRemoteConfig* remoteConfig = nullptr;
HttpPushMessaging* pushMessaging = nullptr;
}  // namespace

Backends::Backends() = default;

Backends::~Backends() {
    if (pacedHook_)
        Engine::Get().endOfFrameHooks.Remove(Delegate<>::Bind<&Backends::AdvanceGameServicesClock>(this));
    if (CurrentServices() == services_) InstallServices({});
}

void Backends::Install() const { InstallServices(services_); }

void Backends::AdvanceGameServicesClock() { gameServices_->AdvanceClock(Time::realtimeSinceStartup()); }

void Backends::WaitForGameServices() {
    if (gameServices_ && gameServices_->paced())
        gameServices_->AdvanceClock(gameServices_->clock() + 1.0);
    else
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

std::unique_ptr<Backends> MakeLocalBackends(const Options& o, const BackendRun& run) {
    auto b = std::make_unique<Backends>();
    // The back ends keep their files beside the preferences only when those
    // are kept: an autopilot run without a data folder writes nothing of the
    // player's.
    const std::filesystem::path keptDir = PlayerPrefs::IsPersistent() ? run.dataDir : std::filesystem::path{};
    HttpClient& client = *DefaultServices().http;

    // The ad network answers on the run's clock with its own draws from the
    // seed; headless, nobody is there to close its ads. An autopilot run
    // without a data folder keeps the network's log in memory, as its prefs.
    LocalAdNetwork::Options adNetwork;
    if (!(o.autoplay && o.dataDir.empty())) adNetwork.dataDir = run.dataDir;
    adNetwork.seed = o.seed;
    adNetwork.autoClose = run.headless;
    b->ads_ = std::make_unique<LocalAdNetwork>(std::move(adNetwork));

    // URLs from the options, else GameConfig.
    const auto& config = Halvorn::Core::GameConfig::Instance();
    const std::string configUrl = o.configUrl.value_or(config.remote_config_url);
    const std::string collectorUrl = o.collectorUrl.value_or(config.analytics_collector_url);
    if (!remoteConfig) {
        remoteConfig = new HttpRemoteConfig(configUrl, keptDir, client);
        pushMessaging = new HttpPushMessaging(HttpPushMessaging::BaseBeside(configUrl), keptDir, client,
                                              HttpPushMessaging::kPollInterval, config.config_server_token);
    }
    b->analytics_ = std::make_unique<DurableAnalytics>(
        collectorUrl, keptDir, client, DurableAnalytics::Limits{}, config.config_server_token);

    // Its own books beside the preferences. Paced (headless runs and
    // screenshots), it answers on the game's clock, so a seed gives the same
    // answers on the same frames; in a window it shows its sign-in prompt.
    const bool paced = run.headless || !o.screenshot.empty();
    b->gameServices_ = LocalGameServices::ForDataFolder(keptDir, !run.headless, paced);
    if (paced) {
        Engine::Get().endOfFrameHooks.Add(Delegate<>::Bind<&Backends::AdvanceGameServicesClock>(b.get()));
        b->pacedHook_ = true;
    }

    b->notifications_ = std::make_unique<LocalNotificationStore>();
    b->review_ = std::make_unique<LocalReviewService>();

    b->services_ = {.ads = b->ads_.get(),
                    .config = remoteConfig,
                    .analytics = b->analytics_.get(),
                    .push = pushMessaging,
                    .gameServices = b->gameServices_.get(),
                    .notifications = b->notifications_.get(),
                    .review = b->review_.get(),
                    .http = &client};
    return b;
}
