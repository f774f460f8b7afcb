#include "framework/fire/config/ExampleRemoteConfig.h"

namespace Halvorn::Fire::Config {

std::span<const SettingsField> ExampleRemoteConfig::Fields() const { return {}; }

}  // namespace Halvorn::Fire::Config
