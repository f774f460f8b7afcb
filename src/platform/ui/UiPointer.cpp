#include "platform/ui/UiPointer.h"

#include <algorithm>

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIRect.h"

namespace platform {

namespace {
bool IsTarget(const GameObject* go) {
    for (const auto& c : go->components()) {
        if (!c->enabled()) continue;
        const Component* p = c.get();
        if (dynamic_cast<const Button*>(p) || dynamic_cast<const Slider*>(p) ||
            dynamic_cast<const InputField*>(p))
            return true;
        if (auto* i = dynamic_cast<const Image*>(p); i && i->raycastTarget) return true;
        if (auto* r = dynamic_cast<const RawImage*>(p); r && r->raycastTarget) return true;
        if (auto* t = dynamic_cast<const Text*>(p); t && t->raycastTarget) return true;
    }
    return false;
}

Component* ControlOf(GameObject* go) {
    for (const Transform* t = go->transform(); t; t = t->parent()) {
        GameObject* o = t->gameObject();
        for (const auto& c : o->components()) {
            if (!c->enabled()) continue;
            Component* p = c.get();
            if (dynamic_cast<Button*>(p) || dynamic_cast<Slider*>(p) || dynamic_cast<InputField*>(p))
                return p;
        }
        if (o->GetComponent<Canvas>()) break;
    }
    return nullptr;
}

// Depth first in drawing order; `blocks` carries the panel groups' switch.
void Walk(const Transform* t, bool blocks, Vec2 p, GameObject*& best) {
    GameObject* go = t->gameObject();
    if (!go->activeInHierarchy()) return;
    for (const auto& c : go->components())
        if (auto* g = dynamic_cast<const CanvasGroup*>(c.get()); g && g->enabled())
            blocks = (g->ignoreParentGroups || blocks) && g->blocksRaycasts;
    if (blocks)
        if (const auto* rect = go->GetComponent<UIRect>();
            rect && IsTarget(go) && rect->ScreenRect().Contains(p))
            best = go;
    for (const Transform* child : t->children()) Walk(child, blocks, p, best);
}

bool Inside(const Component* c, Vec2 p) {
    const auto* rect = c->GetComponent<UIRect>();
    return rect && rect->ScreenRect().Contains(p);
}
}  // namespace

UiPointer::Hit UiPointer::HitTest(Vec2 p) {
    // Presses are rare: a fresh walk over the scene costs nothing worth
    // caching, and never trusts a canvas list from an earlier frame.
    std::vector<const Canvas*> canvases;
    for (GameObject* go : Engine::Get().objects()) {
        if (go->destroyRequested() || !go->activeInHierarchy()) continue;
        const auto* c = go->GetComponent<Canvas>();
        if (!c || !c->enabled() || c->renderMode == Canvas::RenderMode::WorldSpace) continue;
        const Transform* parent = go->transform()->parent();
        if (parent && Canvas::Of(parent->gameObject())) continue;  // drawn as part of its parent canvas
        canvases.push_back(c);
    }
    std::stable_sort(canvases.begin(), canvases.end(),
                     [](const Canvas* a, const Canvas* b) { return a->sortingOrder < b->sortingOrder; });
    Hit hit;
    for (const Canvas* c : canvases) Walk(c->transform(), true, p, hit.element);
    if (hit.element) hit.control = ControlOf(hit.element);
    return hit;
}

bool UiPointer::Press(int pointer, Vec2 p) {
    if (Slot(pointer) < 0 || Slot(pointer) >= kPointers) return false;
    const Hit hit = HitTest(p);
    auto* field = hit.control ? dynamic_cast<InputField*>(hit.control) : nullptr;
    if (InputField* old = focused_.get(); old && old != field) old->DeactivateInputField();
    if (!field) focused_ = nullptr;
    if (!hit.element) return false;

    Capture& c = captures_[static_cast<std::size_t>(Slot(pointer))];
    c = Capture{};
    c.active = true;
    c.position = p;
    if (auto* button = dynamic_cast<Button*>(hit.control); button && button->IsInteractable()) {
        c.button = button;
    } else if (auto* slider = dynamic_cast<Slider*>(hit.control); slider && slider->IsInteractable()) {
        c.slider = slider;
        Drag(*slider, p);
    } else if (field && field->IsInteractable()) {
        if (!field->isFocused()) field->ActivateInputField();
        focused_ = field;
    }
    return true;
}

void UiPointer::Move(int pointer, Vec2 p) {
    if (!Owns(pointer)) return;
    Capture& c = captures_[static_cast<std::size_t>(Slot(pointer))];
    c.position = p;
    if (Slider* s = c.slider.get(); s && s->IsInteractable()) Drag(*s, p);
}

bool UiPointer::Release(int pointer, Vec2 p) {
    if (!Owns(pointer)) return false;
    Capture c = captures_[static_cast<std::size_t>(Slot(pointer))];
    captures_[static_cast<std::size_t>(Slot(pointer))] = Capture{};
    // A click needs the release over the same button it pressed.
    if (Button* b = c.button.get(); b && Inside(b, p)) b->Click();
    return true;
}

bool UiPointer::Owns(int pointer) const {
    const int s = Slot(pointer);
    return s >= 0 && s < kPointers && captures_[static_cast<std::size_t>(s)].active;
}

void UiPointer::Drag(Slider& slider, Vec2 p) {
    const auto* rect = slider.GetComponent<UIRect>();
    if (!rect) return;
    const Rect r = rect->ScreenRect();
    const float across = r.width > 0 ? (p.x - r.x) / r.width : 0;
    const float up = r.height > 0 ? (p.y - r.y) / r.height : 0;
    float t = across;
    switch (slider.direction) {
        case Slider::Direction::LeftToRight:
            t = across;
            break;
        case Slider::Direction::RightToLeft:
            t = 1 - across;
            break;
        case Slider::Direction::BottomToTop:
            t = up;
            break;
        case Slider::Direction::TopToBottom:
            t = 1 - up;
            break;
    }
    slider.setNormalizedValue(std::clamp(t, 0.0f, 1.0f));
}

bool UiPointer::editing() const {
    const InputField* f = focused_.get();
    return f && f->isFocused() && f->isActiveAndEnabled();
}

bool UiPointer::Type(std::string_view utf8) {
    if (!editing()) return false;
    focused_->Insert(utf8);
    return true;
}

bool UiPointer::EditKey(KeyCode key, bool control) {
    if (!editing()) return false;
    InputField& f = *focused_;
    if (control && key == KeyCode::A) {
        f.SelectAll();
        return true;
    }
    switch (key) {
        case KeyCode::Backspace:
            f.Backspace();
            return true;
        case KeyCode::Delete:
            f.Delete();
            return true;
        case KeyCode::LeftArrow:
            f.MoveCaret(-1);
            return true;
        case KeyCode::RightArrow:
            f.MoveCaret(1);
            return true;
        case KeyCode::Home:
            f.setCaretPosition(0);
            return true;
        case KeyCode::End:
            f.setCaretPosition(InputField::CharacterCount(f.text));
            return true;
        case KeyCode::Return:
            f.DeactivateInputField();
            focused_ = nullptr;
            return true;
        default:
            return false;
    }
}

const Button* UiPointer::heldButton(bool& over) const {
    for (const Capture& c : captures_)
        if (c.active)
            if (const Button* b = c.button.get()) {
                over = Inside(b, c.position);
                return b;
            }
    over = false;
    return nullptr;
}

void UiPointer::Reset() {
    captures_.fill(Capture{});
    if (InputField* f = focused_.get()) f->DeactivateInputField();
    focused_ = nullptr;
}

}  // namespace platform
