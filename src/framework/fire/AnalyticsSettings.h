// The framework's analytics switches: which automatic reports run after the
// first remote configuration, and how scene changes become level events.
// Shares the short name (and so, with an empty id, the remote key) with the
// game's Settings::AnalyticsSettings; each takes the members it knows.
#pragma once
#include <string>
#include <vector>

#include "framework/fire/EventHookType.h"
#include "framework/fire/RemoteSettings.h"

namespace Halvorn::Fire {

class AnalyticsSettings : public RemoteSettings<AnalyticsSettings> {
public:
    bool device = true;
    bool scene = true;
    bool autoLogScene = false;
    EventHookType autoLogSceneEventHookType = EventHookType::Auto;
    std::string autoLogSceneEventCustomStart = "CustomLogSceneEventStart";
    std::string autoLogSceneEventCustomEnd = "CustomLogSceneEventEnd";
    std::vector<std::string> autoLogSceneEventCustomParams;
    std::vector<std::string> autoLogSceneBlackList;
    std::string autoLogScenePrefix = "SceneLoad_";
    std::string autoLogSceneParametersEventName = "SceneLoad";
    std::string autoLogSceneParametersParameterName = "Scene";

    std::string_view ClassName() const override { return "AnalyticsSettings"; }

protected:
    std::span<const SettingsField> Fields() const override;
};

}  // namespace Halvorn::Fire
