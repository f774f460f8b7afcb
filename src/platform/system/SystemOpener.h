// Where Application::OpenURL sends a URL when no opener was set: the
// desktop's opener (xdg-open) natively, a new tab in a browser.
#pragma once
#include <string>

namespace platform {

namespace SystemOpener {
// `url` has a scheme already (Application::OpenURL checks it). False, logged, when it could not be opened.
bool Open(const std::string& url);
}  // namespace SystemOpener

}  // namespace platform
