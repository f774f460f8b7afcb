#include "game/FakeLobbyLoading.h"

#include <string>
#include <vector>

#include "framework/fire/settings/GameSettings.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneManager.h"
#include "platform/ui/Text.h"
#include "support/EngineFixture.h"

using namespace platform;

namespace {
using Halvorn::Fire::Settings::GameSettings;

class FakeLobbyLoadingTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        if (!SceneManager::Has("Arena")) SceneManager::Register("Arena", -1, [] {});
        GameSettings::instance = &settings;
    }
    void TearDown() override {
        GameSettings::instance = nullptr;
        EngineFixture::TearDown();
    }
    GameSettings settings;
};

// After the first pass the dots run one, two, three and round again: the
// dotless text is the first one of each phase only.
TEST_F(FakeLobbyLoadingTest, TheDotsCountOneTwoThreeAfterTheFirstPass) {
    settings.GameFakeLoadingTime = 12;  // a lobby phase of 4.8 s: at least 16 steps
    Text* label = GameObject::Create("label")->AddComponent<Text>();
    Component* owner = GameObject::Create("owner")->AddComponent<Text>();
    owner->StartRoutine(FakeLobbyLoading(Ref<Text>(label), "Arena"));
    std::vector<std::string> lobby;
    Ref<Text> shown(label);
    for (int frame = 0; shown && frame < 2000 && shown->text.rfind("Connecting", 0) != 0; ++frame) {
        if (lobby.empty() || lobby.back() != shown->text) lobby.push_back(shown->text);
        Engine::Get().Frame(0.01f);
    }
    ASSERT_GE(lobby.size(), 16u);
    for (std::size_t i = 0; i < lobby.size(); ++i) {
        const int dots = i == 0 ? 0 : static_cast<int>((i - 1) % 3) + 1;
        EXPECT_EQ(lobby[i], "Creating Lobby " + std::string(dots, '.')) << "step " << i;
    }
}
}  // namespace
