# make run   builds gasort and gasort-lab and starts gasort (installs missing Debian packages first)
# make test  builds the program, gasort-lab, their tests and the benchmarks, and runs every test
#            headless (the browser, arm64 and sanitizer tests have targets of their own below)
# Each build folder is a configure preset of CMakePresets.json; BUILD names another folder for
# the default one (CI builds in build-ci with its own preset).
BUILD ?= build
PRESET ?= $(if $(filter build-ci,$(BUILD)),ci,default)
WERROR ?= OFF
JOBS ?= $(shell nproc)
# cmake --preset P -B FOLDER -D...: a preset's folder and settings, with warnings as errors when
# asked.
configure_preset = cmake --preset $(1) -B $(2) -DGASORT_WERROR=$(WERROR) >/dev/null

.PHONY: deps configure build run test test-sanitize test-arm64 test-wasm wasm-configure bench clean format-check package rank-tables \
  package-check install-check web web-run test-web bench-web bench-replay docs

deps:
	@scripts/install-deps.sh

configure: deps
	@$(call configure_preset,$(PRESET),$(BUILD))

build: configure
	@cmake --build $(BUILD) -j $(JOBS)

run: configure
	@cmake --build $(BUILD) -j $(JOBS) --target gasort gasort-lab
	$(BUILD)/gasort

test: build
	cd $(BUILD) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $(JOBS)

# The core, gasort-lab and their tests under AddressSanitizer and UndefinedBehaviorSanitizer;
# the lab without charts, as cross and WebAssembly builds have it (Qt is not instrumented).
FUZZ_ACTIONS ?= 20000
INPUT_FUZZ ?= 20000
test-sanitize: deps
	@$(call configure_preset,sanitize,build-sanitize)
	@cmake --build build-sanitize -j $(JOBS)
	cd build-sanitize && GASORT_FUZZ_ACTIONS=$(FUZZ_ACTIONS) GASORT_INPUT_FUZZ=$(INPUT_FUZZ) \
	  GASORT_X87_SAMPLES=20000 GASORT_X87_SPAN=20 ctest --output-on-failure -j $(JOBS)

# gacore, its tests and gasort-lab cross-built for arm64 and run under qemu; the examples replay
# through the lab exactly as on x86-64.
test-arm64:
	@scripts/install-deps.sh --arm64
	@$(call configure_preset,arm64,build-arm64)
	@cmake --build build-arm64 -j $(JOBS)
	cd build-arm64 && ctest --output-on-failure -j $(JOBS)
	scripts/replay-examples.sh qemu-aarch64-static -L /usr/aarch64-linux-gnu build-arm64/gasort-lab

# gacore and the lab built for WebAssembly with emscripten and run under node: the core and lab
# tests (those of system faults node cannot cause skip) and the examples replayed through the
# lab's run. The page is built in the same folder (make web).
WEB_BUILD ?= build-web
WASM_ENV = NODE_PATH=/usr/share/nodejs
NODE = node --no-experimental-fetch
wasm-configure:
	@$(WASM_ENV) $(call configure_preset,wasm,$(WEB_BUILD))

test-wasm:
	@scripts/install-deps.sh --wasm
	@$(MAKE) --no-print-directory wasm-configure
	@$(WASM_ENV) cmake --build $(WEB_BUILD) -j $(JOBS) --target gacore_tests galab_tests gasort-lab
	cd $(WEB_BUILD)/tests && $(NODE) gacore_tests.js --gtest_brief=1
	cd $(WEB_BUILD)/tests && $(NODE) galab_tests.js --gtest_brief=1
	scripts/replay-examples.sh $(NODE) $(WEB_BUILD)/gasort-lab.js

bench: deps
	@$(call configure_preset,release,build-release)
	@cmake --build build-release -j $(JOBS) --target gasort_bench
	build-release/bench/gasort_bench

# Regenerates the rank draw's tables from the x87 arithmetic (x86-64 only).
rank-tables: configure
	@cmake --build $(BUILD) -j $(JOBS) --target generate_rank_tables
	$(BUILD)/tools/generate_rank_tables src/evolution/generated/rank_table_data.cpp

clean:
	rm -rf $(BUILD) build-ci build-release build-sanitize build-arm64 $(WEB_BUILD)

# The browser version: a static site in $(WEB_BUILD)/site, built with Debian's emscripten in
# the WebAssembly folder. Its optimizer needs Debian's node modules; Debian's python3 has the
# font tools.
WEB_PORT ?= 8000
web:
	@scripts/install-deps.sh --web
	@$(MAKE) --no-print-directory wasm-configure
	@$(WASM_ENV) cmake --build $(WEB_BUILD) -j $(JOBS) --target web_site

# Serves the site on this machine only, with its compressed copies.
web-run: web
	@echo "gasort in the browser: http://127.0.0.1:$(WEB_PORT)/ (Ctrl+C stops)"
	@/usr/bin/python3 src/web/tools/serve_site.py $(WEB_BUILD)/site --port $(WEB_PORT)

# The browser version beside the native core in one run: the roulette run's CPU time, the
# first paint and the bytes a first visit transfers, in the browser's window (where the window
# is scaled and the strip drawn at a fractional ratio) and at the window's designed size; then
# the first visit over a slow network. BESIDE=DIR loads another build of the site alternately
# with this one throughout.
bench-web: web
	@$(call configure_preset,release,build-release)
	@cmake --build build-release -j $(JOBS) --target gasort_bench
	/usr/bin/python3 bench/web_speed.py $(WEB_BUILD)/site build-release/bench/gasort_bench \
	  $(if $(BESIDE),--beside $(BESIDE))
	/usr/bin/python3 bench/web_speed.py $(WEB_BUILD)/site build-release/bench/gasort_bench \
	  $(if $(BESIDE),--beside $(BESIDE)) --viewport 800x438
	/usr/bin/python3 bench/web_load.py $(WEB_BUILD)/site $(BESIDE)

# A shared session's link replayed in the page beside gasort-lab run of the same script, and
# the record's chart redrawn in the page after a 99-cycle run, in one run.
bench-replay: web configure
	@cmake --build $(BUILD) -j $(JOBS) --target gasort-lab
	/usr/bin/python3 bench/web_replay.py $(WEB_BUILD)/site $(BUILD)/gasort-lab

# The site in headless Chromium, driven through the page, against the native gasort-lab; the
# tests load axe-core (from npm, into tests/web/node_modules) into the page.
AXE = tests/web/node_modules/axe-core/axe.min.js
$(AXE): tests/web/package-lock.json
	cd tests/web && npm ci --no-audit --no-fund --loglevel=error
	@touch $@

test-web: web configure $(AXE)
	@cmake --build $(BUILD) -j $(JOBS) --target gasort-lab
	/usr/bin/python3 -m pytest -p no:cacheprovider tests/web --site $(WEB_BUILD)/site \
	  --lab $(BUILD)/gasort-lab

# Every picture and table in docs/ made again from the script beside it, named under each
# picture in the README: the window under a virtual X server, the page in headless Chromium,
# the charts and the sweep's summary through gasort-lab (the sweep takes the longest); and the
# README's table of the controls from the control table.
docs: web configure
	@cmake --build $(BUILD) -j $(JOBS) --target gasort-lab window_shot
	docs/controls.sh $(BUILD)/gasort-lab
	docs/window.sh $(BUILD)/tools/window_shot/window_shot
	/usr/bin/python3 docs/web.py $(WEB_BUILD)/site $(BUILD)/gasort-lab
	docs/chart.sh $(BUILD)/gasort-lab
	docs/sweep.sh $(BUILD)/gasort-lab

# The formatting rule of .clang-format holds for every source file.
format-check: deps
	@git ls-files 'src/*.cpp' 'src/*.h' 'tests/*.cpp' 'tests/*.h' 'bench/*.cpp' 'bench/*.h' \
	  'packaging/*.cpp' 'tools/*.cpp' 'tools/*.h' | xargs clang-format --dry-run --Werror

# The Debian package of gasort and gasort-lab (build/gasort_<version>_<arch>.deb).
package: build
	@scripts/install-deps.sh --packaging
	@cmake --build $(BUILD) -j $(JOBS) --target package

# Lintian, the validators, the manual pages and the unpacked programs; then the package built
# again from a clone of the same commit in another folder, which must give the same bytes.
package-check: package
	packaging/check-package.sh $(BUILD)/gasort_*.deb
	packaging/check-reproducible.sh $(BUILD) $(JOBS)

# Installs the package with apt-get, smoke-tests it and removes it again.
install-check: package
	@cmake --build $(BUILD) -j $(JOBS) --target find_icon
	packaging/check-install.sh $(BUILD)/gasort_*.deb $(BUILD)/packaging/find_icon
