# make run   installs what is missing, builds the viewer and zelvora-dict, compiles the
#            dictionaries and starts the viewer
# make test  installs what is missing, builds and runs every test, also with ASan and UBSan, and
#            the core's tests and the Win32 window's tests as 32-bit Windows programs under Wine
# make windows  cross-builds the core, zelvora.exe, zelvora-dict.exe and zelvora-replay.exe into
#            build-win32, and the zip to ship
# make deb   builds the Debian package build/zelvora_<version>_<arch>.deb
# make screenshots  makes every screenshot in docs/ anew from the current builds
BUILD      ?= build
ASAN_BUILD ?= build-asan
WIN32_BUILD ?= build-win32
JOBS       ?= $(shell nproc)
DING       ?= /usr/share/trans/de-en
DATA       := $(BUILD)/data
CTEST_ARGS ?= --output-on-failure -j $(JOBS)
FUZZ_BUILD ?= build-fuzz-clang
FUZZ_SECONDS ?= 60

DEB_BUILD  ?= build-deb

.PHONY: install all build programs test test-release test-asan test-windows test-fuzz test-deb windows run data bench fuzz format clean deb screenshots

# One configuration of $(BUILD) for every target, so that make run, make test and make bench
# share one folder and each builds on what the others have compiled.
CONFIGURE = cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=Release -DZELVORA_BUILD_TESTS=ON -DZELVORA_BUILD_BENCH=ON

all: build

build:
	scripts/install-deps.sh
	$(CONFIGURE)
	cmake --build $(BUILD) -j $(JOBS)

# Only what make data and make run use: the viewer and zelvora-dict, not the tests and
# benchmarks that the same configuration declares.
programs:
	scripts/install-deps.sh
	$(CONFIGURE)
	cmake --build $(BUILD) -j $(JOBS) --target zelvora_programs

# The package test installs and purges the package with apt, so it runs alone, after the others.
test: test-release test-asan test-windows test-fuzz
	$(MAKE) test-deb

test-release:
	scripts/install-deps.sh test
	$(CONFIGURE)
	cmake --build $(BUILD) -j $(JOBS)
	cd $(BUILD) && ctest $(CTEST_ARGS)

test-asan:
	scripts/install-deps.sh test
	cmake -S . -B $(ASAN_BUILD) -DCMAKE_BUILD_TYPE=Debug -DZELVORA_SANITIZE=ON -DZELVORA_BUILD_BENCH=OFF
	cmake --build $(ASAN_BUILD) -j $(JOBS)
	cd $(ASAN_BUILD) && ctest $(CTEST_ARGS)

# The toolkit-free libraries, zelvora.exe, zelvora-dict.exe, zelvora-replay.exe and the test
# suites, cross-built for 32-bit Windows (static, so that they need only the system's own DLLs);
# then build-win32/zelvora-win32.zip, a folder Zelvora\ with the program, the tool, the compiled
# dictionaries (the same bytes on both systems), README.txt, COPYING and the dictionaries'
# licence note.
windows:
	scripts/install-deps.sh windows
	cmake -S . -B $(WIN32_BUILD) -DCMAKE_TOOLCHAIN_FILE=cmake/toolchain-mingw-i686.cmake \
	  -DCMAKE_BUILD_TYPE=Release -DZELVORA_BUILD_TESTS=ON -DZELVORA_BUILD_BENCH=OFF \
	  -DZELVORA_BUILD_GUI=OFF -DZELVORA_LINUX_BUILD=$(abspath $(BUILD))
	cmake --build $(WIN32_BUILD) -j $(JOBS)
	$(MAKE) $(DATA)/g_e.lib
	scripts/windows-zip.sh $(WIN32_BUILD) $(DATA)

# The Windows suites under Wine, and the comparison of their outputs with the Linux build's.
test-windows: test-release windows
	scripts/wine-ctest.sh $(WIN32_BUILD) $(CTEST_ARGS)

# Each fuzz target for FUZZ_SECONDS, one after the other; fails on any finding.
fuzz:
	scripts/install-deps.sh fuzz
	FUZZ_BUILD=$(FUZZ_BUILD) FUZZ_SECONDS=$(FUZZ_SECONDS) JOBS=$(JOBS) scripts/fuzz.sh

test-fuzz: fuzz

# Builds the package, checks it, installs it (as root under CI), starts the installed viewer and
# purges it again.
test-deb:
	scripts/install-deps.sh deb deb-test
	$(MAKE) deb
	scripts/test-deb.sh $(BUILD)

# The compiled dictionaries, rebuilt only when their source is newer than them: the Ding word
# list when it is installed, else the small glossaries shipped in data/.
ifneq ($(wildcard $(DING)),)
$(DATA)/g_e.lib: $(DING) | programs
	mkdir -p $(DATA)
	$(BUILD)/tools/zelvora-dict build --from ding $(DING) --out-dir $(DATA)
else
$(DATA)/g_e.lib: data/g_e.tsv data/e_g.tsv | programs
	mkdir -p $(DATA)
	$(BUILD)/tools/zelvora-dict build --from tsv data/g_e.tsv -o $(DATA)/g_e.lib
	$(BUILD)/tools/zelvora-dict build --from tsv data/e_g.tsv -o $(DATA)/e_g.lib
endif

# The dictionaries' own make runs after the install, so that it sees the Ding word list; their
# rule builds the programs first.
data:
	scripts/install-deps.sh run
	$(MAKE) $(DATA)/g_e.lib

run: data
	@if [ -x $(BUILD)/src/bindings/qt/zelvora ]; then \
	  cd $(DATA) && exec ../src/bindings/qt/zelvora; \
	else \
	  echo "Dictionaries are ready in $(DATA); the viewer is not built yet."; \
	fi

# make bench  builds Release, compiles the Ding dictionaries, runs every measurement and writes
#             docs/performance.md with its table and plot
bench:
	scripts/install-deps.sh bench
	$(MAKE) build
	$(MAKE) $(DATA)/g_e.lib
	scripts/bench-report.sh $(BUILD) $(DATA) docs/performance.md

# The Qt window and zelvora.exe under Xvfb, each looking up a word in the full Ding dictionaries
# compiled afresh: docs/screenshot.png and docs/screenshot-win32.png.
screenshots: programs windows
	scripts/install-deps.sh test windows
	scripts/screenshots.sh $(BUILD) $(WIN32_BUILD) $(DING)

format:
	git ls-files '*.cc' '*.h' | xargs clang-format -i

clean:
	rm -rf $(BUILD) $(ASAN_BUILD) $(DEB_BUILD) $(WIN32_BUILD)

# The Debian package, by CPack from the install rules in a build folder of its own (the
# desktop entry there starts the viewer in /var/lib/zelvora), with all of Debian's hardening flags.
deb: export DEB_BUILD_MAINT_OPTIONS = hardening=+all
deb:
	scripts/install-deps.sh deb
	cmake -S . -B $(DEB_BUILD) -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX=/usr \
	  -DZELVORA_DEB=ON -DZELVORA_BUILD_TESTS=OFF -DZELVORA_BUILD_BENCH=OFF \
	  -DCMAKE_CXX_FLAGS="$$(dpkg-buildflags --get CXXFLAGS) $$(dpkg-buildflags --get CPPFLAGS)" \
	  -DCMAKE_EXE_LINKER_FLAGS="$$(dpkg-buildflags --get LDFLAGS)"
	cmake --build $(DEB_BUILD) -j $(JOBS)
	rm -f $(DEB_BUILD)/zelvora_*.deb $(BUILD)/zelvora_*.deb
	cd $(DEB_BUILD) && cpack
	mkdir -p $(BUILD)
	cp $(DEB_BUILD)/zelvora_*.deb $(BUILD)/

# Installs the viewer, zelvora-dict, the compiled dictionaries, the desktop entry, the icon
# and the AppStream metadata under $(PREFIX) (DESTDIR=... stages them elsewhere).
PREFIX ?= /usr/local
install: data
	cmake -S . -B $(BUILD) -DCMAKE_INSTALL_PREFIX=$(PREFIX) -DZELVORA_DICTIONARY_DIR=$(abspath $(DATA))
	cmake --build $(BUILD) -j $(JOBS)
	cmake --install $(BUILD)
