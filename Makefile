# The README's commands: `make run` and `make test` (also package, bench, golden, fuzz, clean).
JOBS          ?= $(shell nproc)
BUILD         := build
ASAN_BUILD    := build-asan
RELEASE_BUILD := build-release
BENCH_BUILD   := build-bench
RUN_FOLDER    := $(BUILD)/run
CMAKE_ARGS    ?=
# Warnings are errors in the project's own builds; a user's or packager's build only shows them.
CHECKS        := -DDXFCUT_WERROR=ON

.PHONY: all deps build run-folder run test test-asan package bench golden screenshots fuzz clean

all: build

deps:
	@scripts/deps

# Configured anew when this file changes, so that a build folder from before takes the new flags. The
# benchmarks time Release code and have a build folder of their own (`make bench`).
$(BUILD)/build.ninja: Makefile | deps
	cmake -S . -B $(BUILD) -G Ninja -DDXFCUT_BENCH=OFF $(CHECKS) $(CMAKE_ARGS)

build: deps $(BUILD)/build.ninja
	cmake --build $(BUILD) -j $(JOBS)

# A working copy of examples/ in $(BUILD)/run, so that what a run writes (the five files, DATACAD.TXT,
# dxfcut.ini) leaves the checkout as committed. A file changed in the copy is kept; a newer one in
# examples/ replaces it.
run-folder:
	mkdir -p $(RUN_FOLDER)
	cp -ru examples/. $(RUN_FOLDER)/

# The main window in the working copy, with a simulated controller to upload to; where there is no display,
# the sample drawing goes the whole road on the command line instead.
run: build run-folder
	@if [ -n "$$DISPLAY$$WAYLAND_DISPLAY" ]; then \
	    scripts/run-windows $(BUILD)/src/app/dxfcut $(RUN_FOLDER); \
	else \
	    echo "No display here: converting the sample drawing on the command line instead."; \
	    cd $(RUN_FOLDER) && $(abspath $(BUILD))/src/app/dxfcut convert bracket.dxf; \
	fi

test: deps
	scripts/check-format
	$(MAKE) build
	cd $(BUILD) && ctest --output-on-failure -j $(JOBS)
	$(MAKE) test-asan
	$(MAKE) package
	scripts/check-package $(RELEASE_BUILD)/dxfcut_*.deb

# The logic and its tests once more, under AddressSanitizer and UndefinedBehaviorSanitizer.
test-asan: deps
	cmake -S . -B $(ASAN_BUILD) -G Ninja -DDXFCUT_WITH_QT=OFF -DDXFCUT_BENCH=OFF -DDXFCUT_SANITIZE=ON \
	    -DCMAKE_BUILD_TYPE=Debug $(CHECKS)
	cmake --build $(ASAN_BUILD) -j $(JOBS)
	cd $(ASAN_BUILD) && ctest --output-on-failure -j $(JOBS)

# The program in the Release configuration, linked with link-time optimisation so that two libraries that
# define one type differently fail the link, and its Debian package in $(RELEASE_BUILD)/.
package: deps
	cmake -S . -B $(RELEASE_BUILD) -G Ninja -DCMAKE_BUILD_TYPE=Release -DDXFCUT_BENCH=OFF -DDXFCUT_ODR_CHECK=ON \
	    $(CHECKS)
	cmake --build $(RELEASE_BUILD) -j $(JOBS) --target dxfcut
	rm -f $(RELEASE_BUILD)/dxfcut_*.deb
	cd $(RELEASE_BUILD) && cpack -G DEB

bench: deps
	cmake -S . -B $(BENCH_BUILD) -G Ninja -DCMAKE_BUILD_TYPE=Release -DDXFCUT_BENCH=ON $(CHECKS)
	cmake --build $(BENCH_BUILD) -j $(JOBS)
	@for b in $(BENCH_BUILD)/bench/dxfcut_*_bench; do echo "== $$b"; $$b; done

# Rewrites the expected files of the whole-road tests from the program's present output; review the diff.
golden: build
	tests/golden/update $(BUILD)/src/app/dxfcut

# The pictures of the windows in the README, rendered from the sample drawing in a fresh copy of examples/
# (the read writes its files beside the drawing).
screenshots: build
	rm -rf $(BUILD)/screenshots-folder
	cp -r examples $(BUILD)/screenshots-folder
	QT_QPA_PLATFORM=offscreen $(BUILD)/tests/app/dxfcut_screenshots $(BUILD)/screenshots-folder docs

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
	    -DCMAKE_CXX_COMPILER=clang++-14 -DCMAKE_CXX_FLAGS="$(FUZZ_FLAGS)" $(CHECKS) \
	    -DCMAKE_EXE_LINKER_FLAGS="-fsanitize=address,undefined"
	cmake --build $(FUZZ_BUILD) -j $(JOBS) --target dxfcut_fuzzers
	@for fuzzer in $(FUZZERS); do \
	    echo "== $$fuzzer for $(FUZZ_SECONDS) s"; \
	    $(FUZZ_BUILD)/fuzz/$$fuzzer -max_total_time=$(FUZZ_SECONDS) -max_len=65536 \
	        -artifact_prefix=$(FUZZ_BUILD)/$$fuzzer- fuzz/corpus/$$fuzzer || exit 1; \
	done

clean:
	rm -rf $(BUILD) $(ASAN_BUILD) $(RELEASE_BUILD) $(FUZZ_BUILD)
