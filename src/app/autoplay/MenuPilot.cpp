#include "app/autoplay/MenuPilot.h"

#include "app/autoplay/Autopilot.h"
#include "app/autoplay/HeadlessMatches.h"
#include "match/MatchController.h"
#include "match/MatchEvents.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Time.h"
#include "platform/input/ScriptedInput.h"
#include "platform/system/Log.h"

using namespace platform;

namespace {
using SceneChanged = Delegate<const Scene&, const Scene&>;
using MatchEnded = Delegate<const MatchResult&>;

// A person takes a moment between presses, and reads the result screen.
constexpr double kBetweenPresses = 0.4;
constexpr double kAfterMatch = 2.0;
// Panels fade, scenes load: a button may take this long to become pressable.
constexpr double kPatience = 10.0;

constexpr const char* kConsentAccept = "ConsentCanvas/ConsentWindow/AcceptButton";
constexpr const char* kRestart = "Canvas/gameOverUI/restartButton";
constexpr const char* kToMenu = "Canvas/gameOverUI/menuButton";
constexpr const char* kNoExtraMinute = "MenuCanvas/AdditionalTime/NoThanks";

double Now() { return Time::realtimeSinceStartup(); }
}  // namespace

MenuPilot* MenuPilot::Install(Plan plan) {
    GameObject* go = GameObject::Create("MenuPilot");
    GameObject::DontDestroyOnLoad(go);
    auto* pilot = go->AddComponent<MenuPilot>();
    pilot->plan_ = std::move(plan);
    current_ = pilot;
    SceneManager::activeSceneChanged.Add(SceneChanged::Bind<&MenuPilot::OnSceneChanged>(pilot));
    MatchEvents::matchEnded.Add(MatchEnded::Bind<&MenuPilot::OnMatchEnded>(pilot));
    return pilot;
}

void MenuPilot::OnDestroy() {
    SceneManager::activeSceneChanged.Remove(SceneChanged::Bind<&MenuPilot::OnSceneChanged>(this));
    MatchEvents::matchEnded.Remove(MatchEnded::Bind<&MenuPilot::OnMatchEnded>(this));
}

void MenuPilot::OnSceneChanged(const Scene&, const Scene& to) {
    presses_.clear();
    nextPress_ = Now() + kBetweenPresses;
    pressDeadline_ = nextPress_ + kPatience;
    if (to.name == "consent") {
        Queue(kConsentAccept);
    } else if (to.name == "main") {
        if (ended_ >= plan_.matches) {
            done_ = true;
            return;
        }
        PlanMenu();
    }
}

void MenuPilot::PlanMenu() {
    // The choices are made once; later visits keep them, as a player would.
    if (!menuPlanned_) {
        if (!plan_.mode.empty()) {
            Queue("MenuCanvas/Main/ModeButton");
            Queue(plan_.mode == "battle" ? "MenuCanvas/ModePanel/BattleRoyale"
                                         : "MenuCanvas/ModePanel/Classic");
            Queue("MenuCanvas/ModePanel/Back");
        }
        if (!plan_.map.empty()) {
            Queue("MenuCanvas/Main/MapButton");
            Queue("MenuCanvas/MapPanel/Maps/" + plan_.map);
            Queue("MenuCanvas/MapPanel/Back");
        }
        menuPlanned_ = true;
    }
    Queue("MenuCanvas/Main/PlayButton");
}

void MenuPilot::OnMatchEnded(const MatchResult&) {
    ++ended_;
    presses_.clear();
    nextPress_ = Now() + kAfterMatch;
    pressDeadline_ = nextPress_ + kPatience;
    Queue(ended_ < plan_.matches ? kRestart : kToMenu);
}

void MenuPilot::Update() {
    if (done_ || Now() < nextPress_) return;
    if (Autopilot::HoldsGameOver()) {  // an ad, the video offer or the count-up first
        pressDeadline_ = Now() + kPatience;
        return;
    }
    // The extra-minute offer comes up only when the balance allows it: the
    // pilot declines it so that every match is as long as the last.
    if (ScriptedInput::CanPress(kNoExtraMinute)) {
        ScriptedInput::PressNow(kNoExtraMinute);
        nextPress_ = Now() + kBetweenPresses;
        return;
    }
    if (presses_.empty()) return;
    const std::string& path = presses_.front();
    if (ScriptedInput::CanPress(path)) {
        ScriptedInput::PressNow(path);
    } else if (Now() < pressDeadline_) {
        return;
    } else {
        // A result screen laid out differently still gets its restart.
        Log::Warning("autopilot: \"{}\" never became pressable", path);
        if (path == kRestart) HeadlessMatches::Restart();
        if (path == kToMenu)
            if (MatchController* match = MatchController::Current()) match->btnMain();
    }
    presses_.pop_front();
    nextPress_ = Now() + kBetweenPresses;
    pressDeadline_ = nextPress_ + kPatience;
}
