# Quick start: `make run` starts the program, `make check` runs every test.
BUILD_DIR ?= build
WINDOWS_BUILD_DIR ?= build-windows
SANITIZE_BUILD_DIR ?= build-sanitize
JOBS ?= $(shell nproc)
CMAKE_FLAGS ?= -DCMAKE_BUILD_TYPE=RelWithDebInfo
# Settings of both builds, kept once given: the course author's details (README, "On Windows").
EGE_SETTINGS ?=
PREFIX ?= /usr/local

.PHONY: deps configure build run check check-office check-sanitize install bench screenshots windows check-windows format clean

deps:
	@tools/install-deps.sh

configure: deps
	@cmake -S . -B $(BUILD_DIR) $(CMAKE_FLAGS) $(EGE_SETTINGS)

build: configure
	@cmake --build $(BUILD_DIR) -j $(JOBS)

run: build
	@tools/run.sh $(BUILD_DIR)/app/ege-physics

check: build
	@cd $(BUILD_DIR) && ctest --output-on-failure -j $(JOBS) --label-exclude office

# The class results in LibreOffice (Calc and Writer, about 300 MB to install; a minute to run).
check-office: build
	@tools/install-deps.sh --office
	@cd $(BUILD_DIR) && ctest --output-on-failure --label-regex office

# Every test again with AddressSanitizer and UndefinedBehaviorSanitizer built in: a fault stops
# the test that meets it with the sanitizer's report, a leak too (but what the system's libraries
# keep: tests/leak_suppressions.txt). The end-to-end runs get more time, and the
# small screens' runs, which check the layout alone, are left to make check. (UBSan's check of
# virtual calls is left out: it reads the process's maps, which a test that uses up every file
# descriptor does not let it open.)
check-sanitize: deps
	@cmake -S . -B $(SANITIZE_BUILD_DIR) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DEGE_E2E_TIMEOUT=600 \
		-DCMAKE_CXX_FLAGS="-fsanitize=address,undefined -fno-sanitize=vptr -fno-sanitize-recover=all -fno-omit-frame-pointer"
	@cmake --build $(SANITIZE_BUILD_DIR) -j $(JOBS)
	@cd $(SANITIZE_BUILD_DIR) && ASAN_OPTIONS=abort_on_error=1 \
		LSAN_OPTIONS=suppressions=$(abspath tests/leak_suppressions.txt) \
		UBSAN_OPTIONS=print_stacktrace=1 ctest --output-on-failure -j $(JOBS) -E '^e2e\.small_screen' \
		--label-exclude office

# The program stripped of its debug information, its desktop entry and its icon, under PREFIX.
install: build
	@cmake --install $(BUILD_DIR) --prefix $(PREFIX) --strip

bench: build
	@cmake --build $(BUILD_DIR) -j $(JOBS) --target benchmarks
	@bench/run.sh $(BUILD_DIR) $(WINDOWS_BUILD_DIR)

screenshots: build
	@tools/screenshots.sh $(BUILD_DIR)

# The Windows executable, cross-built: its pictures and its icon come from this machine's renderers.
windows: configure
	@tools/install-deps.sh --windows
	@cmake --build $(BUILD_DIR) -j $(JOBS) --target ege-bank-render ege-icon-render
	@tools/windows/build-libjpeg.sh $(WINDOWS_BUILD_DIR)/libjpeg $(abspath $(WINDOWS_BUILD_DIR))/libjpeg/prefix
	@cmake -S . -B $(WINDOWS_BUILD_DIR) -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64.cmake \
		-DCMAKE_BUILD_TYPE=Release -DEGE_BANK_RENDER=$(abspath $(BUILD_DIR))/tools/ege-bank-render \
		-DEGE_ICON_RENDER=$(abspath $(BUILD_DIR))/tools/ege-icon-render \
		-DJPEG_INCLUDE_DIR=$(abspath $(WINDOWS_BUILD_DIR))/libjpeg/prefix/include \
		-DJPEG_LIBRARY=$(abspath $(WINDOWS_BUILD_DIR))/libjpeg/prefix/lib/libjpeg.a $(EGE_SETTINGS)
	@cmake --build $(WINDOWS_BUILD_DIR) -j $(JOBS)

check-windows: windows
	@tools/windows/run-tests.sh $(WINDOWS_BUILD_DIR)

format:
	@git ls-files '*.cpp' '*.h' | xargs clang-format -i

clean:
	@rm -rf $(BUILD_DIR) $(WINDOWS_BUILD_DIR) $(SANITIZE_BUILD_DIR)
