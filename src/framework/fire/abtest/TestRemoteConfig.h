// A one-value asset for checking end to end that remote values arrive.
#pragma once
#include <cstdint>

#include "framework/fire/RemoteSettings.h"

namespace Halvorn::Fire::ABTest {

class TestRemoteConfig : public RemoteSettings<TestRemoteConfig> {
public:
    std::int32_t testValue = 1;

    std::string_view ClassName() const override { return "TestRemoteConfig"; }

protected:
    std::span<const SettingsField> Fields() const override;
};

}  // namespace Halvorn::Fire::ABTest
