# Entry points for players and developers. `make run` and `make test` install
# what they need first; `make build` only builds.
# `make build CXX=clang++` builds with another compiler, into a folder of its
# own (build-clang), so the GCC build beside it stays as it is.
ifeq ($(origin CXX),command line)
BUILD_DIR ?= build-$(subst ++,,$(notdir $(CXX)))
COMPILER_ARG := -DCMAKE_CXX_COMPILER=$(CXX)
endif
BUILD_DIR ?= build
BUILD_TYPE ?= RelWithDebInfo
JOBS ?= $(shell nproc)
SANITIZE ?=
RUN_ARGS ?=

.PHONY: deps configure build run test format bench fuzz fuzz-build clean web serve-web web-test install package

deps:
	@scripts/install-deps.sh

configure:
	@cmake -S . -B $(BUILD_DIR) -DCMAKE_BUILD_TYPE=$(BUILD_TYPE) -DSANITIZE=$(SANITIZE) $(COMPILER_ARG) >/dev/null

build: configure
	@cmake --build $(BUILD_DIR) -j $(JOBS)

run: deps build
	$(BUILD_DIR)/faceoff $(RUN_ARGS)

test: deps build
	cd $(BUILD_DIR) && ctest --output-on-failure -j $(JOBS)

# The game as a desktop application (docs/builds.md): `make install` puts it
# under PREFIX (and DESTDIR, for staging), `make package` makes a Debian
# package in $(BUILD_DIR).
PREFIX ?= /usr/local

install: build
	DESTDIR=$(DESTDIR) cmake --install $(BUILD_DIR) --prefix $(PREFIX)

package: build
	cd $(BUILD_DIR) && cpack -G DEB

# Fuzz targets (tests/fuzz, docs/fuzzing.md): built with clang and libFuzzer in
# a folder of their own, then run FUZZ_SECONDS each, JOBS at once.
FUZZ_DIR ?= build-fuzz
FUZZ_SECONDS ?= 600
FUZZ_TARGETS ?=

fuzz-build: deps
	@cmake -S . -B $(FUZZ_DIR) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ -DFUZZ=ON >/dev/null
	@cmake --build $(FUZZ_DIR) -j $(JOBS) --target fuzz_targets

fuzz: fuzz-build
	scripts/fuzz.sh $(FUZZ_DIR) $(FUZZ_SECONDS) $(JOBS) $(FUZZ_TARGETS)

bench: deps build
	bench/run-all.sh $(BUILD_DIR)

# The browser build (docs/web.md): the libraries are built once from Debian's
# sources into a cache folder, the pictures and sounds come from the native
# build's asset generators, and the page lands in $(WEB_DIR).
WEB_DIR ?= build-web
WEB_PORT ?= 8080

web: deps configure
	@cmake --build $(BUILD_DIR) -j $(JOBS) --target assets
	@prefix=$$(scripts/build-web-deps.sh) && \
	  emcmake cmake -S . -B $(WEB_DIR) -DCMAKE_BUILD_TYPE=Release -DFACEOFF_WEB_PREFIX="$$prefix" \
	    -DFACEOFF_WEB_GENERATED_DIR=$(abspath $(BUILD_DIR))/generated >/dev/null && \
	  cmake --build $(WEB_DIR) -j $(JOBS) --target faceoff

serve-web:
	scripts/serve-web.py $(WEB_DIR)/site --port $(WEB_PORT)

web-test: web
	tests/web/run-browser-test.sh $(WEB_DIR) $(BUILD_DIR)

format:
	@find src tests bench tools -name '*.cpp' -o -name '*.h' | xargs clang-format -i

clean:
	rm -rf $(BUILD_DIR)
