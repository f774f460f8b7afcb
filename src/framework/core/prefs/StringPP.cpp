#include "framework/core/prefs/StringPP.h"

using namespace platform;

namespace Halvorn::Core::Utilities {

std::string StringPP::GetValueByKey(const std::string& key) { return PlayerPrefs::GetString(key); }

void StringPP::SetValueByKey(const std::string& key, const std::string& value) {
    PlayerPrefs::SetString(key, value);
}

}  // namespace Halvorn::Core::Utilities
