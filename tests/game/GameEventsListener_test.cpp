#include "game/GameEventsListener.h"

#include <string>
#include <vector>

#include "game/GameStateManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneManager.h"
#include "support/EngineFixture.h"

using namespace platform;

namespace {

class Recorder : public qendo::GameEventsListener {
public:
    std::vector<std::string> seen;

protected:
    void OnLevelLoading() override { seen.push_back("loading"); }
    void OnLevelCompleted() override { seen.push_back("completed"); }
    void OnLevelFailed() override { seen.push_back("failed"); }
    void SceneLoaded(const std::string& name) override { seen.push_back("scene " + name); }
};

class GameEventsListenerTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        SceneManager::Register("Level One", 0, [] {});
        SceneManager::Register("Next", 1, [] {});
        SceneManager::LoadSceneImmediate("Level One");
        go = GameObject::Create("listener");
        GameObject::DontDestroyOnLoad(go);
        rec = go->AddComponent<Recorder>();
    }
    GameObject* go = nullptr;
    Recorder* rec = nullptr;
};

TEST_F(GameEventsListenerTest, ForwardsTheMatchSignalsAndSceneChangesWhileEnabled) {
    GameStateManager::OnLevelLoading.Raise();
    GameStateManager::OnLevelFailed.Raise();
    GameStateManager::OnLevelCompleted.Raise();
    SceneManager::LoadScene("Next");
    Step();
    EXPECT_EQ(rec->seen, (std::vector<std::string>{"loading", "failed", "completed", "scene Next"}));
}

TEST_F(GameEventsListenerTest, HearsNothingOnceDisabledAndOnceAgainWhenReenabled) {
    rec->setEnabled(false);
    GameStateManager::OnLevelLoading.Raise();
    SceneManager::LoadScene("Next");
    Step();
    EXPECT_TRUE(rec->seen.empty());

    rec->setEnabled(true);
    rec->setEnabled(true);  // enabling twice must not subscribe twice
    GameStateManager::OnLevelCompleted.Raise();
    EXPECT_EQ(rec->seen, (std::vector<std::string>{"completed"}));
}

}  // namespace
