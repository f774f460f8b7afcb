#include "match/gameManage.h"

#include <fmt/format.h>

#include <cmath>
#include <string>

#include "framework/fire/settings/GameSettings.h"
#include "game/GameState.h"
#include "game/GameStateManager.h"
#include "match/Countdown_timer.h"
#include "match/EffectPool.h"
#include "match/LeaderBoardController.h"
#include "match/MatchEvents.h"
#include "match/MatchSetup.h"
#include "match/QuitGame.h"
#include "match/bestScore.h"
#include "match/enemy.h"
#include "match/playerControl.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Random.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Time.h"
#include "platform/physics/CharacterController.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/system/Log.h"
#include "platform/text/NumberFormat.h"
#include "platform/ui/Text.h"
#include "progression/menu/MenuButtons.h"

using namespace platform;

using Halvorn::Fire::Settings::GameSettings;

namespace {
// Respawns stop while this many bots or more are on the map (17 at most exist).
constexpr int kMaxBotsBeforeRespawn = 16;

// No match runs a day: a longer clock (a remote 1e9, a stored minute count
// of 2^31-1) is a fault, and past 2^24 s a float clock no longer counts down
// at all. Short, zero and negative times are left as they come.
constexpr double kLongestMatch = 24 * 60 * 60;

// One warning per refused value, not one per match.
void WarnOnce(const char* what, double value, const char* keeps) {
    static std::string last;
    std::string line = fmt::format("{} = {} is out of range; the match keeps {}", what, value, keeps);
    if (line == last) return;
    Log::Warning("{}", line);
    last = std::move(line);
}

float MatchLength(float gameTime, int additionalMinutes) {
    constexpr float kDefault = 120.0f;
    if (!std::isfinite(gameTime) || gameTime > kLongestMatch) {
        WarnOnce("GameTime", gameTime, "120 s");
        gameTime = kDefault;
    }
    const double extra = 60.0 * additionalMinutes;
    if (gameTime + extra > kLongestMatch) {
        WarnOnce("AdditionalMinute", additionalMinutes, "no extra minute");
        return gameTime;
    }
    return static_cast<float>(gameTime + extra);
}
}  // namespace

void gameManage::Awake() {
    if (!Claim()) return;
    Instance = this;
    for (GameObject* p : GameObject::FindGameObjectsWithTag("enemyCreatPoint")) ePoints.emplace_back(p);

    if (!ePoints.empty()) {
        GameObject* point = ePoints[MatchSetup::Pick(ePoints)].get();
        MatchSetup::SpawnPlayer(*this, point->transform()->position());
    }
    MatchSetup::AdvanceTimesPlayed();
}

GameObject* gameManage::SpawnBot(GameObject* point) {
    return MatchSetup::SpawnBot(*this, point->transform()->position());
}

void gameManage::Start() {
    enemyName = MatchSetup::LoadNicknames();
    player = GameObject::FindWithTag("Player");
    if (static_cast<int>(ePoints.size()) < enemyCount) enemyCount = static_cast<int>(ePoints.size());

    for (int i = 0; i < enemyCount; ++i) {
        GameObject* point = ePoints[MatchSetup::Pick(ePoints)].get();
        GameObject* bot = SpawnBot(point);
        const std::string& nick = MatchSetup::SliceName(enemyName, i, enemyCount);
        if (bot) {
            if (auto* e = bot->GetComponent<enemy>()) {
                e->isBattleMode = false;
                e->playerName = nick;
            }
            Log::Info("bot {} spawned as \"{}\"", bot->name(), nick);
        }
        point->setTag("Untagged");
    }

    timeTemp = Time::time() + createEnemyAgainCD;
    textTime = MatchLength(GameSettings::instance ? GameSettings::instance->GameTime : timeGame,
                           PlayerPrefs::GetInt(MenuButtons::kAdditionalMinuteKey, 0));
    Log::Info("classic match on {}: {} bots, {} on the clock", SceneManager::GetActiveScene().name,
              enemyCount, FormatTimer(textTime));
}

std::string gameManage::FormatTimer(float remaining) {
    // Rounded once, then split: "01:60" must read "02:00".
    const int total = static_cast<int>(std::nearbyint(std::max(remaining, 0.0f)));
    return NumberFormat::TwoDigits(total / 60) + ":" + NumberFormat::TwoDigits(total % 60);
}

void gameManage::Update() {
    if (gameOverDO) return;
    if (Countdown_timer::pause) textTime -= Time::unscaledDeltaTime();

    if (textTime <= 0) {
        GameStateManager::OnLevelCompleted.Raise();
        GameState::gameEndType = GameEndType::Completed;
        if (auto* quit = QuitGame::Instance.get()) quit->gameObject()->SetActive(false);
        gameOver();
        return;
    }
    ShowTimer();
}

void gameManage::ShowTimer() {
    const int total = static_cast<int>(std::nearbyint(textTime));
    const int m = total / 60;
    const int s = total % 60;
    if (timeShowText) timeShowText->text = FormatTimer(textTime);
    const bool lastSeconds = m <= 0 && s < 11;
    if (auto* warn = timeLastUI.get()) {
        if (lastSeconds && !warn->activeSelf()) Log::Info("last seconds of the match");
        warn->SetActive(lastSeconds);
        if (lastSeconds)
            if (Transform* t = warn->transform()->Find("timeLastText"))
                if (auto* text = t->gameObject()->GetComponent<Text>())
                    text->text = NumberFormat::TwoDigits(s);
    }
}

void gameManage::FixedUpdate() {
    if (gameOverDO || Time::time() <= timeTemp) return;
    if (GameObject::CountWithTag("enemy") <= kMaxBotsBeforeRespawn) {
        const auto points = GameObject::FindGameObjectsWithTag("enemyCreatPoint");
        if (!points.empty()) {
            GameObject* point = points[MatchSetup::Pick(points)];
            if (GameObject* bot = SpawnBot(point)) {
                const std::string& nick = enemyName[MatchSetup::Pick(enemyName)];
                if (auto* e = bot->GetComponent<enemy>()) e->playerName = nick;
                EffectPool::Spawn("dead_fx", bot->transform()->position());
                Log::Info("bot {} respawned as \"{}\"", bot->name(), nick);
            }
        }
    }
    timeTemp = Time::time() + createEnemyAgainCD;
}

void gameManage::gameOver() {
    if (gameOverDO) return;
    gameOverDO = true;

    const int finalScore = MatchSetup::CloseMatch(*this, timeShowText.get());

    MatchSetup::StoreCounters(eatenEnemies, eatenObjects);

    Log::Info("match over: {} with score {}", ToString(GameState::gameEndType), finalScore);
    MatchEvents::matchEnded.Raise(
        MatchResult{GameMode::normal, GameState::gameEndType, finalScore, eatenEnemies, eatenObjects});
}

CallbackList<>& gameManage::onScore() const { return LeaderBoardController::OnScore; }
