#include "progression/achievements/GPGVisualDebugger.h"

#include "platform/system/Application.h"
#include "platform/ui/Text.h"
#include "progression/ProgressionFixture.h"

using namespace platform;

namespace {
class GPGVisualDebuggerTest : public ProgressionFixture {
protected:
    void SetUp() override {
        ProgressionFixture::SetUp();
        Application::sleepTimeout = Application::SystemSetting;
        view = GameObject::Create("View");
        label = GameObject::Create("Label")->AddComponent<Text>();
        Engine::ConstructionScope scope;
        debugger = GameObject::Create("Debugger")->AddComponent<GPGVisualDebugger>();
        debugger->view = view;
        debugger->text = label;
    }
    void TearDown() override {
        Application::sleepTimeout = Application::SystemSetting;
        ProgressionFixture::TearDown();
    }
    GameObject* view = nullptr;
    Text* label = nullptr;
    GPGVisualDebugger* debugger = nullptr;
};

TEST_F(GPGVisualDebuggerTest, StartsHiddenKeepsTheScreenOnAndShowsTheWholeLog) {
    EXPECT_FALSE(view->activeSelf());
    EXPECT_EQ(Application::sleepTimeout, Application::NeverSleep);
    EXPECT_EQ(GPGVisualDebugger::instance(), debugger);
    EXPECT_TRUE(debugger->gameObject()->persistent());

    label->text = "scene text";
    debugger->Clear();
    EXPECT_EQ(label->text, "scene text") << "no log yet: the label is left alone";
    debugger->Log2("signed in");
    debugger->Log2("unlocked a");
    EXPECT_EQ(label->text, "signed in\nunlocked a\n");
    debugger->Clear();
    EXPECT_EQ(label->text, "");

    debugger->ToggleView();
    EXPECT_TRUE(view->activeSelf());
    debugger->ToggleView();
    EXPECT_FALSE(view->activeSelf());
}
}  // namespace
