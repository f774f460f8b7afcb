#include "platform/ui/UiFocus.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/GameObject.h"
#include "platform/input/Input.h"
#include "platform/input/Joystick.h"
#include "platform/ui/Button.h"
#include "platform/ui/UIRect.h"
#include "platform/ui/UiPointer.h"

namespace platform {

namespace {
Vec2 Centre(const Button& b) { return b.GetComponent<UIRect>()->ScreenRect().center(); }

bool Reachable(const Button& b) {
    const UIRect* rect = b.GetComponent<UIRect>();
    return rect && b.gameObject()->activeInHierarchy() && b.IsInteractable() &&
           UiPointer::HitTest(rect->ScreenRect().center()).control == &b;
}

// Screens with a joystick use the arrows to steer.
bool ArrowsSteer() {
    for (Joystick* j : FindObjectsOfType<Joystick>())
        if (j->isActiveAndEnabled()) return true;
    return false;
}
}  // namespace

std::vector<Button*> UiFocus::Reachable() {
    std::vector<Button*> buttons;
    for (Button* b : FindObjectsOfType<Button>())
        if (::platform::Reachable(*b)) buttons.push_back(b);
    // Reading order: rows from the top (y is up), then left to right.
    std::stable_sort(buttons.begin(), buttons.end(), [](const Button* a, const Button* b) {
        const Vec2 pa = Centre(*a), pb = Centre(*b);
        if (std::fabs(pa.y - pb.y) > 8) return pa.y > pb.y;
        return pa.x < pb.x;
    });
    return buttons;
}

void UiFocus::Step(int by) {
    const std::vector<Button*> buttons = Reachable();
    if (buttons.empty()) {
        focused_ = nullptr;
        return;
    }
    const auto at = std::find(buttons.begin(), buttons.end(), focused_.get());
    const int n = static_cast<int>(buttons.size());
    const int i = at == buttons.end() ? (by > 0 ? -1 : 0) : static_cast<int>(at - buttons.begin());
    focused_ = buttons[static_cast<std::size_t>(((i + by) % n + n) % n)];
}

void UiFocus::Move(Vec2 direction) {
    if (!focused_ || !::platform::Reachable(*focused_)) {
        Step(1);
        return;
    }
    const Vec2 from = Centre(*focused_);
    Button* best = nullptr;
    float bestScore = 0;
    for (Button* b : Reachable()) {
        if (b == focused_.get()) continue;
        const Vec2 d = Centre(*b) - from;
        const float along = glm::dot(d, direction);
        if (along <= 1) continue;
        // Straight ahead beats a little closer but off to the side.
        const float score = along + 2 * std::fabs(d.x * direction.y - d.y * direction.x);
        if (!best || score < bestScore) {
            best = b;
            bestScore = score;
        }
    }
    if (best) focused_ = best;
}

void UiFocus::Update() {
    if (focused_ && !::platform::Reachable(*focused_)) focused_ = nullptr;
    if (Input::GetKeyDown(KeyCode::Tab)) Step(1);
    // Asked only when an arrow goes down: the look-up walks the whole scene.
    const bool arrow = Input::GetKeyDown(KeyCode::UpArrow) || Input::GetKeyDown(KeyCode::DownArrow) ||
                       Input::GetKeyDown(KeyCode::LeftArrow) || Input::GetKeyDown(KeyCode::RightArrow);
    if (arrow && !ArrowsSteer()) {
        if (Input::GetKeyDown(KeyCode::UpArrow)) Move({0, 1});
        if (Input::GetKeyDown(KeyCode::DownArrow)) Move({0, -1});
        if (Input::GetKeyDown(KeyCode::LeftArrow)) Move({-1, 0});
        if (Input::GetKeyDown(KeyCode::RightArrow)) Move({1, 0});
    }
    if (focused_ && (Input::GetKeyDown(KeyCode::Return) || Input::GetKeyDown(KeyCode::Space))) {
        pressing_ = true;
        focused_->Click();
        pressing_ = false;
    }
}

}  // namespace platform
