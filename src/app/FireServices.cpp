#include "app/FireServices.h"

#include <chrono>
#include <memory>
#include <thread>

#include "app/Options.h"
#include "framework/core/config/GameConfig.h"
#include "framework/core/utilities/MainThreadQueue.h"
#include "framework/fire/Analytics.h"
#include "framework/fire/FirebaseBase.h"
#include "framework/fire/RemoteConfig.h"
#include "framework/fire/ingameanalytics/AdvertisingAnalytics.h"
#include "framework/fire/ingameanalytics/CurrencyAnalytics.h"
#include "framework/fire/ingameanalytics/GPGAnalytics.h"
#include "match/analytics/GameFlowAnalytics.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"
#include "platform/sdk/Services.h"
#include "platform/sdk/fire/AnalyticsService.h"
#include "platform/system/Log.h"
#include "progression/wallet/CurrencyController.h"

using namespace platform;

namespace {
using namespace Halvorn::Fire;

constexpr const char* kServiceObject = "Halvorn Firebase";
constexpr float kFrame = 1.0f / 60.0f;
constexpr int kMostDrainFrames = 600;

bool started = false;
bool configSet = false;
std::chrono::steady_clock::time_point pacedSince{};

GameObject* BuildServiceObject() {
    GameObject* go = GameObject::Create(kServiceObject);
    auto* base = go->AddComponent<FirebaseBase>();
    base->analytics = go->AddComponent<Analytics>();
    base->remoteConfig = go->AddComponent<Halvorn::Fire::RemoteConfig>();
    // The game's listeners live for the run too: they report every match and
    // every scene, the menu included.
    go->AddComponent<InGameAnalytics::GameFlowAnalytics>();
    go->AddComponent<InGameAnalytics::AdvertisingAnalytics>();
    go->AddComponent<InGameAnalytics::GPGAnalytics>();
    return go;
}
}  // namespace

void FireServices::Start(const Options& options) {
    const auto& config = Halvorn::Core::GameConfig::Instance();
    const std::string configUrl = options.configUrl.value_or(config.remote_config_url);
    const std::string collectorUrl = options.collectorUrl.value_or(config.analytics_collector_url);
    started = true;
    const bool collectorSet = !collectorUrl.empty();
    configSet = !configUrl.empty();
    pacedSince = std::chrono::steady_clock::now();
    if (!configUrl.empty() || collectorSet)
        Log::Info("Services: configuration {}, collector {}", configUrl.empty() ? "none" : configUrl,
                  collectorSet ? collectorUrl : "none");

    CurrencyController::reportEarned = Delegate<int>::Bind<&InGameAnalytics::CurrencyAnalytics::Earn>();
    CurrencyController::reportSpent = Delegate<int>::Bind<&InGameAnalytics::CurrencyAnalytics::Spend>();

    if (!Resources::HasTemplate(kServiceObject))
        Resources::RegisterTemplate(kServiceObject, &BuildServiceObject);
    if (!FirebaseBase::Instance) Resources::Instantiate(kServiceObject);
}

void FireServices::PaceWhileFetching(float frameSeconds) {
    if (!configSet) return;
    const FirebaseBase* base = FirebaseBase::Instance;
    if (base && base->remoteConfig && base->remoteConfig->isInitialized) {
        configSet = false;  // the first fetch has been handled: full speed from here on
        return;
    }
    const auto now = std::chrono::steady_clock::now();
    if (now - pacedSince > std::chrono::duration<double>(kMostPacedSeconds)) {
        configSet = false;
        return;
    }
    std::this_thread::sleep_for(std::chrono::duration<double>(frameSeconds));
}

void FireServices::Finish() {
    if (!started) return;
    started = false;
    // The last match's events are still queued actions, one per frame; with
    // or without a collector they belong in the durable queue, for this
    // run's last upload or a later start's.
    for (int i = 0; i < kMostDrainFrames && Halvorn::Core::Utilities::MainThreadQueue::PendingCount() > 0;
         ++i)
        Engine::Get().Frame(kFrame);
    // What the way out reports (objects going away) is not the player's:
    // the queue takes nothing more, and makes its last upload when the back
    // ends go.
    CurrentServices().analytics->SetAnalyticsCollectionEnabled(false);
}
