// The store's permission to show one review flow, handed back to launch it.
#pragma once
#include <string>

namespace platform {

struct ReviewInfo {
    std::string token;
};

}  // namespace platform
