// Whole matches, headless, one fixed frame at a time, with the heap
// allocations of every frame sorted into event frames and quiet ones: the
// match benchmarks and the test that quiet frames allocate nothing share it.
// It brings CountingAllocator.h: include it in one file of a program.
#pragma once
#include <cstdint>

#include "CountingAllocator.h"
#include "app/StartupSteps.h"
#include "app/autoplay/Autopilot.h"
#include "app/autoplay/HeadlessMatches.h"
#include "app/content/Content.h"
#include "app/content/GameSettingsAssets.h"
#include "framework/fire/SettingsAssets.h"
#include "game/GameState.h"
#include "game/GameStateManager.h"
#include "match/Countdown_timer.h"
#include "match/LeaderBoardController.h"
#include "match/MatchEvents.h"
#include "match/name.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Random.h"
#include "platform/engine/Time.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/system/Log.h"

struct MatchHarness {
    static constexpr float kFrame = 1.0f / 60.0f;

    MatchHarness() {
        platform::Log::SetEchoLevel(platform::Log::Level::Error);
        platform::PlayerPrefs::UseMemoryOnly();
        RegisterGameSettingsAssets();
        Halvorn::Fire::SettingsAssets::LoadAll();
        RegisterContent();
        RunStartupSteps();
        HeadlessMatches::InstallRankingProbe();
        MatchEvents::matchEnded.Add(platform::Delegate<const MatchResult&>::Bind<&MatchHarness::OnEnd>(this));
        LeaderBoardController::OnScore.Add(platform::Delegate<>::Bind<&MatchHarness::OnGain>(this));
    }
    ~MatchHarness() {
        MatchEvents::matchEnded.Remove(
            platform::Delegate<const MatchResult&>::Bind<&MatchHarness::OnEnd>(this));
        LeaderBoardController::OnScore.Remove(platform::Delegate<>::Bind<&MatchHarness::OnGain>(this));
    }
    MatchHarness(const MatchHarness&) = delete;
    MatchHarness& operator=(const MatchHarness&) = delete;

    void OnEnd(const MatchResult& r) {
        ended = true;
        score = r.score;
    }
    void OnGain() { ++gains; }

    // Every match as the first of a fresh install, so that runs compare:
    // "TimesPlayedDino" and the label colours carry over between matches.
    // The scene is the caller's to load.
    void Begin(std::uint64_t seed, bool autopilot = true) {
        platform::Engine::Get().Shutdown();
        platform::PlayerPrefs::UseMemoryOnly();
        name::LastColorID = 0;
        // The countdown's flag outlives a match: left set, the next match's
        // countdown frames (and its bots' creation) would count as play.
        Countdown_timer::pause = false;
        platform::Random::InitState(seed);
        GameState::setCurrentMode(GameMode::normal);
        platform::GameObject::Create("GameStateManager")->AddComponent<GameStateManager>();
        if (autopilot) Autopilot::Install();
        ended = false;
    }

    // One frame; whether it was quiet: in play all through (the frame of "GO",
    // with its sound and the clock starting, is an event), and no character ate (scored
    // or grabbed a prop: the prop's tag changes), spawned or was spawned, no
    // prop came back (tagged again), and, when logIsEvent is set, nothing was
    // logged (the match reports its events there).
    bool Frame() {
        const long long allocs = gAllocations.load(std::memory_order_relaxed);
        const long long gainsBefore = gains;
        const std::size_t objects = platform::Engine::Get().objects().size();
        const std::uint64_t tags = platform::GameObject::tagChanges();
        const bool inPlayBefore = Countdown_timer::pause;
        if (logIsEvent) platform::Log::ClearRecent();
        platform::Engine::Get().Frame(kFrame);
        lastAllocs = gAllocations.load(std::memory_order_relaxed) - allocs;
        ++frames;
        totalAllocs += lastAllocs;
        const bool quiet = gains == gainsBefore && objects == platform::Engine::Get().objects().size() &&
                           tags == platform::GameObject::tagChanges() && inPlayBefore &&
                           Countdown_timer::pause && platform::Time::frameCount() > 60 &&
                           (!logIsEvent || platform::Log::RecentLines().empty());
        if (quiet) {
            ++quietFrames;
            quietAllocs += lastAllocs;
        }
        return quiet;
    }

    void ResetCounts() { frames = totalAllocs = quietFrames = quietAllocs = 0; }

    bool logIsEvent = false;
    bool ended = false;
    int score = 0;
    long long gains = 0, lastAllocs = 0;
    long long frames = 0, totalAllocs = 0, quietFrames = 0, quietAllocs = 0;
};
