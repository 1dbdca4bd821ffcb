#!/usr/bin/env bash
# Builds the tree with ThreadSanitizer (build-tsan/) and runs the shell and platform tests under it: the
# loader thread, the audio device's mixing thread and the main thread are checked against each other. The
# first report ends its test with a failure. The game's smoke test (a real X server's timing) is left out.
# Usage: tools/tsan.sh [BUILD_FOLDER]
set -euo pipefail
cd "$(dirname "$0")/.."

dir=${1:-build-tsan}
jobs=$(nproc)
# Clang's thread sanitizer runs the drawing-heavy game tests several times faster than GCC's.
compilers=()
command -v clang++ >/dev/null && compilers=(-DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++)
cmake -S . -B "$dir" -G Ninja -DKARVEL_TSAN=ON "${compilers[@]}" >/dev/null
# The test folders' targets bring the libraries and the game data they need; the script tests need the
# play-test driver.
cmake --build "$dir" -j "$jobs" --target tests/platform/all tests/shell/all karvel-playtest

export TSAN_OPTIONS="halt_on_error=1 second_deadlock_stack=1 ${TSAN_OPTIONS:-}"
status=0
for suite in platform shell; do
    ctest --test-dir "$dir/tests/$suite" --output-on-failure -j "$jobs" --timeout 600 -LE xvfb || status=1
done
exit "$status"
