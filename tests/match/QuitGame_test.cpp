#include "match/QuitGame.h"

#include "platform/input/ScriptedInput.h"
#include "support/EngineFixture.h"

using namespace platform;

class QuitGameTest : public EngineFixture {};

TEST_F(QuitGameTest, EscapeOpensAndClosesThePanel) {
    auto* quit = GameObject::Create("QuitGame")->AddComponent<QuitGame>();
    GameObject* panel = GameObject::Create("quitPanel", quit->transform());
    panel->SetActive(false);
    quit->quitPanel = panel;
    ScriptedInput script;
    Step();
    script.Tap(KeyCode::Escape);
    Step();
    EXPECT_TRUE(panel->activeSelf());
    Step();  // the key goes up
    script.Tap(KeyCode::Escape);
    Step();
    EXPECT_FALSE(panel->activeSelf());
}
