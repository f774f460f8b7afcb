// The smallest settings asset: no fields, only the remote key. A starting
// point for new settings classes.
#pragma once
#include "framework/fire/RemoteSettings.h"

namespace Halvorn::Fire::Config {

class ExampleRemoteConfig : public RemoteSettings<ExampleRemoteConfig> {
public:
    std::string_view ClassName() const override { return "ExampleRemoteConfig"; }

protected:
    std::span<const SettingsField> Fields() const override;
};

}  // namespace Halvorn::Fire::Config
