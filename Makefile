SHELL := /bin/bash
# make run: set up if needed, build, start the game in a window.
# make test: set up if needed, build normally and with sanitizers, run every test in both, then
# a short smoke run of each fuzz target.
.PHONY: all setup build build-asan build-fuzz run test test-default test-asan fuzz-smoke clean

all: build

setup:
	@bash scripts/setup

build: setup
	cmake --preset default
	cmake --build --preset default

build-asan: setup
	cmake --preset asan
	cmake --build --preset asan

build-fuzz: setup
	cmake --preset fuzz
	cmake --build --preset fuzz

run: build
	./build/default/app/minigames

test-default: build
	ctest --preset default

test-asan: build-asan
	ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1 ctest --preset asan

# Each fuzz target for FUZZ_SECONDS from its seeds in fuzz/corpus (new inputs go to build/fuzz);
# a finding is written to build/fuzz/ and fails the run.
FUZZ_SECONDS ?= 5
fuzz-smoke: build-fuzz
	@for t in scene base64 image; do \
	  mkdir -p build/fuzz/corpus-$$t && \
	  echo "fuzz_$$t: $(FUZZ_SECONDS) s" && \
	  ASAN_OPTIONS=detect_leaks=1 ./build/fuzz/fuzz/fuzz_$$t build/fuzz/corpus-$$t fuzz/corpus/$$t \
	    -max_total_time=$(FUZZ_SECONDS) -timeout=10 -rss_limit_mb=1024 -artifact_prefix=build/fuzz/ \
	    -print_final_stats=0 2>&1 | grep -E "^Done|ERROR|SUMMARY|Test unit written" ; \
	  test $${PIPESTATUS[0]} -eq 0 || exit 1; \
	done

test: test-default test-asan fuzz-smoke

clean:
	rm -rf build
