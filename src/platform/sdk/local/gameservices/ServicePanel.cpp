/*
 * Latches closing_ before asking for the object's destruction, so a repeated Close does nothing
 * and Esc is ignored from then on.
 */
#include "platform/sdk/local/gameservices/ServicePanel.h"

#include "platform/engine/GameObject.h"
#include "platform/input/Input.h"

namespace platform {

void ServicePanel::Close() {
    if (closing_) return;
    closing_ = true;
    GameObject::Destroy(gameObject());
}

void ServicePanel::Update() {
    if (!closing_ && Input::GetKeyDown(KeyCode::Escape) && onEscape) onEscape();
}

}  // namespace platform
