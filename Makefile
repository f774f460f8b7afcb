# Gobble Arena: the two commands of the quick start, and a few more. The
# build folders and their settings are CMakePresets.json's: dev (build/),
# release, asan and tsan (build-<preset>/).
JOBS  ?= $(shell nproc)
CMAKE_FLAGS ?=

.PHONY: deps configure build play test web play-web test-web asan test-asan test-tsan fuzz fuzz-long soak durability release package bench format clean

deps:
	@scripts/install-deps

build/build.ninja: | deps
	@cmake --preset dev $(CMAKE_FLAGS) >/dev/null

build-%/build.ninja: | deps
	@cmake --preset $* $(CMAKE_FLAGS) >/dev/null

configure: build/build.ninja

build: build/build.ninja
	@cmake --build --preset dev -j $(JOBS)

# Only what the game needs: no test program is built first.
play: build/build.ninja
	@cmake --build --preset dev -j $(JOBS) --target gobble
	@build/gobble $(ARGS)

# With emcc there, the suite plays the browser build too (tests/web).
test: build $(if $(shell command -v emcc),web)
	@ctest --preset dev -j $(JOBS) $(CTEST_ARGS)

# The browser build (docs/WEB.md): Emscripten into build-web/, served on
# 127.0.0.1 by play-web; test-web plays it in headless Chromium.
WEB_ENV := NODE_PATH=/usr/share/nodejs
build-web/build.ninja: web/sqlite-source web/sdl2-source | deps
	@web/sqlite-source build-web/deps/sqlite
	@JOBS=$(JOBS) web/sdl2-source build-web/deps
	@$(WEB_ENV) emcmake cmake -S . -B build-web -G Ninja -DCMAKE_BUILD_TYPE=Release \
	    -DGOBBLE_WEB_SQLITE_DIR=$(CURDIR)/build-web/deps/sqlite -DGOBBLE_WEB_SDL_DIR=$(CURDIR)/build-web/deps >/dev/null

web: build-web/build.ninja
	@$(WEB_ENV) cmake --build build-web -j $(JOBS)

WEB_PORT ?= 8080
play-web: web
	@web/serve.py build-web --port $(WEB_PORT)

test-web: web
	@cmake --build --preset dev -j $(JOBS) --target gobble
	@tests/web/browser_test.py build-web build/gobble

# ASan+UBSan over the whole suite, built with clang: the same build holds the
# libFuzzer programs (make fuzz), so CI compiles the game under sanitizers
# once for both.
asan: build-asan/build.ninja
	@cmake --build --preset asan -j $(JOBS)

test-asan: asan
	@ctest --preset asan -j $(JOBS) $(CTEST_ARGS)

# The threaded parts (SDK workers, the main-thread queue, game services): only
# their test programs (the folders named threads) are built and run.
TSAN_TARGETS := $(shell find tests -type d -name threads | sort | sed 's|^tests/|test_|; s|/|_|g')
test-tsan: build-tsan/build.ninja
	@cmake --build --preset tsan -j $(JOBS) --target $(TSAN_TARGETS)
	@ctest --preset tsan -j $(JOBS) -L threads $(CTEST_ARGS)

# Every parser under libFuzzer, FUZZ_SECONDS each over its seed corpus.
FUZZ_SECONDS ?= 60
fuzz: build-asan/build.ninja
	@cmake --build --preset asan -j $(JOBS) --target fuzz_all
	@tests/fuzz/run-all build-asan $(FUZZ_SECONDS)

# The same, deeper: long enough for what a smoke run misses (a crash took
# 133 s to find). The corpus kept in build-asan/fuzz-corpus carries on.
FUZZ_LONG_SECONDS ?= 1200
fuzz-long: build-asan/build.ninja
	@cmake --build --preset asan -j $(JOBS) --target fuzz_all
	@tests/fuzz/run-all build-asan $(FUZZ_LONG_SECONDS)

# MATCHES autopilot matches in one process; prints the memory slope per match.
MATCHES ?= 2500
soak: build/build.ninja
	@cmake --build --preset dev -j $(JOBS) --target gobble bench_soak
	@build/bench_soak $(MATCHES)

# Kill -9 at random moments, then check the store and the progress: TRIALS times.
TRIALS ?= 20
durability: build/build.ninja
	@cmake --build --preset dev -j $(JOBS) --target gobble
	@tools/durability $(TRIALS) --build build

# A packager's build (-O3, warnings stay warnings) and its suite.
release: build-release/build.ninja
	@cmake --build --preset release -j $(JOBS)
	@ctest --preset release -j $(JOBS) $(CTEST_ARGS)

# The .deb: only the game is built for it.
package: build-release/build.ninja
	@cmake --build --preset release -j $(JOBS) --target gobble gobble-config-server packaging_files
	@cpack --preset release

# The benchmarks, the time to the first frame headless, a 1080p window run
# on four cores under xvfb-run (software GL) when it is there and the window's
# start, then one summary table: figure, target, met or not.
BENCH_OUT ?= build/bench-results
bench: build
	@mkdir -p $(BENCH_OUT)
	@echo "== physics"; build/bench_physics_bench --benchmark_counters_tabular=true \
	    --benchmark_out=$(BENCH_OUT)/physics.json --benchmark_out_format=json
	@echo "== match"; build/bench_match_bench --benchmark_counters_tabular=true \
	    --benchmark_out=$(BENCH_OUT)/match.json --benchmark_out_format=json
	@echo "== start, headless"; build/gobble --headless --autoplay --scene City --seconds 0.001 --seed 7 \
	    --verbose > /dev/null 2> $(BENCH_OUT)/start-headless.log || true
	@rm -f $(BENCH_OUT)/window.log $(BENCH_OUT)/start-window.log; if command -v xvfb-run >/dev/null; then \
	    echo "== window 1920x1080, 4 cores"; \
	    LIBGL_ALWAYS_SOFTWARE=1 taskset -c 0-3 xvfb-run -a -s "-screen 0 1920x1080x24" build/gobble --screenshot \
	    $(BENCH_OUT)/window.png --scene City --bots 20 --frames 600 --seed 3 --autoplay --window 1920x1080 \
	    --verbose 2> $(BENCH_OUT)/window.log || true; \
	    echo "== start, window"; rm -rf $(BENCH_OUT)/start-data; \
	    LIBGL_ALWAYS_SOFTWARE=1 xvfb-run -a -s "-screen 0 1920x1080x24" build/gobble --autoplay --from-start \
	    --mode battle --map Pirate --bots 0 --matches 1 --seed 1 --window 1920x1080 --data-dir \
	    $(BENCH_OUT)/start-data --verbose > /dev/null 2> $(BENCH_OUT)/start-window.log || true; fi
	@tools/bench-summary $(BENCH_OUT)

format:
	@clang-format -i $$(git ls-files '*.h' '*.cpp')

clean:
	@rm -rf build build-release build-asan build-tsan build-web
