#!/usr/bin/env bash
# The display's figures under a virtual X server: time from start to the title menu with a settings file,
# the title menu's idle load (per cent of one core over IDLE_SECONDS) and its resident memory.
# Usage: bench/engine/display_figures.sh GAME_PROGRAM PLAYTEST_PROGRAM GAME_FOLDER [RUNS] [IDLE_SECONDS]
set -euo pipefail

readonly title_wait_ms=20000

# Waits until the screen shows the title menu (at most a few hundred pixels, pointer and markers, differ
# from the reference) and prints the milliseconds since the start time.
wait_for_title() { "$probe" title.rgb "$1" 3000 "$title_wait_ms"; }

# Clock ticks of user and system time the process has used.
cpu_ticks() { awk '{print $14 + $15}' "/proc/$1/stat"; }

run() {
    local game=$1 playtest=$2 data=$3 runs=$4 idle=$5 work
    work=$(mktemp -d)
    trap 'rm -rf "$work"' RETURN
    for part in resource sound music anim; do ln -s "$data/$part" "$work/$part"; done
    cd "$work"
    # The driver's run writes the settings file, so the game starts without the start-up videos.
    printf 'wait-state 55\nwait 500\nscreenshot title.png\n' > title.script
    "$playtest" title.script >/dev/null
    convert title.png -depth 8 rgb:title.rgb
    probe=$work/title_probe  # global: wait_for_title runs it
    cc -O2 -o "$probe" "$(dirname "$0")/title_probe.c" -lX11

    local hz start pid i ms
    hz=$(getconf CLK_TCK)
    for i in $(seq "$runs"); do
        start=$(date +%s%N)
        "$game" &
        pid=$!
        ms=$(wait_for_title "$start") || { kill -TERM "$pid"; echo "no title menu" >&2; return 1; }
        echo "start to title: $ms ms"
        if [ "$i" -eq "$runs" ]; then
            sleep 2
            local before after
            before=$(cpu_ticks "$pid")
            sleep "$idle"
            after=$(cpu_ticks "$pid")
            echo "title menu idle: $(awk -v t=$(( after - before )) -v hz="$hz" -v s="$idle" 'BEGIN {printf "%.1f", 100 * t / (hz * s)}') % of one core"
            echo "resident: $(awk '/VmRSS/ {print int($2 / 1024)}' "/proc/$pid/status") MB"
            echo "threads: $(awk '/Threads/ {print $2}' "/proc/$pid/status")"
        fi
        kill -TERM "$pid"
        wait "$pid" || true
    done
}

if [ "${1:-}" = --inside ]; then
    shift
    run "$@"
else
    unset SDL_VIDEODRIVER
    export SDL_AUDIODRIVER=dummy
    exec xvfb-run -a -s "-screen 0 1024x768x24" "$(realpath "$0")" --inside "$(realpath "$1")" "$(realpath "$2")" \
        "$(realpath "$3")" "${4:-5}" "${5:-10}"
fi
