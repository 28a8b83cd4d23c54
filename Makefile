# make run: set up if needed, build, start the game in a window.
# make test: set up if needed, build normally and with sanitizers, run every test in both.
.PHONY: all setup build build-asan run test test-default test-asan clean

all: build

setup:
	@bash scripts/setup

build: setup
	cmake --preset default
	cmake --build --preset default

build-asan: setup
	cmake --preset asan
	cmake --build --preset asan

run: build
	./build/default/app/minigames

test-default: build
	ctest --preset default

test-asan: build-asan
	ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1 ctest --preset asan

test: test-default test-asan

clean:
	rm -rf build
