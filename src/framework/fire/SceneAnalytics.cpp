#include "framework/fire/SceneAnalytics.h"

#include <algorithm>

#include "framework/core/events/EventSystem.h"
#include "framework/core/events/OnLevelEndEventArgs.h"
#include "framework/core/events/OnLevelStartEventArgs.h"
#include "framework/core/events/OnSceneChangedEventArgs.h"
#include "framework/fire/AnalyticsSettings.h"
#include "platform/sdk/Services.h"
#include "platform/sdk/fire/AnalyticsNames.h"
#include "platform/sdk/fire/AnalyticsService.h"

using namespace platform;

namespace Halvorn::Fire {

namespace {
using namespace Core::Events;
const auto sceneChanged = EventSystem::Listener::Bind<&SceneAnalytics::OnSceneChanged>();
const auto levelStart = EventSystem::Listener::Bind<&SceneAnalytics::OnLevelStart>();
const auto levelEnd = EventSystem::Listener::Bind<&SceneAnalytics::OnLevelEnd>();

bool SceneEventsOn() { return AnalyticsSettings::instance && AnalyticsSettings::instance->scene; }
}  // namespace

void SceneAnalytics::ResetForTests() {
    Subscribe(false);
    levelComplete = true;
    currentStartedScene.clear();
}

void SceneAnalytics::Subscribe(bool add) {
    if (add) {
        const AnalyticsSettings* settings = AnalyticsSettings::instance;
        if (!settings || subscribed_) return;
        subscribedType_ = settings->autoLogSceneEventHookType;
        subscribedStart_ = settings->autoLogSceneEventCustomStart;
        subscribedEnd_ = settings->autoLogSceneEventCustomEnd;
    } else if (!subscribed_) {
        return;
    }
    const auto apply = [add](auto name, const EventSystem::Listener& listener) {
        if (add)
            EventSystem::RegisterEventListener(name, listener);
        else
            EventSystem::UnRegisterEventListener(name, listener);
    };
    switch (subscribedType_) {
        case EventHookType::Auto:
            apply(HalvornEvent::OnSceneChanged, sceneChanged);
            break;
        case EventHookType::HalvornEventLevelStartEnd:
            apply(HalvornEvent::OnLevelStart, levelStart);
            apply(HalvornEvent::OnLevelEnd, levelEnd);
            break;
        case EventHookType::Custom:
            apply(std::string_view(subscribedStart_), levelStart);
            apply(std::string_view(subscribedEnd_), levelEnd);
            break;
        default:
            break;
    }
    subscribed_ = add;
}

void SceneAnalytics::Enable() { Subscribe(true); }

bool SceneAnalytics::Disable() {
    const AnalyticsSettings* settings = AnalyticsSettings::instance;
    if (settings && settings->autoLogScene) return false;
    Subscribe(false);
    return true;
}

void SceneAnalytics::LogLevelStart(std::string_view levelName) {
    if (!SceneEventsOn()) return;
    const AnalyticsParameter p{std::string(AnalyticsNames::ParameterLevelName), std::string(levelName)};
    CurrentServices().analytics->LogEvent(AnalyticsNames::EventLevelStart, std::span(&p, 1));
}

void SceneAnalytics::LogLevelEnd(std::string_view levelName, bool success) {
    if (!SceneEventsOn()) return;
    const AnalyticsParameter p[] = {
        {std::string(AnalyticsNames::ParameterLevelName), std::string(levelName)},
        {std::string(AnalyticsNames::ParameterSuccess), std::int64_t{success ? 1 : 0}},
    };
    CurrentServices().analytics->LogEvent(AnalyticsNames::EventLevelEnd, p);
}

void SceneAnalytics::OnSceneChanged(const EventArgs* args) {
    if (Disable() || !args) return;
    const auto* changed = dynamic_cast<const OnSceneChangedEventArgs*>(args);
    if (!changed) return;
    const std::string& name = changed->nextScene.name;
    const auto& blackList = AnalyticsSettings::instance->autoLogSceneBlackList;
    if (std::find(blackList.begin(), blackList.end(), name) != blackList.end()) {
        if (currentStartedScene.empty()) return;
        LogLevelEnd(currentStartedScene, levelComplete);
        currentStartedScene.clear();
        return;
    }
    if (!currentStartedScene.empty()) LogLevelEnd(currentStartedScene, levelComplete);
    LogLevelStart(name);
    currentStartedScene = name;
}

void SceneAnalytics::OnLevelStart(const EventArgs* args) {
    if (Disable() || !args) return;
    if (const auto* start = dynamic_cast<const OnLevelStartEventArgs*>(args)) LogLevelStart(start->levelName);
}

void SceneAnalytics::OnLevelEnd(const EventArgs* args) {
    if (Disable() || !args) return;
    if (const auto* end = dynamic_cast<const OnLevelEndEventArgs*>(args))
        LogLevelEnd(end->levelName, end->success);
}

}  // namespace Halvorn::Fire
