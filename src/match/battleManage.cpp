#include "match/battleManage.h"

#include "game/GameState.h"
#include "game/GameStateManager.h"
#include "match/GameOverPanel.h"
#include "match/LeaderBoardControllerBattle.h"
#include "match/MatchEvents.h"
#include "match/MatchSetup.h"
#include "match/QuitGame.h"
#include "match/bestScore.h"
#include "match/enemy.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneManager.h"
#include "platform/physics/CharacterController.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/system/Log.h"
#include "platform/ui/Text.h"

using namespace platform;

void battleManage::Awake() {
    if (!Claim()) return;
    Instance = this;
    for (GameObject* p : GameObject::FindGameObjectsWithTag("enemyCreatPoint")) ePoints.emplace_back(p);
    usedSpawns.assign(ePoints.size(), false);
    if (!ePoints.empty()) {
        const std::size_t mine = MatchSetup::Pick(ePoints);
        usedSpawns[mine] = true;
        MatchSetup::SpawnPlayer(*this, ePoints[mine]->transform()->position());
    }
    MatchSetup::AdvanceTimesPlayed();
}

void battleManage::Start() {
    enemyName = MatchSetup::LoadNicknames();
    player = GameObject::FindWithTag("Player");
    if (static_cast<int>(ePoints.size()) < enemyCount) enemyCount = static_cast<int>(ePoints.size());

    // Bots may share points with each other but never the player's.
    bool freePoint = false;
    for (bool used : usedSpawns) freePoint = freePoint || !used;
    int spawned = 0;
    for (int i = 0; i < enemyCount && freePoint; ++i) {
        std::size_t k = MatchSetup::Pick(ePoints);
        while (usedSpawns[k]) k = MatchSetup::Pick(ePoints);
        GameObject* point = ePoints[k].get();
        if (GameObject* bot = MatchSetup::SpawnBot(*this, point->transform()->position())) {
            if (auto* e = bot->GetComponent<enemy>()) {
                e->isBattleMode = true;
                e->playerName = MatchSetup::SliceName(enemyName, i, enemyCount);
            }
            ++spawned;
        }
        point->setTag("Untagged");
    }
    // Count the bots that are really there: a map whose only point is the
    // player's has none, and a count of bots that never came would keep the
    // match from ever running out of opponents.
    enemyLeft = spawned;
    Log::Info("battle on {}: {} bots", SceneManager::GetActiveScene().name, enemyLeft);
}

void battleManage::Update() {
    if (gameOverDO) return;
    if (enemyLeft <= 0) {
        EndMatch(GameEndType::Completed);
        return;
    }
    // Rewritten only when the count changes: this runs every frame.
    if (shownPlayers_ != enemyLeft + 1 && timeShowText) {
        shownPlayers_ = enemyLeft + 1;
        timeShowText->text = "Players: " + std::to_string(shownPlayers_);
    }
}

void battleManage::EndMatch(GameEndType outcome) {
    // Ads and analytics count levels by these two signals: a match the player
    // lost to a bot's lead is a failed level like any other loss.
    if (outcome == GameEndType::Failed)
        GameStateManager::OnLevelFailed.Raise();
    else
        GameStateManager::OnLevelCompleted.Raise();
    GameState::gameEndType = outcome;
    if (auto* quit = QuitGame::Instance.get()) quit->gameObject()->SetActive(false);
    gameOver();
}

void battleManage::EndByLastThreshold(bool playerLeads) {
    if (gameOverDO) return;
    // Completed when the player is the one on top, failed when a bot is.
    EndMatch(playerLeads ? GameEndType::Completed : GameEndType::Failed);
}

void battleManage::gameOver() {
    if (gameOverDO) return;
    gameOverDO = true;

    // The screen lists the battle ranking: it must know before it opens.
    if (GameObject* screen = gameOverUI.get())
        if (auto* panel = screen->GetComponent<GameOverPanel>()) panel->isBattleMode = true;
    const int finalScore = MatchSetup::CloseMatch(*this, timeShowText.get());

    if (auto* ranking = LeaderBoardControllerBattle::Instance.get())
        for (const Ref<Player>& who : ranking->players)
            if (Player* c = who.get(); c && !c->CompareTag("Player")) c->gameObject()->SetActive(false);

    MatchSetup::StoreCounters(eatenEnemies, eatenObjects);

    Log::Info("battle over: {} with score {}", ToString(GameState::gameEndType), finalScore);
    MatchEvents::matchEnded.Raise(
        MatchResult{GameMode::battle, GameState::gameEndType, finalScore, eatenEnemies, eatenObjects});
}

CallbackList<>& battleManage::onScore() const { return LeaderBoardControllerBattle::OnScore; }
