#include "match/MatchSetup.h"

#include "match/FakeLobbyLoading.h"
#include "framework/fire/settings/GameSettings.h"
#include "match/GameStateManager.h"
#include "match/bestScore.h"
#include "platform/physics/CharacterController.h"
#include "platform/ui/Text.h"
#include "match/LoadingGameCanvasInGame.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/system/Log.h"

std::vector<std::string> MatchSetup::LoadNicknames() {
    std::vector<std::string> out;
    if (auto text = Resources::LoadText("nicknames")) {
        std::size_t start = 0;
        for (;;) {
            const std::size_t nl = text->find('\n', start);
            out.push_back(text->substr(start, nl == std::string::npos ? std::string::npos : nl - start));
            if (nl == std::string::npos) break;
            start = nl + 1;
        }
    } else {
        Log::Warning("the nickname list is missing; bots go unnamed");
    }
    if (out.empty()) out.emplace_back();
    return out;
}

const std::string& MatchSetup::SliceName(const std::vector<std::string>& names, int i, int count) {
    const int s = count > 0 ? static_cast<int>(names.size()) / count : 0;
    if (s == 0) return names[0];
    return names[static_cast<std::size_t>(Random::Range(i * s, i * s + s))];
}

void MatchSetup::AdvanceTimesPlayed() {
    const float played = PlayerPrefs::GetFloat("TimesPlayedDino", 1.0f);
    PlayerPrefs::SetFloat("TimesPlayedDino", played < 3.0f ? played + 0.3f : 3.0f);
}

LoadingGameCanvasInGame* MatchSetup::LoadingPanel() { return FindObjectOfType<LoadingGameCanvasInGame>(); }

void MatchSetup::LoadGame(Component& owner) {
    Ref<LoadingGameCanvasInGame> panel = LoadingPanel();
    if (panel) {
        panel->Show();
        panel->SetText("Creating Lobby");
    }
    owner.StartRoutine(FakeLobbyLoading(panel));
    GameStateManager::OnLevelLoading.Raise();
}

int MatchSetup::CloseMatch(Component& controller, GameObject* player, GameObject* gameOverUI, Text* counter) {
    playerControl* pc = nullptr;
    if (player) {
        if (auto* cc = player->GetComponent<CharacterController>()) cc->setEnabled(false);
        pc = player->GetComponent<playerControl>();
        if (pc) pc->playerDead = true;
    }
    if (gameOverUI) gameOverUI->SetActive(true);
    const int finalScore = pc ? pc->score : 0;
    if (auto* best = controller.GetComponent<bestScore>()) {
        best->score = finalScore;
        best->showScore();
    }
    if (counter) counter->gameObject()->SetActive(false);
    return finalScore;
}

void MatchSetup::StoreCounters(int eatenEnemies, int eatenObjects) {
    PlayerPrefs::SetInt("eatenEnemies", PlayerPrefs::GetInt("eatenEnemies", 0) + eatenEnemies);
    PlayerPrefs::SetInt("eatenObjects", PlayerPrefs::GetInt("eatenObjects", 0) + eatenObjects);
}

float MatchSetup::MoveSpeedMultiplier() {
    using Halvorn::Fire::Settings::GameSettings;
    return GameSettings::instance ? GameSettings::instance->GameUnitMoveSpeedMultiplier : 1.0f;
}
