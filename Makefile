# Gobble Arena: the two commands of the quick start, and a few more.
BUILD ?= build
JOBS  ?= $(shell nproc)
CMAKE_FLAGS ?=

.PHONY: deps build play test test-asan test-tsan fuzz durability bench format clean

deps:
	@scripts/install-deps

$(BUILD)/build.ninja: | deps
	@cmake -S . -B $(BUILD) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo $(CMAKE_FLAGS) >/dev/null

build: deps $(BUILD)/build.ninja
	@cmake --build $(BUILD) -j $(JOBS)

play: build
	@$(BUILD)/gobble $(ARGS)

test: build
	@ctest --test-dir $(BUILD) --output-on-failure -j $(JOBS) $(CTEST_ARGS)

# ASan+UBSan over every test; leaks inside third-party libraries (and only
# those) are suppressed by the reviewed list in tests/sanitizers/lsan.supp.
test-asan:
	@LSAN_OPTIONS=suppressions=$(CURDIR)/tests/sanitizers/lsan.supp:print_suppressions=0 \
	  $(MAKE) --no-print-directory test BUILD=build-asan CMAKE_FLAGS=-DGOBBLE_SANITIZE=address

# TSan over the programs whose tests are labelled threads: only those are built.
TSAN_PROGRAMS ?= $(sort $(foreach d,$(shell find tests -type d -name '*threads*'),test_$(subst /,_,$(patsubst tests/%,%,$(d)))))
test-tsan: deps
	@cmake -S . -B build-tsan -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DGOBBLE_SANITIZE=thread $(CMAKE_FLAGS) >/dev/null
	@cmake --build build-tsan -j $(JOBS) --target $(TSAN_PROGRAMS)
	@ctest --test-dir build-tsan --output-on-failure -j $(JOBS) -L threads

# Every parser under libFuzzer (clang), FUZZ_SECONDS each over its seed corpus.
FUZZ_SECONDS ?= 60
fuzz: deps
	@CC=clang CXX=clang++ cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DGOBBLE_FUZZ=ON $(CMAKE_FLAGS) >/dev/null
	@cmake --build build-fuzz -j $(JOBS) --target fuzz_all
	@tests/fuzz/run-all build-fuzz $(FUZZ_SECONDS)

# Kill -9 at random moments, then check the store and the progress: TRIALS times.
TRIALS ?= 20
durability: build
	@tools/durability $(TRIALS) --build $(BUILD)

bench: build
	@for b in $(BUILD)/bench_*; do echo "== $$b"; $$b; done

format:
	@clang-format -i $$(git ls-files '*.h' '*.cpp')

clean:
	@rm -rf build build-asan build-tsan build-fuzz
