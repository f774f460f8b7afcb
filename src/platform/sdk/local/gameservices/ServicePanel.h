// The root of one of the service's windows: Esc does what the window's
// dismiss button does (cancel the sign-in, close a screen), and Close takes
// the whole window away at the end of the frame.
#pragma once
#include <functional>

#include "platform/engine/Component.h"

namespace platform {

class ServicePanel : public Component {
public:
    std::function<void()> onEscape;

    void Close();
    bool closing() const { return closing_; }

protected:
    void Update() override;

private:
    bool closing_ = false;
};

}  // namespace platform
