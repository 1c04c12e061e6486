# make run   builds gasort and gasort-lab and starts gasort (installs missing Debian packages first)
# make test  builds everything and runs every test headless
BUILD ?= build
BUILD_TYPE ?= RelWithDebInfo
WERROR ?= OFF
JOBS ?= $(shell nproc)

.PHONY: deps configure build run test test-sanitize test-arm64 test-wasm bench clean format-check package rank-tables \
  package-check install-check web web-run test-web bench-web bench-deap

deps:
	@scripts/install-deps.sh

configure: deps
	@cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=$(BUILD_TYPE) -DGASORT_WERROR=$(WERROR) >/dev/null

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
	@cmake -S . -B build-sanitize -DCMAKE_BUILD_TYPE=Debug -DGASORT_SANITIZE=ON \
	  -DGASORT_APP=OFF -DGASORT_LAB_CHARTS=OFF -DGASORT_BENCH=OFF -DGASORT_WERROR=$(WERROR) \
	  >/dev/null
	@cmake --build build-sanitize -j $(JOBS)
	cd build-sanitize && GASORT_FUZZ_ACTIONS=$(FUZZ_ACTIONS) GASORT_INPUT_FUZZ=$(INPUT_FUZZ) \
	  GASORT_X87_SAMPLES=20000 GASORT_X87_SPAN=20 ctest --output-on-failure -j $(JOBS)

# gacore, its tests and gasort-lab cross-built for arm64 and run under qemu; the examples replay
# through the lab exactly as on x86-64.
test-arm64:
	@scripts/install-deps.sh --arm64
	@cmake -S . -B build-arm64 -DCMAKE_TOOLCHAIN_FILE=cmake/aarch64-linux-gnu.cmake \
	  -DCMAKE_BUILD_TYPE=RelWithDebInfo -DGASORT_APP=OFF -DGASORT_BENCH=OFF \
	  -DGASORT_WERROR=$(WERROR) >/dev/null
	@cmake --build build-arm64 -j $(JOBS)
	cd build-arm64 && ctest --output-on-failure -j $(JOBS)
	scripts/replay-examples.sh qemu-aarch64-static -L /usr/aarch64-linux-gnu build-arm64/gasort-lab

# gacore and the lab built for WebAssembly with emscripten and run under node: the core and lab
# tests (those of system faults node cannot cause skip) and the examples replayed through the
# lab's run.
WASM_ENV = NODE_PATH=/usr/share/nodejs
NODE = node --no-experimental-fetch
test-wasm:
	@scripts/install-deps.sh --wasm
	@$(WASM_ENV) emcmake cmake -S . -B build-wasm -DCMAKE_BUILD_TYPE=Release -DGASORT_APP=OFF \
	  -DGASORT_BENCH=OFF -DGASORT_WERROR=$(WERROR) >/dev/null
	@$(WASM_ENV) cmake --build build-wasm -j $(JOBS) --target gacore_tests galab_tests gasort-lab
	cd build-wasm/tests && $(NODE) gacore_tests.js --gtest_brief=1
	cd build-wasm/tests && $(NODE) galab_tests.js --gtest_brief=1
	scripts/replay-examples.sh $(NODE) build-wasm/gasort-lab.js

bench: deps
	@cmake -S . -B build-release -DCMAKE_BUILD_TYPE=Release >/dev/null
	@cmake --build build-release -j $(JOBS) --target gasort_bench
	build-release/bench/gasort_bench

# The roulette run written with DEAP (the Python framework for evolutionary algorithms), like
# for like, beside gasort's headless run: CPU time per cycle (bench/deap_roulette.py).
bench-deap:
	@scripts/install-deps.sh --deap
	@cmake -S . -B build-release -DCMAKE_BUILD_TYPE=Release >/dev/null
	@cmake --build build-release -j $(JOBS) --target gasort_bench
	/usr/bin/python3 bench/deap_roulette.py build-release/bench/gasort_bench

# Regenerates the rank draw's tables from the x87 arithmetic (x86-64 only).
rank-tables: configure
	@cmake --build $(BUILD) -j $(JOBS) --target generate_rank_tables
	$(BUILD)/tools/generate_rank_tables src/evolution/rank_table_data.cpp

clean:
	rm -rf $(BUILD) build-release build-sanitize build-arm64 build-wasm $(WEB_BUILD) $(WEB_BUILD)-bench

# The browser version: a static site in $(WEB_BUILD)/site, built with Debian's emscripten.
# Its optimizer needs Debian's node modules; Debian's python3 has the font tools.
WEB_BUILD ?= build-web
WEB_PORT ?= 8000
WEB_ENV = NODE_PATH=/usr/share/nodejs
web:
	@scripts/install-deps.sh --web
	@$(WEB_ENV) emcmake cmake -S . -B $(WEB_BUILD) -DCMAKE_BUILD_TYPE=Release -DGASORT_APP=OFF \
	  -DGASORT_BENCH=OFF -DBUILD_TESTING=OFF -DGASORT_WEB=ON -DGASORT_WERROR=$(WERROR) \
	  -DPython3_EXECUTABLE=/usr/bin/python3 >/dev/null
	@$(WEB_ENV) cmake --build $(WEB_BUILD) -j $(JOBS) --target web_site

# Serves the site on this machine only.
web-run: web
	@echo "gasort in the browser: http://127.0.0.1:$(WEB_PORT)/ (Ctrl+C stops)"
	@/usr/bin/python3 -m http.server $(WEB_PORT) --bind 127.0.0.1 --directory $(WEB_BUILD)/site

# The browser version beside the native core in one run: the roulette run's CPU time, the
# first paint and the bytes a first visit transfers; the generator in the browser beside the
# standard library's (bench/web_generator, built in its own folder).
bench-web: web
	@cmake -S . -B build-release -DCMAKE_BUILD_TYPE=Release >/dev/null
	@cmake --build build-release -j $(JOBS) --target gasort_bench
	@$(WEB_ENV) emcmake cmake -S . -B $(WEB_BUILD)-bench -DCMAKE_BUILD_TYPE=Release \
	  -DGASORT_APP=OFF -DBUILD_TESTING=OFF -DGASORT_BENCH=ON -DGASORT_WERROR=$(WERROR) >/dev/null
	@$(WEB_ENV) cmake --build $(WEB_BUILD)-bench -j $(JOBS) --target generator_speed
	/usr/bin/python3 bench/web_speed.py $(WEB_BUILD)/site build-release/bench/gasort_bench \
	  --generator $(WEB_BUILD)-bench/bench/web_generator

# The site in headless Chromium, driven through the page, against the native gasort-lab.
test-web: web configure
	@cmake --build $(BUILD) -j $(JOBS) --target gasort-lab
	/usr/bin/python3 -m pytest -p no:cacheprovider tests/web --site $(WEB_BUILD)/site \
	  --lab $(BUILD)/gasort-lab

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
