#include "framework/fire/RemoteConfig.h"

#include <exception>

#include "framework/core/events/EventSystem.h"
#include "framework/core/utilities/MainThreadQueue.h"
#include "framework/fire/Analytics.h"
#include "framework/fire/FirebaseMessages.h"
#include "framework/fire/MessagingConsts.h"
#include "framework/fire/SettingsAssets.h"
#include "platform/sdk/RemoteConfig.h"
#include "platform/sdk/Services.h"
#include "platform/system/Log.h"

using namespace platform;

namespace Halvorn::Fire {

namespace {
using Service = ::RemoteConfig;
}  // namespace

void RemoteConfig::RaiseFetchComplete() {
    configurationApplied_ = true;
    Core::Events::EventSystem::CallEvent(Core::Events::HalvornEvent::OnRemoteConfigFechComplete);
}

void RemoteConfig::Awake() {
    FirebaseMessages::OnMessageReceived.Add(
        Delegate<const PushMessage&>::Bind<&RemoteConfig::OnMessageReceivedHandler>(this));
    AssignRemoteSettings();
}

void RemoteConfig::OnDestroy() {
    FirebaseMessages::OnMessageReceived.Remove(
        Delegate<const PushMessage&>::Bind<&RemoteConfig::OnMessageReceivedHandler>(this));
}

void RemoteConfig::Start() {
    for (RemoteSettingsBase* asset : SettingsScripts)
        if (asset) asset->Init();
}

void RemoteConfig::Init() { StartRoutine(Initialization()); }

void RemoteConfig::AssignRemoteSettings() {
    const auto assets = SettingsAssets::LoadAll().Assets();
    SettingsScripts.assign(assets.begin(), assets.end());
}

Routine RemoteConfig::WaitWhile(const std::atomic<bool>& flag) {
    while (flag.load()) co_await WaitRealtime{kPollSeconds};
}

Routine RemoteConfig::Initialization() {
    co_await CheckActivateExisting();
    co_await CheckFetchActivateNew();
    isInitialized = true;
}

Routine RemoteConfig::CheckActivateExisting() {
    if (!FetchExist()) co_return;
    isActivationInProgress = true;
    CurrentServices().config->ActivateAsync([this](bool activated) {
        activationResult = activated;
        isActivationInProgress = false;
    });
    co_await WaitWhile(isActivationInProgress);
    if (activationResult) {
        OnConfigActivated();
        RaiseFetchComplete();
    }
}

Routine RemoteConfig::CheckFetchActivateNew() {
    const double elapsed = DateTime::Now().SecondsSince(GetLastSuccessfullFetchDate());
    if (elapsed <= static_cast<double>(GetCacheExpiration().count())) co_return;
    isFetchInProgress = true;
    CurrentServices().config->FetchAsync(GetCacheExpiration(), [this] { isFetchInProgress = false; });
    co_await WaitWhile(isFetchInProgress);
    // Counts as in progress until its result is handled, so a resume meanwhile
    // does not start a second one.
    isFetchInProgress = true;
    co_await FetchComplete();
}

Routine RemoteConfig::FetchComplete() {
    const Service::ConfigInfo info = CurrentServices().config->Info();
    if (info.lastFetchStatus == Service::LastFetchStatus::Failure) {
        if (info.lastFetchFailureReason == Service::FetchFailureReason::Throttled)
            Analytics::LogEvent("RemoteConfigThrottled");
        isFetchInProgress = false;
        co_return;
    }
    if (info.lastFetchStatus != Service::LastFetchStatus::Success) {
        isFetchInProgress = false;
        co_return;
    }
    isActivationInProgress = true;
    CurrentServices().config->ActivateAsync([this](bool activated) {
        activationResult = activated;
        isActivationInProgress = false;
    });
    co_await WaitWhile(isActivationInProgress);
    if (activationResult) OnConfigActivated();
    Core::Utilities::MainThreadQueue::Enqueue([self = Ref<RemoteConfig>(this)] {
        if (RemoteConfig* config = self.get()) config->SetLastSuccessedFetchDate();
    });
    isFetchInProgress = false;
}

void RemoteConfig::OnConfigActivated() {
    Log::Info("Remote config: a new configuration is active; settings take their remote values");
    for (RemoteSettingsBase* asset : SettingsScripts) {
        if (!asset) continue;
        try {
            asset->Setup();
        } catch (const std::exception& e) {
            Log::Warning("Remote config: settings {} could not take the remote values: {}", asset->ID(),
                         e.what());
        } catch (...) {
            Log::Warning("Remote config: settings {} could not take the remote values", asset->ID());
        }
    }
    Core::Utilities::MainThreadQueue::Enqueue(&RaiseFetchComplete);
}

DateTime RemoteConfig::GetLastSuccessfullFetchDate() const {
    if (auto date = DateTime::ParseBinary(lastSuccessfullFetchDate)) return *date;
    return DateTime::MinValue();
}

void RemoteConfig::SetLastSuccessedFetchDate() {
    lastSuccessfullFetchDate = std::to_string(DateTime::Now().ToBinary());
}

void RemoteConfig::OnMessageReceivedHandler(const PushMessage& message) {
    const auto it = message.data.find(std::string(MessagingConsts::CONFIG_STATE));
    if (it == message.data.end() || it->second != MessagingConsts::ConfigState::STALE) return;
    StartRoutine(CheckFetchActivateNew());
}

void RemoteConfig::OnApplicationPause(bool paused) {
    if (paused) return;
    if (isInitialized && !isFetchInProgress) StartRoutine(CheckFetchActivateNew());
}

}  // namespace Halvorn::Fire
