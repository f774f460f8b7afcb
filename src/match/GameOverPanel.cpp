#include "match/GameOverPanel.h"

#include <fmt/format.h>

#include <algorithm>

#include "framework/ads/Advertising.h"
#include "framework/fire/settings/AdvertisingSettings.h"
#include "game/GameState.h"
#include "game/Player.h"
#include "match/GameOverDelayedButton.h"
#include "match/LeaderBoardController.h"
#include "match/LeaderBoardControllerBattle.h"
#include "match/RewardVideoButton.h"
#include "match/RewardedVideoStatement.h"
#include "match/ScoreLabel.h"
#include "match/battleManage.h"
#include "match/gameManage.h"
#include "match/playerControl.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIRect.h"
#include "progression/achievements/GamePlayAchievementsController.h"
#include "progression/heroes/CharacterSelector.h"
#include "progression/stats/GamePlayDataCollector.h"

using namespace platform;

void GameOverPanel::OnEnable() {
    GamePlayDataCollector::AddPlayedGameCounter(CharacterSelector::CurrentHero(), GameState::currentMap(),
                                                static_cast<int>(GameState::currentMode()));
    GamePlayDataCollector::Save();
    if (auto* achievements = GamePlayAchievementsController::Instance()) achievements->OnGameOver();

    Halvorn::Ads::Advertising::ShowBanner();

    reward = 0;
    if (!FillRows()) {
        // A ranking that no longer lists the player (or none at all) still
        // leaves the player's own score as the reward.
        if (const auto* player = FindObjectOfType<playerControl>(true)) reward = player->score;
    }
    shownReward_ = -1;
    Update();

    using Halvorn::Fire::Settings::AdvertisingSettings;
    const int multiplier =
        AdvertisingSettings::instance ? AdvertisingSettings::instance->game_reward_multipler : 3;
    if (rewardObj) rewardObj->SetActive(reward > 0);
    if (doubleUpObj) doubleUpObj->SetActive(reward > 0);
    if (doubleUpText) doubleUpText->text = fmt::format("Get x{}", multiplier);

    if (RewardedVideoStatement* notice = rewardedVideoStatement.get()) notice->Inititialize();

    if (reward > 0) {
        if (auto* b = delayedButtonMain.get()) b->DelayButtons();
        if (auto* b = delayedButtonRestart.get()) b->DelayButtons();
    }

    if (titleLabel) {
        const bool completed = GameState::gameEndType == GameEndType::Completed;
        titleLabel->text = completed ? "Completed!" : "Defeated...";
        titleLabel->color = completed ? textColorCompleted : textColorDefeated;
    }
}

// The reward box shows what the player takes home: after a watched video the
// multiplied total, as the count-up line under it ends.
void GameOverPanel::Update() {
    const RewardVideoButton* offer = rewardVideoButton.get();
    const int total = reward + (offer ? offer->credited : 0);
    if (total == shownReward_) return;
    shownReward_ = total;
    if (Text* t = rewardLabel.get()) t->text = std::to_string(total);
}

std::string GameOverPanel::Ordinal(int n) {
    const int tens = n % 100, units = n % 10;
    const char* suffix = "th";
    if (tens < 11 || tens > 13) {
        if (units == 1) suffix = "st";
        if (units == 2) suffix = "nd";
        if (units == 3) suffix = "rd";
    }
    return std::to_string(n) + suffix;
}

bool GameOverPanel::FillRows() {
    place = 0;
    const RankingBoard* ranking = nullptr;
    if (isBattleMode)
        ranking = LeaderBoardControllerBattle::Instance.get();
    else
        ranking = LeaderBoardController::Instance.get();
    players = ranking ? ranking->players : std::vector<Ref<Player>>{};

    bool listed = false;
    for (const auto& p : players)
        if (const Player* player = p.get(); player && player->isPlayer) {
            reward = player->score;
            listed = true;
        }

    std::vector<Player*> ordered;
    for (const auto& p : players)
        if (Player* player = p.get()) ordered.push_back(player);
    std::stable_sort(ordered.begin(), ordered.end(),
                     [](const Player* a, const Player* b) { return a->score > b->score; });
    for (std::size_t i = 0; i < ordered.size(); ++i)
        if (ordered[i]->isPlayer) place = static_cast<int>(i) + 1;
    if (Text* t = placeLabel.get())
        t->text = place > 0 ? fmt::format("{} of {}", Ordinal(place), ordered.size()) : "";

    GameObject* holder = scoresHolder.get();
    if (!holder) return listed;
    Transform* rows = holder->transform();
    for (int i = rows->childCount() - 1; i >= 0; --i) GameObject::Destroy(rows->GetChild(i)->gameObject());

    // A full battle field has more rows than the list has room for: they close up.
    float spacing = rowSpacing;
    if (const auto* area = holder->GetComponent<UIRect>(); area && !ordered.empty())
        spacing = std::min(spacing, area->sizeDelta.y / static_cast<float>(ordered.size()));
    for (std::size_t i = 0; i < ordered.size(); ++i) {
        const Player& p = *ordered[i];
        GameObject* row = Resources::Instantiate(rowTemplate, {}, Quat{1, 0, 0, 0}, rows);
        if (!row) break;
        if (auto* r = row->GetComponent<UIRect>()) {
            r->setAnchoredPosition({0, -static_cast<float>(i) * spacing});
            r->sizeDelta.y = std::min(r->sizeDelta.y, spacing - 2);
        }
        auto* label = row->GetComponent<ScoreLabel>();
        if (!label) continue;
        if (Text* t = label->placeText.get()) t->text = std::to_string(i + 1);
        if (Text* t = label->scoreText.get()) t->text = std::to_string(p.score) + "pts";
        // A player who never typed a name would find an empty row.
        if (Text* t = label->playerText.get())
            t->text = p.isPlayer && p.playerName.empty() ? "You" : p.playerName;
        if (p.isPlayer) {
            if (Image* b = label->back1.get()) b->color = scrollViewLabelColorIfPlayer;
            if (Image* b = label->back2.get()) b->color = scrollViewLabelColorIfPlayer;
        }
    }
    return listed;
}

// The scene carries both controllers and switches off the one of the other
// mode. Only the running one is asked: a switched-off controller cannot run
// the lobby sequence, and asking both would announce the next match twice.
void GameOverPanel::OnMenuButton() {
    if (auto* b = FindObjectOfType<battleManage>(); b && b->enabled()) b->btnMain();
    if (auto* g = FindObjectOfType<gameManage>(); g && g->enabled()) g->btnMain();
}

void GameOverPanel::OnRestartButton() {
    if (auto* b = FindObjectOfType<battleManage>(); b && b->enabled()) b->btnRestart();
    if (auto* g = FindObjectOfType<gameManage>(); g && g->enabled()) g->btnRestart();
}

GameOverPanel::~GameOverPanel() { std::erase(live_, this); }

GameOverPanel* GameOverPanel::Showing() {
    GameOverPanel* found = nullptr;
    int shown = 0;
    for (GameOverPanel* p : live_) {
        const GameObject* go = p->gameObject();
        if (!go || go->destroyRequested() || !go->activeInHierarchy()) continue;
        found = p;
        ++shown;
    }
    // More than one: creation order decides, as the scene-wide look-up does.
    return shown > 1 ? FindObjectOfType<GameOverPanel>() : found;
}
