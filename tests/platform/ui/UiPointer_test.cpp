// The pointer on the interface: taps reach buttons and never the
// game's input, a press belongs to the control it landed on, and panels,
// labels and switches behave as a phone's interface does.
#include "platform/ui/UiPointer.h"

#include <gtest/gtest.h>

#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIRect.h"
#include "support/EngineFixture.h"

using namespace platform;

namespace {
struct Clicks {
    int count = 0;
    void Count() { ++count; }
};

class UiPointerTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        canvas_ = GameObject::Create("Canvas");
        canvas_->AddComponent<Canvas>();
    }

    // An element at a screen rectangle (the canvas is the 1280 x 720 screen).
    GameObject* Element(const char* name, Rect r, Transform* parent = nullptr) {
        GameObject* go = GameObject::Create(name, parent ? parent : canvas_->transform());
        auto* rect = go->AddComponent<UIRect>();
        rect->anchorMin = rect->anchorMax = {0, 0};
        rect->pivot = {0, 0};
        rect->sizeDelta = r.size();
        Vec2 offset = r.min();
        if (parent)
            if (auto* p = parent->gameObject()->GetComponent<UIRect>()) offset -= p->RectInCanvas().min();
        rect->setAnchoredPosition(offset);
        return go;
    }
    Button* AddButton(GameObject* go, Clicks& clicks) {
        go->AddComponent<Image>();
        auto* b = go->AddComponent<Button>();
        b->onClick.Add(Delegate<>::Bind<&Clicks::Count>(&clicks));
        return b;
    }

    GameObject* canvas_ = nullptr;
    UiPointer pointer_;
};
}  // namespace

TEST_F(UiPointerTest, ATapOnAButtonClicksItOnceAndIsTheInterfaces) {
    Clicks clicks;
    AddButton(Element("Restart", {100, 100, 200, 80}), clicks);
    EXPECT_TRUE(pointer_.Press(UiPointer::kMouse, {150, 140}));
    EXPECT_EQ(clicks.count, 0);  // on release, not on press
    EXPECT_TRUE(pointer_.Owns(UiPointer::kMouse));
    EXPECT_TRUE(pointer_.Release(UiPointer::kMouse, {160, 150}));
    EXPECT_EQ(clicks.count, 1);
    EXPECT_FALSE(pointer_.Owns(UiPointer::kMouse));
    // Open screen: the press is the game's (the joystick's).
    EXPECT_FALSE(pointer_.Press(UiPointer::kMouse, {900, 500}));
    EXPECT_FALSE(pointer_.Release(UiPointer::kMouse, {900, 500}));
    EXPECT_EQ(clicks.count, 1);
}

TEST_F(UiPointerTest, ReleasingOffTheButtonCancelsTheClick) {
    Clicks clicks;
    Button* b = AddButton(Element("Quit", {100, 100, 200, 80}), clicks);
    pointer_.Press(0, {150, 140});  // a finger
    pointer_.Move(0, {500, 500});
    bool over = true;
    EXPECT_EQ(pointer_.heldButton(over), b);
    EXPECT_FALSE(over);  // drawn unpressed while the finger is off it
    EXPECT_TRUE(pointer_.Release(0, {500, 500}));
    EXPECT_EQ(clicks.count, 0);
}

TEST_F(UiPointerTest, WhatCanBeHitFollowsLabelsPanelsAndLayouts) {
    Clicks clicks;
    GameObject* button = Element("Play", {100, 100, 200, 80});
    AddButton(button, clicks);
    // A label over the button passes the press to it.
    Element("Label", {120, 110, 160, 60}, button->transform())->AddComponent<Text>()->text = "Play";
    pointer_.Press(UiPointer::kMouse, {200, 140});
    pointer_.Release(UiPointer::kMouse, {200, 140});
    EXPECT_EQ(clicks.count, 1);

    // A later sibling on top wins; a panel that ignores raycasts lets it through.
    Clicks top;
    GameObject* cover = Element("Cover", {0, 0, 1280, 720});
    AddButton(cover, top);
    EXPECT_EQ(UiPointer::HitTest({200, 140}).control, cover->GetComponent<Button>());
    cover->AddComponent<CanvasGroup>()->blocksRaycasts = false;
    EXPECT_EQ(UiPointer::HitTest({200, 140}).control, button->GetComponent<Button>());
    cover->SetActive(false);

    // A switched-off button still takes the press, and does nothing with it.
    button->GetComponent<Button>()->interactable = false;
    EXPECT_TRUE(pointer_.Press(UiPointer::kMouse, {200, 140}));
    pointer_.Release(UiPointer::kMouse, {200, 140});
    EXPECT_EQ(clicks.count, 1);

    // Elements without a layout of their own cannot be hit at all.
    GameObject* bare = GameObject::Create("Bare", canvas_->transform());
    bare->AddComponent<Image>();
    EXPECT_EQ(UiPointer::HitTest({900, 600}).element, nullptr);
}

TEST_F(UiPointerTest, SlidersFollowTheDragAndFieldsTakeTyping) {
    auto* slider = Element("Volume", {100, 100, 400, 40})->AddComponent<Slider>();
    slider->setMaxValue(10);
    pointer_.Press(UiPointer::kMouse, {200, 120});
    EXPECT_FLOAT_EQ(slider->value(), 2.5f);
    pointer_.Move(UiPointer::kMouse, {900, 120});  // beyond the end: pinned at the end
    EXPECT_FLOAT_EQ(slider->value(), 10.0f);
    pointer_.Release(UiPointer::kMouse, {900, 120});

    auto* field = Element("Name", {100, 300, 400, 60})->AddComponent<InputField>();
    std::string ended;
    struct End {
        std::string* out;
        void On(const std::string& s) { *out = s; }
    } end{&ended};
    field->onEndEdit.Add(Delegate<const std::string&>::Bind<&End::On>(&end));
    EXPECT_FALSE(pointer_.Type("x"));  // nothing focused yet
    pointer_.Press(UiPointer::kMouse, {200, 330});
    pointer_.Release(UiPointer::kMouse, {200, 330});
    EXPECT_TRUE(pointer_.editing());
    EXPECT_TRUE(pointer_.Type("Рекс"));
    EXPECT_TRUE(pointer_.EditKey(KeyCode::Backspace));
    EXPECT_TRUE(pointer_.EditKey(KeyCode::Home));
    EXPECT_TRUE(pointer_.Type("T-"));
    EXPECT_EQ(field->text, "T-Рек");
    EXPECT_FALSE(pointer_.EditKey(KeyCode::W));  // not an editing key: the game's
    EXPECT_FALSE(pointer_.EditKey(KeyCode::A));  // a typed letter, not a command
    EXPECT_FALSE(field->allSelected());
    EXPECT_TRUE(pointer_.EditKey(KeyCode::A, true));  // Ctrl+A
    EXPECT_TRUE(field->allSelected());
    EXPECT_TRUE(pointer_.Type("Rex"));
    EXPECT_EQ(field->text, "Rex");
    field->SetText("T-Рек");
    // A press elsewhere ends the edit.
    pointer_.Press(UiPointer::kMouse, {1000, 600});
    EXPECT_FALSE(pointer_.editing());
    EXPECT_EQ(ended, "T-Рек");
}
