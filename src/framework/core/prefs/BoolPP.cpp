#include "framework/core/prefs/BoolPP.h"

using namespace platform;

namespace Halvorn::Core::Utilities {

bool BoolPP::GetValueByKey(const std::string& key) { return PlayerPrefs::GetInt(key, 0) == 1; }

void BoolPP::SetValueByKey(const std::string& key, const bool& value) {
    PlayerPrefs::SetInt(key, value ? 1 : 0);
}

}  // namespace Halvorn::Core::Utilities
