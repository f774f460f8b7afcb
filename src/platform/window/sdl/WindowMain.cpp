#include "platform/window/sdl/WindowMain.h"

#include <memory>

#include "platform/window/sdl/WindowSession.h"

namespace platform {

namespace {
std::unique_ptr<WindowSession>& Session() {
    static std::unique_ptr<WindowSession> session;
    return session;
}
}  // namespace

bool OpenWindow(const WindowOptions& options) {
    auto session = std::make_unique<WindowSession>(options);
    if (!session->Open()) return false;
    Session() = std::move(session);
    return true;
}

int RunWindowed(const WindowOptions& options) {
    if (!Session() && !OpenWindow(options)) return 1;
    const int rc = Session()->Run();
    Session().reset();
    return rc;
}

}  // namespace platform
