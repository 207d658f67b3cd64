# The two commands of the README: `make run` and `make test`. Both install
# the Debian packages that are missing, then build.

BUILD_DIR ?= build
BUILD_TYPE ?= Debug
PACKAGES := cmake ninja-build g++ make qt6-base-dev libgl-dev libgtest-dev libgmock-dev \
            libbenchmark-dev fonts-liberation2 fonts-dejavu-core fonts-noto-core \
            qt6-translations-l10n desktop-file-utils shared-mime-info dpkg-dev qpdf qt6-svg-dev \
            libpotrace-dev libxml2-utils python3-pil pngcheck lintian appstream \
            nlohmann-json3-dev libcpp-httplib-dev chromium chromium-driver python3-selenium \
            apache2-utils pkg-config
SUDO := $(shell [ "$$(id -u)" = 0 ] || echo sudo)
JOBS ?= $(shell nproc)

.PHONY: run test deps build test-asan bench fuzz format clean release install package

deps:
	@missing=""; for p in $(PACKAGES); do \
	  dpkg-query -W -f='$${Status}' $$p 2>/dev/null | grep -q "ok installed" || missing="$$missing $$p"; \
	done; \
	if [ -n "$$missing" ]; then \
	  echo "Installing:$$missing"; \
	  $(SUDO) apt-get update -qq && \
	  DEBIAN_FRONTEND=noninteractive $(SUDO) apt-get install -y -qq --no-install-recommends $$missing; \
	fi

build: deps
	cmake -S . -B $(BUILD_DIR) -G Ninja -DCMAKE_BUILD_TYPE=$(BUILD_TYPE)
	cmake --build $(BUILD_DIR) -j $(JOBS)

run: build
	$(BUILD_DIR)/bin/orvello

test: build
	cd $(BUILD_DIR) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $(JOBS)

# Debian's hardening (stack protector, fortified functions, read-only
# relocations bound at start) for what is installed and packaged.
HARDENED := DEB_BUILD_MAINT_OPTIONS=hardening=+all
HARDENING = -DCMAKE_CXX_FLAGS="$$($(HARDENED) dpkg-buildflags --get CXXFLAGS) $$($(HARDENED) dpkg-buildflags --get CPPFLAGS)" \
            -DCMAKE_EXE_LINKER_FLAGS="$$($(HARDENED) dpkg-buildflags --get LDFLAGS)"

# An optimised build of the two programs, for installing and packaging.
release: deps
	cmake --preset release $(HARDENING)
	cmake --build --preset release -j $(JOBS) --target orvello orvello-render orvello-serve orvello_assets orvello_manual

# Installs both programs, the pictures, the menu entry, the icon, the design
# file type and the manual under PREFIX; DESTDIR stages it elsewhere.
PREFIX ?= /usr/local
install: release
	DESTDIR="$(DESTDIR)" cmake --install build-release --prefix $(PREFIX)

# The same as a Debian package, in build-release/.
package: release
	cd build-release && cpack -G DEB

# The same tests under AddressSanitizer and UndefinedBehaviorSanitizer.
test-asan: deps
	cmake --preset asan
	cmake --build --preset asan -j $(JOBS)
	QT_QPA_PLATFORM=offscreen ctest --preset asan -j $(JOBS)

bench: deps
	cmake --preset release
	cmake --build --preset release -j $(JOBS)
	for b in build-release/bin/bench_*; do $$b; done
	/usr/bin/python3 bench/pillow_seals.py
	/usr/bin/python3 bench/pillow_seals.py --png

# The design file readers (.o70 and .orvello) under libFuzzer, seeded with
# designs the program saved itself and the hostile designs. clang
# is needed by this target only. FUZZ_RUNS executions.
FUZZ_RUNS ?= 10000000
fuzz: deps
	@dpkg-query -W -f='$${Status}' clang 2>/dev/null | grep -q "ok installed" || \
	  ($(SUDO) apt-get update -qq && \
	   DEBIAN_FRONTEND=noninteractive $(SUDO) apt-get install -y -qq --no-install-recommends clang)
	mkdir -p build-fuzz/corpus
	clang++ -std=c++20 -O1 -g -fsanitize=fuzzer,address,undefined -Isrc \
	  fuzz/o70_read_fuzz.cpp src/paramfile/o70_codec.cpp -o build-fuzz/o70_read_fuzz
	build-fuzz/o70_read_fuzz -runs=$(FUZZ_RUNS) -print_final_stats=1 \
	  build-fuzz/corpus tests/data/designs tests/data/hostile-designs
	mkdir -p build-fuzz/orvello-corpus
	clang++ -std=c++20 -O1 -g -fsanitize=fuzzer,address,undefined -Isrc \
	  fuzz/orvello_read_fuzz.cpp src/paramfile/orvello_codec.cpp src/paramfile/base64.cpp \
	  src/paramfile/o70_codec.cpp src/platform/cp1251.cpp src/platform/file_io.cpp \
	  src/finish/random_source.cpp -o build-fuzz/orvello_read_fuzz
	build-fuzz/orvello_read_fuzz -runs=$(FUZZ_RUNS) -max_len=300000 -print_final_stats=1 \
	  build-fuzz/orvello-corpus tests/data/hostile-designs

format:
	find src tests bench tools fuzz -name '*.cpp' -o -name '*.h' | xargs clang-format -i

clean:
	rm -rf $(BUILD_DIR) build-asan build-release build-fuzz
