// The text form of input scripts, and presses of interface buttons by path.
#include "platform/input/InputScript.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/engine/GameObject.h"
#include "platform/input/Input.h"
#include "platform/input/ScriptedInput.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/UIRect.h"
#include "support/EngineFixture.h"

using namespace platform;

namespace {
struct Clicks {
    int count = 0;
    void Count() { ++count; }
};

class InputScriptTest : public EngineFixture {
protected:
    bool Load(const std::string& text) {
        error.clear();
        return InputScript::Load(text, script, settings, error);
    }
    ScriptedInput script;
    InputScript::Settings settings;
    std::string error;
};

TEST_F(InputScriptTest, StepsLandOnTheirFrames) {
    ASSERT_TRUE(
        Load("# a comment\n"
             "seed 4\nmode battle\nmap Pirate\nscene main\n"
             "wait 2\n"
             "key down Space\n"
             "@5 pointer down 100 50\r\n"
             "stick 0.5 -1\n"
             "@6 type Ada Lovelace\n"
             "key up Space\n"))
        << error;
    EXPECT_EQ(settings.seed, 4u);
    EXPECT_EQ(settings.mode, "battle");
    EXPECT_EQ(settings.map, "Pirate");
    EXPECT_EQ(settings.scene, "main");
    Step(2);
    EXPECT_FALSE(Input::GetKey(KeyCode::Space));
    Step();  // frame 2
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Space));
    Step(2);  // frames 3, 4
    EXPECT_FALSE(Input::GetMouseButton(0));
    Step();  // frame 5
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    EXPECT_EQ(Input::mousePosition(), Vec2(100, 50));
    EXPECT_EQ(Input::stick(), Vec2(0.5f, -1));
    Step();  // frame 6
    EXPECT_EQ(Input::inputString(), "Ada Lovelace");
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::Space));
    EXPECT_TRUE(script.done());
}

TEST_F(InputScriptTest, ABadLineIsNamedByItsNumber) {
    const struct {
        const char* text;
        const char* error;
    } cases[] = {
        {"wait 1\nkey down Shift\n", "line 2: key down|up|tap NAME"},
        {"pointer down 1\n", "line 1: pointer down|move|up X Y"},
        {"stick nan 0\n", "line 1: stick X Y"},
        {"\n\njump\n", "line 3: unknown step \"jump\""},
        {"@x press A\n", "line 1: a frame number after @"},
        {"seed -1\n", "line 1: seed takes one number"},
    };
    for (const auto& c : cases) {
        EXPECT_FALSE(Load(c.text)) << c.text;
        EXPECT_EQ(error, c.error) << c.text;
    }
}

class PressByPathTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        GameObject* canvas = GameObject::Create("Canvas");
        canvas->AddComponent<Canvas>();
        button = MakeButton("Play", canvas->transform());
        button->onClick.Add(Delegate<>::Bind<&Clicks::Count>(&clicks));
    }
    static Button* MakeButton(const char* name, Transform* parent) {
        GameObject* go = GameObject::Create(name, parent);
        go->AddComponent<UIRect>()->sizeDelta = {200, 80};
        go->AddComponent<Image>();
        return go->AddComponent<Button>();
    }
    Clicks clicks;
    Button* button = nullptr;
};

TEST_F(PressByPathTest, APressClicksOnlyAButtonAPlayerCouldTap) {
    ScriptedInput script;
    script.Press("Canvas/Play").Wait().Press("Canvas/Nowhere");
    Step(2);
    EXPECT_EQ(clicks.count, 1);

    button->interactable = false;
    EXPECT_FALSE(ScriptedInput::PressNow("Canvas/Play"));
    button->interactable = true;

    // A panel drawn over the button takes the tap.
    GameObject* cover = GameObject::Create("Cover", button->transform()->parent());
    cover->AddComponent<UIRect>()->sizeDelta = {400, 400};
    cover->AddComponent<Image>();
    EXPECT_FALSE(ScriptedInput::CanPress("Canvas/Play"));
    EXPECT_FALSE(ScriptedInput::PressNow("Canvas/Play"));
    cover->SetActive(false);
    EXPECT_TRUE(ScriptedInput::PressNow("Canvas/Play"));
    EXPECT_EQ(clicks.count, 2);
}
// A script's pointer is a player's mouse: a tap on a button clicks it and
// never reaches the game, a press beside it does; a tap on a field focuses it
// and the script's typing and editing keys go there.
TEST_F(PressByPathTest, PointerStepsMeetTheInterfaceFirst) {
    ScriptedInput script;
    InputScript::Settings settings;
    std::string error;
    auto load = [&](const std::string& text) { return InputScript::Load(text, script, settings, error); };
    auto at = [](Vec2 p) { return std::to_string(p.x) + " " + std::to_string(p.y); };
    const std::string onButton = at(button->GetComponent<UIRect>()->ScreenRect().center());
    GameObject* fieldObject = GameObject::Create("Name", button->transform()->parent());
    fieldObject->AddComponent<UIRect>()->sizeDelta = {200, 40};
    fieldObject->transform()->setLocalPosition({0, 100, 0});
    auto* field = fieldObject->AddComponent<InputField>();
    const std::string onField = at(fieldObject->GetComponent<UIRect>()->ScreenRect().center());

    ASSERT_TRUE(load("pointer down " + onButton + "\nwait\npointer up " + onButton + "\n")) << error;
    Step();
    EXPECT_FALSE(Input::GetMouseButton(0));
    Step();
    EXPECT_EQ(clicks.count, 1);

    ASSERT_TRUE(load("pointer down 2 2\nwait\npointer up 2 2\n")) << error;
    Step();
    EXPECT_TRUE(Input::GetMouseButtonDown(0));  // nothing there: the joystick's
    Step();
    EXPECT_TRUE(Input::GetMouseButtonUp(0));

    ASSERT_TRUE(load("pointer down " + onField + "\npointer up " + onField +
                     "\nwait\ntype Adax\nwait\nkey tap Backspace\nwait 2\nkey tap Escape\n"))
        << error;
    Step(3);
    EXPECT_TRUE(field->isFocused());
    EXPECT_EQ(field->text, "Ada");
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::Backspace));
    Step(3);
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Escape));  // Esc still reaches the game
    EXPECT_EQ(clicks.count, 1);
}
}  // namespace
