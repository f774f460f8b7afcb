#include "framework/core/privacy/PrivacyPolicy.h"

#include <exception>

#include "framework/core/config/GameConfig.h"
#include "platform/system/Application.h"
#include "platform/system/Log.h"

using namespace platform;

namespace Halvorn::Core::Privacy {

std::string PrivacyPolicy::ConsentText(std::string_view format) {
    constexpr std::string_view kSlot = "{0}";
    std::string out;
    std::size_t from = 0;
    for (std::size_t at; (at = format.find(kSlot, from)) != std::string_view::npos;
         from = at + kSlot.size()) {
        out.append(format.substr(from, at - from));
        out.append(Application::productName);
    }
    out.append(format.substr(from));
    return out;
}

void PrivacyPolicy::Open() {
    std::string url;
    try {
        url = GameConfig::Instance().privacy_policy_url;
    } catch (const std::exception& e) {
        Log::Error("PrivacyPolicy: no address to open: {}", e.what());
        return;
    }
    if (url.empty()) {
        Log::Warning("PrivacyPolicy: the build has no privacy-policy address");
        return;
    }
    Application::OpenURL(url);
}

}  // namespace Halvorn::Core::Privacy
