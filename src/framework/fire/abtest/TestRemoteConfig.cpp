#include "framework/fire/abtest/TestRemoteConfig.h"

using namespace platform;

namespace Halvorn::Fire::ABTest {

std::span<const SettingsField> TestRemoteConfig::Fields() const {
    using S = TestRemoteConfig;
    static constexpr SettingsField fields[] = {
        SettingsField::Of<&S::testValue>("testValue"),
    };
    return fields;
}

}  // namespace Halvorn::Fire::ABTest
