#include "framework/fire/config/ExampleRemoteConfig.h"

using namespace platform;

namespace Halvorn::Fire::Config {

std::span<const SettingsField> ExampleRemoteConfig::Fields() const { return {}; }

}  // namespace Halvorn::Fire::Config
