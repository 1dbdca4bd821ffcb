#!/usr/bin/env bash
# The soak run: the headless world with four computer houses for 2600 weeks from each of ten seeds (or the
# seeds given), in the sanitizer build unless BUILD names another. Every week's invariants must hold and no
# house may get stuck; the runner's summary of each seed is printed. Fails when any seed fails.
# Usage: tools/soak.sh [SEED...]   (environment: BUILD=build-asan, WEEKS=2600)
set -euo pipefail
cd "$(dirname "$0")/.."

build=${BUILD:-build-asan}
weeks=${WEEKS:-2600}
seeds=("$@")
[ ${#seeds[@]} -gt 0 ] || seeds=(1 2 3 4 5 6 7 8 9 10)

if [ ! -f "$build/build.ninja" ]; then
    extra=()
    [ "$build" = build-asan ] && extra=(-DKARVEL_SANITIZE=ON)
    cmake -S . -B "$build" -G Ninja "${extra[@]}" >/dev/null
fi
cmake --build "$build" -j "$(nproc)" --target karvel-world karvel_game_data

export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
failed=()
start=$(date +%s.%N)
for seed in "${seeds[@]}"; do
    echo "=== seed $seed"
    if ! "$build/bin/karvel-world" --data "$build/game" --seed "$seed" --weeks "$weeks"; then
        failed+=("$seed")
    fi
done
end=$(date +%s.%N)
awk -v s="$start" -v e="$end" -v n="${#seeds[@]}" -v w="$weeks" \
    'BEGIN { printf "%d seeds x %d weeks in %.1f s: %.3f ms a week\n", n, w, e - s, (e - s) * 1000 / (n * w) }'
if [ ${#failed[@]} -gt 0 ]; then
    echo "soak failed for seeds: ${failed[*]}" >&2
    exit 1
fi
echo "soak passed"
