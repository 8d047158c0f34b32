# make run   installs what is missing, builds, and runs the main job.
# make test  installs what is missing, builds, and runs the whole test suite.
# make fuzz  builds the fuzz targets with clang in build-fuzz and runs each FUZZ_SECONDS.
BUILD      ?= build
ASAN_BUILD ?= build-asan
FUZZ_BUILD ?= build-fuzz
FUZZ_SECONDS ?= 60
FUZZ_TARGETS ?=
JOBS       ?= $(shell nproc)
CMAKE_ARGS ?=

.PHONY: all deps build run test test-asan fuzz bench dist format clean

all: build

deps:
	@./scripts/install-deps.sh
	@./scripts/install-node-tools.sh

$(BUILD)/Makefile: CMakeLists.txt
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo $(CMAKE_ARGS)

build: deps $(BUILD)/Makefile
	cmake --build $(BUILD) -j$(JOBS) -- --no-print-directory

run: build
	@./scripts/run-main.sh $(BUILD)

# make deps has run: a test whose tool it installs fails instead of skipping when the tool is missing.
test: build
	@ZWP_DEPS_INSTALLED=1 ./scripts/run-tests.sh $(BUILD)

$(ASAN_BUILD)/Makefile: CMakeLists.txt
	cmake -S . -B $(ASAN_BUILD) -DCMAKE_BUILD_TYPE=Debug -DZWP_SANITIZE=ON -DZWP_BENCH=OFF $(CMAKE_ARGS)

test-asan: deps $(ASAN_BUILD)/Makefile
	cmake --build $(ASAN_BUILD) -j$(JOBS) -- --no-print-directory
	@ZWP_DEPS_INSTALLED=1 ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 \
		LSAN_OPTIONS=suppressions=$(CURDIR)/tests/sanitizers/lsan.supp UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
		./scripts/run-tests.sh $(ASAN_BUILD)

$(FUZZ_BUILD)/Makefile: CMakeLists.txt
	CC=clang CXX=clang++ cmake -S . -B $(FUZZ_BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DZWP_FUZZ=ON -DZWP_BENCH=OFF $(CMAKE_ARGS)

# make fuzz FUZZ_SECONDS=600 [FUZZ_TARGETS="project settings"]: each target in turn.
fuzz: deps $(FUZZ_BUILD)/Makefile
	@JOBS=$(JOBS) ./scripts/run-fuzz.sh $(FUZZ_BUILD) $(FUZZ_SECONDS) $(FUZZ_TARGETS)

# The distribution folder $(BUILD)/dist: apps/, data/, setup and remollo.
dist: build
	@./scripts/make-dist.sh $(BUILD)/stage $(BUILD)/dist

bench: build
	@for b in $(BUILD)/bench/*_bench; do [ -x "$$b" ] && "$$b"; done

format:
	@find src tests bench tools -name '*.cpp' -o -name '*.h' | xargs clang-format -i

clean:
	rm -rf $(BUILD) $(ASAN_BUILD) $(FUZZ_BUILD)
