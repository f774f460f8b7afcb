#include "framework/fire/Analytics.h"

#include <fmt/format.h>

#include <chrono>
#include <cmath>
#include <memory>

#include "framework/core/events/EventSystem.h"
#include "framework/fire/AnalyticsConsts.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/sdk/Services.h"
#include "platform/sdk/fire/AnalyticsService.h"
#include "platform/system/DateTime.h"

using namespace platform;

namespace Halvorn::Fire {

namespace {
std::unique_ptr<Core::Utilities::BoolPP> enabledFlag;

void Send(std::string_view eventName, std::span<const AnalyticsParameter> parameters) {
    if (!Analytics::IsEnabled()) return;
    CurrentServices().analytics->LogEvent(eventName, parameters);
}

void SendOne(std::string_view eventName, std::string_view paramName, AnalyticsParameter p) {
    p.name = std::string(paramName);
    Send(eventName, std::span(&p, 1));
}
}  // namespace

Core::Utilities::BoolPP& Analytics::isEnabled() {
    if (!enabledFlag) enabledFlag = std::make_unique<Core::Utilities::BoolPP>(std::string(kEnabledKey));
    return *enabledFlag;
}

void Analytics::ResetForTests() {
    AnalyticsReady = false;
    enabledFlag.reset();
}

void Analytics::Init() {
    CurrentServices().analytics->SetAnalyticsCollectionEnabled(true);
    AnalyticsReady = true;
    if (!isEnabled().Value()) {
        SetEnabled(true);
        TrySetFirstRun();
    }
    Core::Events::EventSystem::CallEvent(Core::Events::HalvornEvent::OnAnalyticsInitialized);
}

bool Analytics::IsEnabled() { return isEnabled().Value() && AnalyticsReady; }
void Analytics::SetEnabled(bool value) { isEnabled().SetValue(value); }

void Analytics::LogEvent(std::string_view eventName) { Send(eventName, {}); }
void Analytics::LogEvent(std::string_view eventName, std::string_view paramName,
                         std::string_view paramValue) {
    SendOne(eventName, paramName, {{}, std::string(paramValue)});
}
void Analytics::LogEvent(std::string_view eventName, std::string_view paramName, const char* paramValue) {
    LogEvent(eventName, paramName, std::string_view(paramValue));
}
void Analytics::LogEvent(std::string_view eventName, std::string_view paramName, std::int32_t paramValue) {
    SendOne(eventName, paramName, {{}, std::int64_t{paramValue}});
}
void Analytics::LogEvent(std::string_view eventName, std::string_view paramName, std::int64_t paramValue) {
    SendOne(eventName, paramName, {{}, paramValue});
}
void Analytics::LogEvent(std::string_view eventName, std::string_view paramName, double paramValue) {
    SendOne(eventName, paramName, {{}, paramValue});
}
void Analytics::LogEvent(std::string_view eventName, std::span<const AnalyticsParameter> parameters) {
    Send(eventName, parameters);
}

void Analytics::SetUserProperty(std::string_view name, std::string_view property, bool setOnce) {
    if (!IsEnabled()) return;
    if (setOnce) {
        const std::string key = std::string(kSetOncePrefix) + std::string(name);
        if (PlayerPrefs::HasKey(key)) return;
        PlayerPrefs::SetInt(key, 1);
        PlayerPrefs::Save();
    }
    CurrentServices().analytics->SetUserProperty(name, property);
}

void Analytics::TrySetFirstRun() {
    SetUserProperty(AnalyticsConsts::UserProperties::CustomFirstOpenTime,
                    fmt::format("{:.0f}", CurrentEpochTimeInSeconds()), false);
}

double Analytics::RoundEpochSeconds(double seconds) { return std::nearbyint(seconds); }

double Analytics::CurrentEpochTimeInSeconds() {
    return RoundEpochSeconds(DateTime::UtcNow().ToUnixSeconds());
}

}  // namespace Halvorn::Fire
