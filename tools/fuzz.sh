#!/usr/bin/env bash
# Builds the fuzz targets (clang, libFuzzer, ASan, UBSan) in build-fuzz and runs each for SECONDS (default 60),
# several at once within the machine's cores. A crash, hang or memory blow-up is kept as its input file with
# the run's log (the stack) in build-fuzz/findings/, and the script exits non-zero.
#
#   tools/fuzz.sh [SECONDS] [TARGET...]     FUZZ_JOBS=n to set how many run at once
#
# Targets are the executables build-fuzz/bin/fuzz_*; each keeps its corpus in build-fuzz/fuzz/corpus/NAME
# (NAME: the target without "fuzz_"), seeded from build-fuzz/fuzz/seeds/NAME (written by every
# build-fuzz/bin/make_*_seeds FOLDER, KARVEL_FUZZ_GAME naming the built data set) and from the data set; dictionaries are
# tests/fuzz/**/dict/NAME.dict.
set -euo pipefail

root="$(cd "$(dirname "$0")/.." && pwd)"
build="$root/build-fuzz"
seconds="${1:-60}"
shift || true
cores="$(nproc)"
jobs="${FUZZ_JOBS:-$(( cores / 2 > 6 ? 6 : (cores / 2 > 0 ? cores / 2 : 1) ))}"

if [[ ! -f "$build/build.ninja" ]]; then
    cmake -S "$root" -B "$build" -G Ninja -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ -DKARVEL_FUZZ=ON
fi
ninja -j3 -C "$build" fuzz_targets karvel_game_data

game="$build/game"
export KARVEL_FUZZ_GAME="$game"
seeds="$build/fuzz/seeds"
corpora="$build/fuzz/corpus"
logs="$build/fuzz/logs"
findings="$build/findings"
rm -rf "$seeds" "$logs"
mkdir -p "$seeds" "$corpora" "$logs" "$findings"
for maker in "$build"/bin/make_*_seeds; do
    [[ -x "$maker" ]] && "$maker" "$seeds"
done

# Files of the data set as seeds: NAME and the files of the game folder it starts from.
data_seeds() {
    case "$1" in
        text_archive) ls "$game"/resource/*.str ;;
        world_data) ls "$game"/resource/karvel.gkf ;;
        wave) ls -S "$game"/sound/*.wav | tail -n 3 ;;
    esac
}

targets=()
if (($#)); then
    for name in "$@"; do targets+=("$build/bin/fuzz_${name#fuzz_}"); done
else
    for target in "$build"/bin/fuzz_*; do [[ -x "$target" ]] && targets+=("$target"); done
fi

run_target() {
    local target="$1" name
    name="$(basename "$target")"
    name="${name#fuzz_}"
    local corpus="$corpora/$name" dict=()
    mkdir -p "$corpus" "$seeds/$name"
    while read -r file; do [[ -n "$file" ]] && cp -f "$file" "$seeds/$name/"; done < <(data_seeds "$name" || true)
    local dictionary
    dictionary="$(find "$root/tests/fuzz" -path "*/dict/$name.dict" | head -n 1)"
    [[ -n "$dictionary" ]] && dict=(-dict="$dictionary")
    # Each target runs in a folder of its own, so that whatever the game writes beside itself (settings,
    # saves) lands there and not in the checkout.
    local work="$build/fuzz/work/$name"
    mkdir -p "$work"
    # The game's pictures and sounds need no more than a few MB each; 512 MB in one request is a blow-up.
    (cd "$work" && SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy ASAN_OPTIONS="abort_on_error=1:detect_leaks=1" \
        UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1" \
        "$target" "$corpus" "$seeds/$name" "${dict[@]}" -max_total_time="$seconds" -timeout=10 \
        -rss_limit_mb=2048 -malloc_limit_mb=512 -artifact_prefix="$findings/$name-" -print_final_stats=1 \
        >"$logs/$name.log" 2>&1)
}

before="$(ls "$findings" | wc -l)"
failed=()
running=0
declare -A pids
for target in "${targets[@]}"; do
    if ((running >= jobs)); then
        wait -n || true
        running=$((running - 1))
    fi
    run_target "$target" &
    pids["$target"]=$!
    running=$((running + 1))
done

for target in "${targets[@]}"; do
    name="$(basename "$target")"
    name="${name#fuzz_}"
    status=ok
    if ! wait "${pids[$target]}"; then
        status=FINDING
        failed+=("$name")
        cp -f "$logs/$name.log" "$findings/$name.log"
    fi
    runs="$(sed -n 's/^stat::number_of_executed_units: *//p' "$logs/$name.log" | tail -n 1)"
    printf '%-20s %12s runs  %s\n' "$name" "${runs:-?}" "$status"
done

after="$(ls "$findings" | wc -l)"
if ((${#failed[@]})) || ((after > before)); then
    echo "fuzz findings in $findings: ${failed[*]:-new files}" >&2
    exit 1
fi
