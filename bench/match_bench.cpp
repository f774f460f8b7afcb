// Whole matches, headless, against real time.
//
//   ClassicMatch  one classic match at the default content (City, 12 bots, the
//                 autopilot playing, the first match of a fresh install), from
//                 the scene load to the match end, in fixed 1/60 s frames.
//                 x_realtime: simulated real seconds per second of CPU time;
//                 sim_s: how long the matches lasted (kills buy time).
//   StressScene   a generated map with 200 bots and 20 000 props (the maps'
//                 density, spread over a larger square), 20 simulated seconds
//                 of play after the countdown; peak_rss_mb is the process's
//                 peak resident memory once it has run, reload_peak_ratio
//                 that peak over the peak after its first load (of two).
//   HugeScene     the same at 1 000 bots and 100 000 props: what the step and
//                 the bots' sensing cost where nothing fits in the caches.
//   StressScaling the same at 50 and 100 bots (20 000 props) and at 5 000
//                 and 10 000 props (200 bots), one run each, so that the
//                 growth of the cost with bots and with props shows.
//
// Heap allocations are counted by replacing operator new: allocs_per_frame
// over the whole run, and steady_allocs_per_frame over frames in which no
// character ate (scored or grabbed a prop), spawned or was spawned, and no
// prop came back (the frames in which nothing happens
// must not allocate; an event such as a smoke puff or a pop-up may).
//
//   build-match/bench_match_bench --benchmark_counters_tabular=true
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <cmath>
#include <nlohmann/json.hpp>
#include <random>
#include <string>

#include "app/content/MapScene.h"
#include "platform/engine/SceneManager.h"
// Replacing the global allocator is what counts allocations.
#include "../tests/support/CrowdedMap.h"
#include "../tests/support/MatchHarness.h"

using namespace platform;

namespace {
using Game = MatchHarness;
constexpr float kFrame = MatchHarness::kFrame;

Game& TheGame() {
    static Game game;
    return game;
}

void Report(benchmark::State& state, const Game& g, double simulated) {
    state.counters["x_realtime"] = benchmark::Counter(simulated, benchmark::Counter::kIsRate);
    state.counters["sim_s"] = benchmark::Counter(simulated, benchmark::Counter::kAvgIterations);
    state.counters["allocs_per_frame"] = static_cast<double>(g.totalAllocs) / static_cast<double>(g.frames);
    state.counters["steady_allocs_per_frame"] =
        g.quietFrames ? static_cast<double>(g.quietAllocs) / static_cast<double>(g.quietFrames) : 0.0;
    state.counters["quiet_frames_pct"] =
        100.0 * static_cast<double>(g.quietFrames) / static_cast<double>(g.frames);
}

void ClassicMatch(benchmark::State& state) {
    Game& g = TheGame();
    g.ResetCounts();
    double simulated = 0;
    std::uint64_t seed = 1;
    for (auto _ : state) {
        state.PauseTiming();
        g.Begin(seed++);
        SceneManager::LoadSceneImmediate("City");
        state.ResumeTiming();
        const long long start = g.frames;
        while (!g.ended) g.Frame();
        simulated += static_cast<double>(g.frames - start) * kFrame;
        benchmark::DoNotOptimize(g.score);
    }
    state.counters["score"] = g.score;
    Report(state, g, simulated);
}
BENCHMARK(ClassicMatch)->Unit(benchmark::kMillisecond)->Iterations(5);

double PeakRssMb() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024.0;  // Linux: kilobytes
}

nlohmann::json StressMap(int props, int bots) { return CrowdedMap("Stress", props, bots); }

// Arguments: bots, props.
void RunStress(benchmark::State& state) {
    const int bots = static_cast<int>(state.range(0));
    const int props = static_cast<int>(state.range(1));
    Game& g = TheGame();
    g.ResetCounts();
    const std::string scene = "Stress" + std::to_string(bots) + "x" + std::to_string(props);
    if (!SceneManager::Has(scene)) {
        const nlohmann::json map = StressMap(props, bots);
        SceneManager::Register(scene, 90, [map] { BuildMapFrom(map); });
    }
    ContentOverrides::enemyCount = bots;
    double simulated = 0;
    double firstPeak = 0;
    for (auto _ : state) {
        state.PauseTiming();
        g.Begin(3);
        SceneManager::LoadSceneImmediate(scene);
        while (!Countdown_timer::pause) g.Frame();  // the countdown is not the point here
        state.ResumeTiming();
        const long long start = g.frames;
        for (int i = 0; i < 20 * 60 && !g.ended; ++i) g.Frame();
        simulated += static_cast<double>(g.frames - start) * kFrame;
        if (firstPeak == 0) firstPeak = PeakRssMb();
    }
    ContentOverrides::enemyCount.reset();
    Report(state, g, simulated);
    state.counters["bots"] = bots;
    state.counters["props"] = props;
    state.counters["peak_rss_mb"] = PeakRssMb();
    // The same scene loaded again must cost no more than the first time.
    state.counters["reload_peak_ratio"] = PeakRssMb() / firstPeak;
}

void StressScene(benchmark::State& state) { RunStress(state); }
BENCHMARK(StressScene)->Args({200, 20000})->Unit(benchmark::kMillisecond)->Iterations(2);

void HugeScene(benchmark::State& state) { RunStress(state); }
BENCHMARK(HugeScene)->Args({1000, 100000})->Unit(benchmark::kMillisecond)->Iterations(1);

void StressScaling(benchmark::State& state) { RunStress(state); }
BENCHMARK(StressScaling)
    ->Args({50, 20000})
    ->Args({100, 20000})
    ->Args({200, 5000})
    ->Args({200, 10000})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);
}  // namespace

BENCHMARK_MAIN();
