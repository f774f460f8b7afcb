// Loading a scene again in the same process: the second time costs no more
// memory than the first, so nothing of the first stays behind.
#include <gtest/gtest.h>
#include <malloc.h>

#include <nlohmann/json.hpp>
#include <random>

#include "app/StartupSteps.h"
#include "app/autoplay/Autopilot.h"
#include "app/content/Content.h"
#include "app/content/MapScene.h"
#include "framework/fire/SettingsAssets.h"
#include "game/GameState.h"
#include "game/GameStateManager.h"
#include "match/Countdown_timer.h"
#include "match/name.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Random.h"
#include "platform/engine/SceneManager.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/system/Log.h"
#include "support/CrowdedMap.h"

using namespace platform;

namespace {
// Big enough that what one load leaves behind shows against what caches keep.
constexpr int kProps = 6000, kBots = 60;

// Big blocks (a stress map's records, the grid's entries) are mapped apart
// from the heap's arena, and only while malloc's threshold is below them: a
// block freed raises it, and the next load's come from the arena instead.
// Counting both keeps a load that gave its room back from looking dearer.
std::size_t HeapInUse() {
    const auto m = mallinfo2();
    return m.uordblks + m.hblkhd;
}

// One match's worth of a load: the scene, past its countdown, a few seconds in.
void Play(const char* scene) {
    Engine::Get().Shutdown();
    PlayerPrefs::UseMemoryOnly();
    name::LastColorID = 0;
    Countdown_timer::pause = false;
    Random::InitState(3);
    GameState::setCurrentMode(GameMode::normal);
    GameObject::Create("GameStateManager")->AddComponent<GameStateManager>();
    Autopilot::Install();
    SceneManager::LoadSceneImmediate(scene);
    for (int i = 0; i < 8 * 60; ++i) Engine::Get().Frame(1.0f / 60.0f);
}
}  // namespace

TEST(SceneReload, ASecondLoadKeepsNothingOfTheFirst) {
    Log::SetEchoLevel(Log::Level::Error);
    PlayerPrefs::UseMemoryOnly();
    Halvorn::Fire::SettingsAssets::LoadAll();
    RegisterContent();
    RunStartupSteps();
    const nlohmann::json map = CrowdedMap("Reload", kProps, kBots);
    SceneManager::Register("Reload", 91, [map] { BuildMapFrom(map); });
    const std::size_t before = HeapInUse();
    Play("Reload");
    const std::size_t first = HeapInUse() - before;
    Play("Reload");
    const std::size_t second = HeapInUse() - before;
    Play("Reload");
    const std::size_t third = HeapInUse() - before;
    // Caches that keep their room for the next load (pools, lists) may grow a little, once.
    EXPECT_LE(second, first + first / 20) << "kB in use: " << first / 1024 << " then " << second / 1024;
    EXPECT_LE(third, second + second / 100) << "kB in use: " << second / 1024 << " then " << third / 1024;
    Engine::Get().Shutdown();
}
