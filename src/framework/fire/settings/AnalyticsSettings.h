// The game's analytics switches. Shares the short name (and so, with an empty
// id, the remote key) with the framework's Fire::AnalyticsSettings; each takes
// the members it knows.
#pragma once
#include <cstdint>

#include "framework/fire/RemoteSettings.h"

namespace Halvorn::Fire::Settings {

class AnalyticsSettings : public RemoteSettings<AnalyticsSettings> {
public:
    std::int32_t maximum_level_to_analyze = 3;  // carried; nothing reads it yet
    std::int32_t mission_funnel_step_from = 3;  // carried; nothing reads it yet
    std::int32_t mission_funnel_step_to = 3;    // carried; nothing reads it yet
    bool analyze_ads = true;                    // the advertising analytics events are sent only when true

    std::string_view ClassName() const override { return "AnalyticsSettings"; }

protected:
    std::span<const SettingsField> Fields() const override;
};

}  // namespace Halvorn::Fire::Settings
