#include "match/MatchSetup.h"

#include "framework/fire/settings/GameSettings.h"
#include "match/MatchController.h"
#include "match/RewardVideoButton.h"
#include "match/bestScore.h"
#include "match/enemy.h"
#include "match/playerControl.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"
#include "platform/physics/CharacterController.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/prefs/PrefCounter.h"
#include "platform/system/Log.h"
#include "platform/ui/Text.h"

using namespace platform;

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
    const float played = PlayerPrefs::GetFloat(kTimesPlayedKey, 1.0f);
    PlayerPrefs::SetFloat(kTimesPlayedKey, played < 3.0f ? played + 0.3f : 3.0f);
}

GameObject* MatchSetup::SpawnPlayer(const MatchController& c, Vec3 at) {
    GameObject* go = Resources::Instantiate("Player", at);
    if (!go) return nullptr;
    if (auto* pc = go->GetComponent<playerControl>()) {
        pc->scoreAddCount = c.scoreAddCount;
        pc->scoreAddEnemyCount = c.scoreAddEnemyCount;
        pc->scoreLevelCount = c.scoreLevelCount;
        pc->cameraField = c.cameraField;
        pc->scaleNum = c.scaleNum;
        pc->isBattleMode = c.mode() == GameMode::battle;
    }
    return go;
}

GameObject* MatchSetup::SpawnBot(const MatchController& c, Vec3 at) {
    const int k = Random::Range(0, 10);
    GameObject* go = Resources::Instantiate("enemy" + std::to_string(k), at);
    if (!go) return nullptr;
    if (auto* e = go->GetComponent<enemy>()) {
        e->scoreAddCount = c.scoreAddCount;
        e->scoreLevelCount = c.scoreLevelCount;
        e->scaleNum = c.scaleNum;
    }
    return go;
}

int MatchSetup::CloseMatch(MatchController& controller, Text* counter) {
    GameObject* player = controller.player.get();
    GameObject* gameOverUI = controller.gameOverUI.get();
    playerControl* pc = nullptr;
    if (player) {
        if (auto* cc = player->GetComponent<CharacterController>()) cc->setEnabled(false);
        pc = player->GetComponent<playerControl>();
        if (pc) pc->playerDead = true;
    }
    if (gameOverUI) gameOverUI->SetActive(true);
    const int finalScore = pc ? pc->score : 0;
    // Found among active objects: the screen has to be open first.
    if (auto* offer = FindObjectOfType<RewardVideoButton>()) offer->score = finalScore;
    if (auto* best = controller.GetComponent<bestScore>()) {
        best->score = finalScore;
        best->showScore();
    }
    if (counter) counter->gameObject()->SetActive(false);
    return finalScore;
}

void MatchSetup::StoreCounters(int eatenEnemies, int eatenObjects) {
    PrefCounter::AddTo(kEatenEnemiesKey, eatenEnemies);
    PrefCounter::AddTo(kEatenObjectsKey, eatenObjects);
}

float MatchSetup::MoveSpeedMultiplier() {
    using Halvorn::Fire::Settings::GameSettings;
    return GameSettings::instance ? GameSettings::instance->GameUnitMoveSpeedMultiplier : 1.0f;
}
