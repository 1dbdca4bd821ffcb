#!/usr/bin/env bash
# Builds and runs every test: first the normal build (build/), then the sanitizer build (build-asan/).
# Both run headless: the tests use SDL's dummy drivers, the game's smoke test a virtual X server.
set -euo pipefail
cd "$(dirname "$0")/.."
tools/setup.sh

jobs=$(nproc)
run_suite() {
    local dir=$1; shift
    cmake -S . -B "$dir" -G Ninja "$@" >/dev/null
    cmake --build "$dir" -j "$jobs"
    (cd "$dir" && ctest --output-on-failure -j "$jobs" --timeout 600)
}

run_suite build
ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
    run_suite build-asan -DKARVEL_SANITIZE=ON

# Each fuzz target for about 20 s; a crash, hang or memory blow-up fails the run (build-fuzz/findings/).
tools/fuzz.sh 20

# The shell and platform tests (loader thread, audio mixer, timers) under ThreadSanitizer.
tools/tsan.sh
