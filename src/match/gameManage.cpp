#include "match/gameManage.h"

#include <cmath>

#include "framework/fire/settings/GameSettings.h"
#include "match/Countdown_timer.h"
#include "match/FakeLobbyLoading.h"
#include "match/GameState.h"
#include "match/GameStateManager.h"
#include "match/LoadingGameCanvasInGame.h"
#include "match/MatchEvents.h"
#include "match/QuitGame.h"
#include "match/bestScore.h"
#include "match/enemy.h"
#include "match/playerControl.h"
#include "platform/engine/Random.h"
#include "platform/engine/Resources.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Time.h"
#include "platform/physics/CharacterController.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/system/Log.h"
#include "platform/text/NumberFormat.h"
#include "platform/ui/Text.h"

using Halvorn::Fire::Settings::GameSettings;

namespace {
// Respawns stop while this many bots or more are on the map (17 at most exist).
constexpr int kMaxBotsBeforeRespawn = 16;

std::vector<std::string> SplitLines(const std::string& text) {
    std::vector<std::string> out;
    std::size_t start = 0;
    for (;;) {
        const std::size_t nl = text.find('\n', start);
        out.push_back(text.substr(start, nl == std::string::npos ? std::string::npos : nl - start));
        if (nl == std::string::npos) return out;
        start = nl + 1;
    }
}
}  // namespace

void gameManage::Awake() {
    if (GameState::currentMode() != static_cast<int>(GameMode::normal)) {
        setEnabled(false);
        return;
    }
    Instance = this;
    for (GameObject* p : GameObject::FindGameObjectsWithTag("enemyCreatPoint")) ePoints.emplace_back(p);

    if (!ePoints.empty()) {
        GameObject* point = ePoints[static_cast<std::size_t>(Random::Range(0, static_cast<int>(ePoints.size())))].get();
        if (GameObject* p = Resources::Instantiate("Player", point->transform()->position())) {
            if (auto* pc = p->GetComponent<playerControl>()) {
                pc->scoreAddCount = scoreAddCount;
                pc->scoreAddEnemyCount = scoreAddEnemyCount;
                pc->scoreLevelCount = scoreLevelCount;
                pc->cameraField = cameraField;
                pc->scaleNum = scaleNum;
                pc->isBattleMode = false;
            }
        }
    }

    const float played = PlayerPrefs::GetFloat("TimesPlayedDino", 1.0f);
    PlayerPrefs::SetFloat("TimesPlayedDino", played < 3.0f ? played + 0.3f : 3.0f);
}

GameObject* gameManage::SpawnBot(GameObject* point) {
    const int k = Random::Range(0, 10);
    GameObject* bot = Resources::Instantiate("enemy" + std::to_string(k), point->transform()->position());
    if (!bot) return nullptr;
    if (auto* e = bot->GetComponent<enemy>()) {
        e->scoreAddCount = scoreAddCount;
        e->scoreLevelCount = scoreLevelCount;
        e->scaleNum = scaleNum;
    }
    return bot;
}

void gameManage::Start() {
    if (auto text = Resources::LoadText("nicknames"))
        enemyName = SplitLines(*text);
    else
        Log::Warning("the nickname list is missing; bots go unnamed");
    if (enemyName.empty()) enemyName.emplace_back();

    player = GameObject::FindWithTag("Player");
    if (static_cast<int>(ePoints.size()) < enemyCount) enemyCount = static_cast<int>(ePoints.size());

    for (int i = 0; i < enemyCount; ++i) {
        GameObject* point = ePoints[static_cast<std::size_t>(Random::Range(0, static_cast<int>(ePoints.size())))].get();
        GameObject* bot = SpawnBot(point);
        // Each bot draws its name from its own slice of the list, so names differ.
        const int s = static_cast<int>(enemyName.size()) / enemyCount;
        const std::string& nick = s == 0 ? enemyName[0] : enemyName[static_cast<std::size_t>(Random::Range(i * s, i * s + s))];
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
    const float base = GameSettings::instance ? GameSettings::instance->GameTime : timeGame;
    textTime = base + 60.0f * static_cast<float>(PlayerPrefs::GetInt("AdditionalMinute", 0));
    Log::Info("classic match on {}: {} bots, {} on the clock", SceneManager::GetActiveScene().name, enemyCount,
              FormatTimer(textTime));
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
                if (auto* text = t->gameObject()->GetComponent<Text>()) text->text = NumberFormat::TwoDigits(s);
    }
}

void gameManage::FixedUpdate() {
    if (gameOverDO || Time::time() <= timeTemp) return;
    if (GameObject::CountWithTag("enemy") <= kMaxBotsBeforeRespawn) {
        const auto points = GameObject::FindGameObjectsWithTag("enemyCreatPoint");
        if (!points.empty()) {
            GameObject* point = points[static_cast<std::size_t>(Random::Range(0, static_cast<int>(points.size())))];
            if (GameObject* bot = SpawnBot(point)) {
                const std::string& nick =
                    enemyName.empty() ? std::string() : enemyName[static_cast<std::size_t>(Random::Range(0, static_cast<int>(enemyName.size())))];
                if (auto* e = bot->GetComponent<enemy>()) e->playerName = nick;
                Resources::Instantiate("dead_fx", bot->transform()->position());
                Log::Info("bot {} respawned as \"{}\"", bot->name(), nick);
            }
        }
    }
    timeTemp = Time::time() + createEnemyAgainCD;
}

void gameManage::gameOver() {
    if (gameOverDO) return;
    gameOverDO = true;

    playerControl* pc = nullptr;
    if (GameObject* p = player.get()) {
        if (auto* cc = p->GetComponent<CharacterController>()) cc->setEnabled(false);
        pc = p->GetComponent<playerControl>();
        if (pc) pc->playerDead = true;
    }
    if (gameOverUI) gameOverUI->SetActive(true);

    const int finalScore = pc ? pc->score : 0;
    if (auto* best = GetComponent<bestScore>()) {
        best->score = finalScore;
        best->showScore();
    }
    if (timeShowText) timeShowText->gameObject()->SetActive(false);

    PlayerPrefs::SetInt("eatenEnemies", PlayerPrefs::GetInt("eatenEnemies", 0) + eatenEnemies);
    PlayerPrefs::SetInt("eatenObjects", PlayerPrefs::GetInt("eatenObjects", 0) + eatenObjects);

    Log::Info("match over: {} with score {}", ToString(GameState::gameEndType), finalScore);
    MatchEvents::matchEnded.Raise(MatchResult{GameMode::normal, GameState::gameEndType, finalScore, eatenEnemies,
                                              eatenObjects});
}

LoadingGameCanvasInGame* gameManage::loadingPanel() const { return FindObjectOfType<LoadingGameCanvasInGame>(); }

void gameManage::LoadGame() {
    Ref<LoadingGameCanvasInGame> panel = loadingPanel();
    if (panel) {
        panel->Show();
        panel->SetText("Creating Lobby");
    }
    StartRoutine(FakeLobbyLoading(panel));
    GameStateManager::OnLevelLoading.Raise();
}

void gameManage::btnMain() { SceneManager::LoadScene("main"); }
