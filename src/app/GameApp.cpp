#include "app/GameApp.h"

#include <filesystem>
#include <iostream>
#include <memory>
#include <optional>

#include "app/Backends.h"
#include "app/FireServices.h"
#include "app/MatchReporter.h"
#include "app/SceneReporter.h"
#include "app/StartupSteps.h"
#include "app/autoplay/Autopilot.h"
#include "app/autoplay/GameServicesAutopilot.h"
#include "app/autoplay/HeadlessMatches.h"
#include "app/autoplay/MenuPilot.h"
#include "app/balance/MatchWatch.h"
#include "app/content/Content.h"
#include "app/content/GameServicesContent.h"
#include "app/content/GameSettingsAssets.h"
#include "app/content/MatchDifficulty.h"
#include "framework/ads/Advertising.h"
#include "framework/crosspromotion/CPBuilder.h"
#include "framework/fire/SettingsAssets.h"
#include "game/AdvertisingEventsListener.h"
#include "game/GameState.h"
#include "game/GameStateManager.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Random.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Time.h"
#include "platform/input/InputScript.h"
#include "platform/input/KeyBindings.h"
#include "platform/input/ScriptedInput.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/system/Application.h"
#include "platform/system/DataFolderLock.h"
#include "platform/system/DateTime.h"
#include "platform/system/HostLoop.h"
#include "platform/system/Log.h"
#include "platform/ui/UiFocus.h"
#include "platform/window/DisplaySettings.h"
#include "platform/window/ProcessClock.h"
#include "progression/difficulty/Difficulty.h"
#ifdef GOBBLE_HAS_WINDOW
#include "app/looks/Looks.h"
#include "platform/window/sdl/WindowMain.h"
#endif
#include "progression/ProgressReport.h"
#include "progression/ProgressionServices.h"

using namespace platform;

namespace {
namespace fs = std::filesystem;

constexpr float kHeadlessFrame = 1.0f / 60.0f;
// After a match ends headless, the "player" presses restart this much later.
constexpr double kRestartDelayReal = 2.0;
// The autopilot leaves the game-over screen itself once its videos and
// count-up are done; this is only the backstop should it never get there.
constexpr double kAutopilotRestartBackstop = 120.0;

struct PrefsFlush {
    void OnPause(bool paused) {
        if (paused) PlayerPrefs::Save();
    }
    void OnUnload(const Scene&) { PlayerPrefs::Save(); }
    void OnFrameEnd() { PlayerPrefs::Tick(Time::realtimeSinceStartup()); }
} prefsFlush;

void HookPrefsIntoEngine() {
    Engine& e = Engine::Get();
    e.pauseHooks.Add(Delegate<bool>::Bind<&PrefsFlush::OnPause>(&prefsFlush));
    e.endOfFrameHooks.Add(Delegate<>::Bind<&PrefsFlush::OnFrameEnd>(&prefsFlush));
    SceneManager::sceneUnloading.Add(Delegate<const Scene&>::Bind<&PrefsFlush::OnUnload>(&prefsFlush));
}

std::string FirstScene() {
    if (auto s = SceneManager::ByIndex(0)) return s->name;
    return "main";
}

// A look at the saved progress. It takes no lock, so it works beside a
// running game, and it never creates, moves or changes the store.
int PrintProgress(const std::filesystem::path& dataDir, bool memoryOnly) {
    std::error_code ec;
    if (memoryOnly) {
        PlayerPrefs::UseMemoryOnly();
    } else if ((fs::exists(dataDir, ec) && !fs::is_directory(dataDir, ec)) ||
               !PlayerPrefs::OpenReadOnly(dataDir)) {
        std::cerr << "gobble: cannot read the saved progress in " << dataDir.string() << "\n";
        return 1;
    }
    std::cout << ProgressReport::ToJson() << std::endl;
    PlayerPrefs::Close();
    return 0;
}

int RunHeadless(const Options& o, MatchReporter& reporter, Backends& backends) {
    double restartAt = -1;
    int seen = 0;
    for (bool first = true;; first = false) {
        Engine::Get().Frame(kHeadlessFrame);
        if (first) Log::Info("first frame {:.0f} ms after start", MillisecondsSinceProcessStart());
        if (Application::QuitRequested()) break;
        FireServices::PaceWhileFetching(kHeadlessFrame);
        HostLoop::Breathe();
        const double now = Time::realtimeSinceStartup();
        if (o.seconds && now >= *o.seconds) break;
        if (const std::string shot = ScriptedInput::TakeScreenshotRequest(); !shot.empty())
            Log::Warning("input script: screenshots need the window; {} skipped", shot);
        if (const MenuPilot* pilot = MenuPilot::Current()) {
            // The pilot presses restart and menu itself, and knows when the loop is over.
            if (pilot->done()) break;
            continue;
        }
        if (reporter.matchesReported() >= o.matches) break;
        if (reporter.matchesEnded() != seen) {
            seen = reporter.matchesEnded();
            // Without the autopilot nobody looks at the screen: the last
            // match's line is complete as soon as the match has ended.
            if (seen >= o.matches && !o.autoplay) break;
            restartAt = now + (o.autoplay ? kAutopilotRestartBackstop : kRestartDelayReal);
        }
        if (reporter.matchesReported() == seen) restartAt = -1;  // the autopilot pressed restart
        if (restartAt >= 0 && now >= restartAt) {
            restartAt = -1;
            if (seen >= o.matches) break;
            HeadlessMatches::Restart();
        }
    }
    reporter.Flush();
    GameServicesContent::Settle([&] { backends.WaitForGameServices(); });
    return 0;
}
#ifdef GOBBLE_HAS_WINDOW
// A window stops where a headless run stops: once the matches asked for
// have their lines (their game-over screens were left), or the pilot that
// goes through the menus says the loop is over.
struct WindowMatchLimit {
    const MatchReporter* reporter = nullptr;
    int matches = 0;
    void OnFrameEnd() {
        const MenuPilot* pilot = MenuPilot::Current();
        if (pilot ? pilot->done() : reporter->matchesReported() >= matches) Application::Quit(0);
    }
} windowMatchLimit;
#endif

// What a recording needs to be replayed: the seed and where the run began.
[[maybe_unused]] std::string RecordHeader(const Options& o, const std::string& scene) {
    return fmt::format("# {} {} input recording\nseed {}\nmode {}\nmap {}\nscene {}\n",
                       Application::productName, Application::version, o.seed,
                       GameState::currentMode() == GameMode::battle ? "battle" : "normal",
                       GameState::GetMapName(), scene);
}

// A run refused after the start-up hooks ran undoes what they made (the
// persistent objects), closes the store and the log, as the normal end does.
int EndEarly(int code) {
    PlayerPrefs::Close();
    Engine::Get().Shutdown();
    Log::Close();
    return code;
}
}  // namespace

int RunGame(const Options& given) {
    Options o = given;
    DateTime::SetClockOffset(std::chrono::seconds{o.clockOffset});  // before anything reads the clock
    std::error_code ec;
    if (o.printProgress && !o.dataDir.empty() && !fs::exists(o.dataDir, ec)) {
        // A mistyped folder is not an empty profile, and a look creates nothing.
        std::cerr << "gobble: there is no saved progress in " << o.dataDir << ": no such folder\n";
        return 1;
    }
    Application::SetPersistentDataPath(o.dataDir);  // empty: the default folder
    const auto dataDir = Application::PersistentDataPath();
    // The match's moments with --verbose; otherwise only what went wrong.
    Log::SetEchoLevel(o.verbose ? Log::Level::Info : Log::Level::Warning);
    // An autopilot (or idle) run without a data folder of its own is a test or
    // a benchmark: it must not play on from, nor write over, the player's
    // progress, and a seed must give the same run every time.
    const bool memoryOnly = (o.autoplay || o.idle) && o.dataDir.empty();
    if (o.printProgress) return PrintProgress(dataDir, memoryOnly);

    std::optional<DataFolderLock> owner;
    if (!memoryOnly) {
        owner.emplace(dataDir);
        if (!owner->owned()) {
            std::cerr << "gobble: " << owner->problem() << "\n";
            return 1;
        }
    }
    // An explicit data folder is a self-contained run (a test, a second
    // profile): its log stays beside it instead of in the player's own.
    Log::Open(!o.logDir.empty()    ? std::filesystem::path(o.logDir)
              : !o.dataDir.empty() ? std::filesystem::path(o.dataDir)
                                   : Application::DefaultLogPath());
    if (memoryOnly) {
        PlayerPrefs::UseMemoryOnly();
    } else if (!PlayerPrefs::Open(dataDir) && !PlayerPrefs::IsReadOnly()) {
        // Playing on an empty profile would look like lost progress.
        std::cerr << "gobble: the saved progress in " << (dataDir / PlayerPrefs::kFileName).string()
                  << " cannot be opened (see the log); not starting\n";
        return 1;
    }
    HookPrefsIntoEngine();
    Random::InitState(o.seed);

    // A script's settings (a recording carries its seed and choices) apply
    // where the command line says nothing.
    std::unique_ptr<ScriptedInput> script;
    if (!o.inputScript.empty()) {
        script = std::make_unique<ScriptedInput>();
        InputScript::Settings fromScript;
        std::string error;
        if (!InputScript::LoadFile(o.inputScript, *script, fromScript, error)) {
            std::cerr << "gobble: --input-script " << o.inputScript << ": " << error << "\n";
            PlayerPrefs::Close();
            Log::Close();
            return fs::is_directory(o.inputScript, ec) ? 1 : 2;  // a folder: nothing to play, not a bad value
        }
        if (fromScript.seed && !o.seedGiven) o.seed = *fromScript.seed;
        if (o.mode.empty()) o.mode = fromScript.mode;
        if (o.map.empty()) o.map = fromScript.map;
        if (o.scene.empty()) o.scene = fromScript.scene;
        Random::InitState(o.seed);
    }

    RegisterGameSettingsAssets();
    Halvorn::Fire::SettingsAssets::LoadAll();
    Halvorn::Core::CrossPromotion::CPBuilder::catalogueUrlOverride = o.catalogueUrl;
    RegisterContent();
    RunStartupSteps();

    // Going through the loop, the autopilot picks mode and map in the menu.
    const bool pilotChooses = o.fromStart && o.autoplay;
    if (!o.mode.empty() && !pilotChooses)
        GameState::setCurrentMode(o.mode == "battle" ? GameMode::battle : GameMode::normal);
    if (!o.map.empty() && !pilotChooses)
        for (int m = 0; m <= 3; ++m)
            if (ToString(static_cast<Map>(m)) == o.map) GameState::setCurrentMap(m);
    if (o.bots) ContentOverrides::enemyCount = *o.bots;
    if (Difficulty::Setting d; Difficulty::Parse(o.difficulty, d)) Difficulty::OverrideSetting(d);

    // The autopilot plays matches, and headless nobody presses the menu's
    // buttons: both start in the chosen map, unless the autopilot is to go
    // through the whole loop or a script presses the buttons. A window starts
    // at the top.
    const bool fromStart = o.fromStart || !o.inputScript.empty();
    const bool startInMap = (o.autoplay || o.idle || o.headless) && !fromStart;
    const std::string scene = !o.scene.empty() ? o.scene
                              : startInMap     ? GameState::GetMapName()
                                               : FirstScene();
    if (!SceneManager::Has(scene)) {
        std::cerr << "gobble: unknown scene '" << scene << "'\n";
        return EndEarly(2);
    }

    bool headless = o.headless;
#ifdef GOBBLE_HAS_WINDOW
    // The window opens before the first scene: layouts read the screen size as they are built.
    WindowOptions window;
    // The player's display settings, the command line over them for this run only.
    DisplaySettings::Load();
    KeyBindings::Load();
    DisplaySettings display = DisplaySettings::Current();
    display.fullscreen = o.fullscreen.value_or(display.fullscreen);
    display.vsync = o.vsync.value_or(display.vsync);
    if (int w = 0, h = 0; WindowOptions::ParseSize(o.window, w, h)) {
        display.width = w;
        display.height = h;
    }
    DisplaySettings::Override(display);
    window.size = o.window.empty() ? DisplaySettings::SizeText(display.width, display.height) : o.window;
    window.fullscreen = display.fullscreen;
    window.vsync = display.vsync;
    window.fpsLimit = o.fpsLimit;
    window.screenshot = o.screenshot;
    window.frames = o.frames;
    window.stats = o.stats;
    window.record = o.record;
    window.recordHeader = RecordHeader(o, scene);
    if (headless && !o.screenshot.empty()) {
        std::cerr << "gobble: --screenshot draws in a window; leave out --headless\n";
        return EndEarly(2);
    }
    if (headless && !o.record.empty()) {
        std::cerr << "gobble: --record writes what you do in the window; leave out --headless\n";
        return EndEarly(2);
    }
    if (!headless && !OpenWindow(window)) {
        if (!o.screenshot.empty()) {
            std::cerr << "gobble: --screenshot needs a display (try xvfb-run)\n";
            return EndEarly(1);
        }
        std::cerr << "gobble: no display to open a window on; run with --headless "
                     "(add --autoplay to watch the autopilot play)\n";
        return EndEarly(1);
    }
    Looks::Enable(!headless);  // models and HUD layout for the eye; headless scenes stay as they are
#else
    if (!headless) {
        Log::Warning("this build has no window back end yet; playing headless");
        headless = true;
    }
#endif

    // Every SDK back end of the run, from here to the end.
    std::unique_ptr<Backends> backends = MakeLocalBackends(o, {dataDir, headless});
    backends->Install();

    // The lifecycle signals' home: one object that lives for the whole run.
    GameObject::Create("GameStateManager")->AddComponent<GameStateManager>();
    if (Autopilot::Pilot pilot; o.autoplay && Autopilot::Parse(o.pilot, pilot)) Autopilot::Install(pilot);
    std::optional<SceneReporter> sceneLines;
    if (o.fromStart) {
        sceneLines.emplace();
        if (o.autoplay) MenuPilot::Install({o.matches, o.mode, o.map});
    }
    HeadlessMatches::InstallRankingProbe();
    // Keyboard and gamepad players reach every button too.
    GameObject* focus = GameObject::Create("UiFocus");
    focus->AddComponent<UiFocus>();
    GameObject::DontDestroyOnLoad(focus);
    // Wallet, statistics, hero selector and quests live for the run, as they
    // would from the menu.
    ProgressionServices::CreatePersistent();
    FireServices::Start(o);
    GameServicesContent::CreatePersistent();
    if (o.autoplay) GameServicesAutopilot::Install();
    MatchWatch::Install(o.balance);
    MatchDifficulty::Install();
    MatchReporter reporter(o.seed,
                           o.balance);  // before the ad placement: it counts the ads shown at a match's end
    // The advertising facade and its placement rules live for the whole run,
    // as they would from the start-up scene.
    GameObject::Create("Advertising")->AddComponent<Halvorn::Ads::Advertising>();
    GameObject* placement = GameObject::Create("AdvertisingEventsListener");
    GameObject::DontDestroyOnLoad(placement);
    placement->AddComponent<qendo::AdvertisingEventsListener>();
    SceneManager::LoadSceneImmediate(scene);
    Log::Info("{} {} started in scene {} (seed {})", Application::productName, Application::version, scene,
              o.seed);

#ifdef GOBBLE_HAS_WINDOW
    const auto limit = Delegate<>::Bind<&WindowMatchLimit::OnFrameEnd>(&windowMatchLimit);
    if (!headless && o.matchesGiven) {
        windowMatchLimit = {&reporter, o.matches};
        Engine::Get().endOfFrameHooks.Add(limit);
    }
    const int rc = Application::QuitRequested() ? 0
                   : headless                   ? RunHeadless(o, reporter, *backends)
                                                : RunWindowed(window);
    Engine::Get().endOfFrameHooks.Remove(limit);
#else
    const int rc = Application::QuitRequested() ? 0 : RunHeadless(o, reporter, *backends);
#endif
    reporter.Flush();

    FireServices::Finish();
    // Objects still write on their way out (the ad placement's counter when
    // it is disabled): the store closes after them. A run whose progress did
    // not reach the disk (a full one, say) must not pass for a good one.
    Engine::Get().Shutdown();
    const bool saved = PlayerPrefs::Close();
    if (!saved)
        std::cerr << "gobble: the progress of this run could not be saved to "
                  << (dataDir / PlayerPrefs::kFileName).string() << " (see the log)\n";
    backends.reset();
    Log::Close();
    const int code = Application::QuitRequested().value_or(rc);
    return saved || code != 0 ? code : 1;
}
