# The README's commands: `make run` and `make test` (also bench, golden, fuzz, clean).
JOBS       ?= $(shell nproc)
BUILD      := build
ASAN_BUILD := build-asan
CMAKE_ARGS ?=

.PHONY: all deps build run test test-asan bench golden screenshots fuzz clean

all: build

deps:
	@scripts/deps

$(BUILD)/build.ninja: | deps
	cmake -S . -B $(BUILD) -G Ninja $(CMAKE_ARGS)

build: deps $(BUILD)/build.ninja
	cmake --build $(BUILD) -j $(JOBS)

# The main window in examples/, with a simulated controller to upload to; where there is no display,
# the sample drawing goes the whole road on the command line instead.
run: build
	@if [ -n "$$DISPLAY$$WAYLAND_DISPLAY" ]; then \
	    scripts/run-windows $(BUILD)/src/app/dxfcut examples; \
	else \
	    echo "No display here: converting the sample drawing on the command line instead."; \
	    cd examples && ../$(BUILD)/src/app/dxfcut convert bracket.dxf; \
	fi

test: build
	cd $(BUILD) && ctest --output-on-failure -j $(JOBS)
	$(MAKE) test-asan

# The logic and its tests once more, under AddressSanitizer and UndefinedBehaviorSanitizer.
test-asan: deps
	cmake -S . -B $(ASAN_BUILD) -G Ninja -DDXFCUT_WITH_QT=OFF -DDXFCUT_BENCH=OFF -DDXFCUT_SANITIZE=ON \
	    -DCMAKE_BUILD_TYPE=Debug
	cmake --build $(ASAN_BUILD) -j $(JOBS)
	cd $(ASAN_BUILD) && ctest --output-on-failure -j $(JOBS)

bench: build
	@for b in $(BUILD)/bench/dxfcut_*_bench; do echo "== $$b"; $$b; done

# Rewrites the expected files of the whole-road tests from the program's present output; review the diff.
golden: build
	tests/golden/update $(BUILD)/src/app/dxfcut

# The pictures of the windows in the README, rendered from the sample drawing.
screenshots: build
	QT_QPA_PLATFORM=offscreen $(BUILD)/tests/app/dxfcut_screenshots examples docs

# The fuzzers under libFuzzer with AddressSanitizer and UndefinedBehaviorSanitizer, each for FUZZ_SECONDS;
# new inputs stay in fuzz/corpus/NAME/. The real drawings of other programs are not used as seeds here, so
# that no slice of them lands in the project's corpus; the replay in `make test` reads them where they are.
FUZZ_BUILD   := build-fuzz
FUZZ_SECONDS ?= 120
FUZZERS      := dxf_reader settings_file plan_record number_text
FUZZ_FLAGS   := -fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer

fuzz:
	@scripts/deps fuzz
	cmake -S . -B $(FUZZ_BUILD) -G Ninja -DDXFCUT_WITH_QT=OFF -DDXFCUT_BENCH=OFF -DDXFCUT_FUZZ=ON \
	    -DCMAKE_CXX_COMPILER=clang++-14 -DCMAKE_CXX_FLAGS="$(FUZZ_FLAGS)" \
	    -DCMAKE_EXE_LINKER_FLAGS="-fsanitize=address,undefined"
	cmake --build $(FUZZ_BUILD) -j $(JOBS) --target dxfcut_fuzzers
	@for fuzzer in $(FUZZERS); do \
	    echo "== $$fuzzer for $(FUZZ_SECONDS) s"; \
	    $(FUZZ_BUILD)/fuzz/$$fuzzer -max_total_time=$(FUZZ_SECONDS) -max_len=65536 \
	        -artifact_prefix=$(FUZZ_BUILD)/$$fuzzer- fuzz/corpus/$$fuzzer || exit 1; \
	done

clean:
	rm -rf $(BUILD) $(ASAN_BUILD) $(FUZZ_BUILD)
