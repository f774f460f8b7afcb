// The player's answer on tracking, numbered as the iOS tracking-authorisation
// status so that the iOS answer can be stored as it comes.
#pragma once
#include <cstdint>

namespace Halvorn::Core::Privacy {

enum class UserPrivacyConsentStatus : std::int32_t {
    NOT_DETERMINED = 0,
    RESTRICTED = 1,
    DENIED = 2,
    AUTHORIZED = 3,
};

}  // namespace Halvorn::Core::Privacy
