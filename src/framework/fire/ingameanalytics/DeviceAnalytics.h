// The game's device report, on the first frame wherever it is placed: the
// supported texture formats, the density class and the game's memory class,
// each distinct value sent once per device (a preference key per value), so
// a device whose class changes reports the new one too.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/engine/Component.h"

namespace Halvorn::Fire::InGameAnalytics {

class DeviceAnalytics : public platform::Component {
public:
    static std::string MemoryClass(std::int64_t megabytes);

protected:
    void Start() override;
};

}  // namespace Halvorn::Fire::InGameAnalytics
