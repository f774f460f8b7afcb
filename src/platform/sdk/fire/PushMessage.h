// One push message as the game sees it: its data dictionary.
#pragma once
#include <map>
#include <string>

namespace platform {

struct PushMessage {
    std::map<std::string, std::string> data;
};

}  // namespace platform
