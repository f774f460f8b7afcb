#include "app/GameApp.h"

#include <filesystem>
#include <iostream>
#include <optional>

#include "app/MatchReporter.h"
#include "app/autoplay/Autopilot.h"
#include "app/autoplay/HeadlessMatches.h"
#include "app/content/Content.h"
#include "framework/fire/SettingsAssets.h"
#include "game/GameState.h"
#include "game/GameStateManager.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Random.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/StartupHooks.h"
#include "platform/engine/Time.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/system/Application.h"
#include "platform/system/DataFolderLock.h"
#include "platform/system/Log.h"
#ifdef GOBBLE_HAS_WINDOW
#include "app/looks/Looks.h"
#include "platform/window/sdl/WindowMain.h"
#endif
#include "progression/ProgressReport.h"
#include "progression/ProgressionServices.h"

namespace {
namespace fs = std::filesystem;

constexpr float kHeadlessFrame = 1.0f / 60.0f;
// After a match ends headless, the "player" presses restart this much later.
constexpr double kRestartDelayReal = 2.0;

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

int RunHeadless(const Options& o, MatchReporter& reporter) {
    double restartAt = -1;
    int seen = 0;
    for (;;) {
        Engine::Get().Frame(kHeadlessFrame);
        if (Application::QuitRequested()) break;
        const double now = Time::realtimeSinceStartup();
        if (o.seconds && now >= *o.seconds) break;
        if (reporter.matchesEnded() != seen) {
            seen = reporter.matchesEnded();
            if (seen >= o.matches) break;
            restartAt = now + kRestartDelayReal;
        }
        if (restartAt >= 0 && now >= restartAt) {
            restartAt = -1;
            HeadlessMatches::Restart();
        }
    }
    return 0;
}
}  // namespace

int RunGame(const Options& o) {
    Application::SetPersistentDataPath(o.dataDir);  // empty: the default folder
    const auto dataDir = Application::PersistentDataPath();
    // The match's moments with --verbose; otherwise only what went wrong.
    Log::SetEchoLevel(o.verbose ? Log::Level::Info : Log::Level::Warning);
    // An autopilot run without a data folder of its own is a test or a
    // benchmark: it must not play on from, nor write over, the player's
    // progress, and a seed must give the same run every time.
    const bool memoryOnly = o.autoplay && o.dataDir.empty();
    if (o.printProgress) return PrintProgress(dataDir, memoryOnly);

    std::optional<DataFolderLock> owner;
    if (!memoryOnly) {
        owner.emplace(dataDir);
        if (!owner->owned()) {
            std::cerr << "gobble: " << owner->problem() << "\n";
            return 1;
        }
    }
    Log::Open(dataDir);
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

    Halvorn::Fire::SettingsAssets::LoadAll();
    RegisterContent();
    StartupHooks::RunAll();

    if (!o.mode.empty()) GameState::setCurrentMode(o.mode == "battle" ? GameMode::battle : GameMode::normal);
    if (!o.map.empty())
        for (int m = 0; m <= 3; ++m)
            if (ToString(static_cast<Map>(m)) == o.map) GameState::setCurrentMap(m);
    if (o.bots) ContentOverrides::enemyCount = *o.bots;

    // The autopilot plays matches, not menus, and nobody can press the consent
    // button headless: both start in the chosen map. A window starts at the top.
    const bool startInMap = o.autoplay || o.headless;
    const std::string scene = !o.scene.empty() ? o.scene
                              : startInMap     ? GameState::GetMapName()
                                               : FirstScene();
    if (!SceneManager::Has(scene)) {
        std::cerr << "gobble: unknown scene '" << scene << "'\n";
        return 2;
    }

    bool headless = o.headless;
#ifdef GOBBLE_HAS_WINDOW
    // The window opens before the first scene: layouts read the screen size as they are built.
    WindowOptions window;
    window.size = o.window;
    window.screenshot = o.screenshot;
    window.frames = o.frames;
    window.stats = o.stats;
    if (headless && !o.screenshot.empty()) {
        std::cerr << "gobble: --screenshot draws in a window; leave out --headless\n";
        return 2;
    }
    if (!headless && !OpenWindow(window)) {
        if (!o.screenshot.empty()) {
            std::cerr << "gobble: --screenshot needs a display (try xvfb-run)\n";
            return 1;
        }
        std::cerr << "gobble: no display to open a window on; run with --headless "
                     "(add --autoplay to watch the autopilot play)\n";
        return 1;
    }
    Looks::Enable(!headless);  // models and HUD layout for the eye; headless scenes stay as they are
#else
    if (!headless) {
        Log::Warning("this build has no window back end yet; playing headless");
        headless = true;
    }
#endif

    // The lifecycle signals' home: one object that lives for the whole run.
    GameObject::Create("GameStateManager")->AddComponent<GameStateManager>();
    if (o.autoplay) Autopilot::Install();
    HeadlessMatches::InstallRankingProbe();
    // Wallet, statistics, hero selector and quests live for the run, as they
    // would from the menu.
    ProgressionServices::CreatePersistent();
    MatchReporter reporter(o.seed);
    SceneManager::LoadSceneImmediate(scene);
    Log::Info("{} {} started in scene {} (seed {})", Application::productName, Application::version, scene,
              o.seed);

#ifdef GOBBLE_HAS_WINDOW
    const int rc = Application::QuitRequested() ? 0
                   : headless                   ? RunHeadless(o, reporter)
                                                : RunWindowed(window);
#else
    const int rc = Application::QuitRequested() ? 0 : RunHeadless(o, reporter);
#endif

    PlayerPrefs::Close();
    Engine::Get().Shutdown();
    Log::Close();
    return Application::QuitRequested().value_or(rc);
}
