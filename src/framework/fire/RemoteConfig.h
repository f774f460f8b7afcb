// Keeps the settings assets in step with the remote-configuration service.
// On its first frame every settings asset is Init-ed (its class's instance
// then holds the built-in values); the start-up sequence, started by the
// service start-up, fetches and activates, lets every asset overwrite its
// fields, and raises OnRemoteConfigFechComplete through the main-thread
// queue. A new fetch is tried on resume and on a STALE push message, at most
// once per 15 minutes.
//
// Service answers may come on any thread: they only write the atomic flags
// below, which the timed sequences poll every 0.2 seconds of real time.
#pragma once
#include <atomic>
#include <chrono>
#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Routine.h"
#include "platform/sdk/fire/PushMessage.h"
#include "platform/system/DateTime.h"

namespace Halvorn::Fire {

class RemoteSettingsBase;

class RemoteConfig : public platform::Component {
public:
    static constexpr std::chrono::seconds GetCacheExpiration() { return std::chrono::minutes(15); }
    static constexpr float kPollSeconds = 0.2f;

    std::vector<RemoteSettingsBase*> SettingsScripts;
    bool isInitialized = false;
    std::atomic<bool> isFetchInProgress{false};
    std::atomic<bool> isActivationInProgress{false};
    std::atomic<bool> activationResult{false};
    std::string lastSuccessfullFetchDate;  // packed local date-time as text; this run only

    void Init();
    void AssignRemoteSettings();

    // True once OnRemoteConfigFechComplete was raised in this run. The bus
    // keeps no history: a screen that opens after the raise (the splash,
    // behind the consent screen) asks here instead of waiting for a raise
    // that already went by.
    static bool ConfigurationApplied() { return configurationApplied_; }
    static void ResetForTests() { configurationApplied_ = false; }

    platform::Routine Initialization();
    platform::Routine CheckActivateExisting();
    platform::Routine CheckFetchActivateNew();
    platform::Routine FetchComplete();
    void OnConfigActivated();
    bool FetchExist() const { return !lastSuccessfullFetchDate.empty(); }
    platform::DateTime GetLastSuccessfullFetchDate() const;
    void SetLastSuccessedFetchDate();
    void OnMessageReceivedHandler(const platform::PushMessage& message);

protected:
    void Awake() override;
    void Start() override;
    void OnApplicationPause(bool paused) override;
    void OnDestroy() override;

private:
    static inline bool configurationApplied_ = false;
    static void RaiseFetchComplete();
    platform::Routine WaitWhile(const std::atomic<bool>& flag);
};

}  // namespace Halvorn::Fire
