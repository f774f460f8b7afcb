// Switches for trying things out on live players: random maps and which bot
// AI every bot takes.
#pragma once
#include <cstdint>

#include "framework/fire/RemoteSettings.h"

namespace Halvorn::Fire::Settings {

class TestSettings : public RemoteSettings<TestSettings> {
public:
    bool RandomMapOnEachPlay = false;  // every match loads a random map, not the selected one
    std::int32_t CurrentAiID = 0;      // 0 DefaultAI, 1 AITovik1, 2 AIPunkty

    std::string_view ClassName() const override { return "TestSettings"; }

protected:
    std::span<const SettingsField> Fields() const override;
};

}  // namespace Halvorn::Fire::Settings
