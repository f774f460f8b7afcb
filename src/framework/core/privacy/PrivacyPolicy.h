// The agreement text and the privacy-policy link, shared by both consent
// screens. The policy's address is a build setting (GameConfig).
#pragma once
#include <string>
#include <string_view>

namespace Halvorn::Core::Privacy {

class PrivacyPolicy {
public:
    static constexpr std::string_view kConsentTextFormat =
        "Your agreement to Terms of Service and our Privacy Policy is required to play {0}";

    // format with every "{0}" replaced by the product name. Plain replacement:
    // a stray brace in a scene's text must not break the screen.
    static std::string ConsentText(std::string_view format = kConsentTextFormat);

    // Hands the policy's address to the system browser; logs when there is
    // no address to open.
    static void Open();
};

}  // namespace Halvorn::Core::Privacy
