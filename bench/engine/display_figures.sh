#!/usr/bin/env bash
# The display's figures under a virtual X server: time from start to the title menu with a settings file;
# then, in the last start, per cent of one core (over IDLE_SECONDS) and resident memory of the game at rest on
# each screen of the table, the pointer still over no button, beside a bare SDL window (bare_window.c) in the
# same run; and with WEEKS > 0 the resident memory after that many weeks of play (one human house ending its
# turn, the week summary's OK). Needs xvfb-run, xdotool, ImageMagick's convert and a C compiler with the
# headers of X11 and SDL2.
# Usage: [SHOTS=DIR] bench/engine/display_figures.sh GAME_PROGRAM PLAYTEST_PROGRAM GAME_FOLDER [RUNS]
#        [IDLE_SECONDS] [WEEKS]   (SHOTS: a screenshot of each screen measured goes there, to check the way;
#        IDLE_SECONDS 0: only the starts)
set -euo pipefail

readonly title_wait_ms=20000

# Waits until the screen shows the title menu (at most a few hundred pixels, pointer and markers, differ
# from the reference) and prints the milliseconds since the start time.
wait_for_title() { "$probe" title.rgb "$1" 3000 "$title_wait_ms"; }

# Clock ticks of user and system time the process has used.
cpu_ticks() { awk '{print $14 + $15}' "/proc/$1/stat"; }
resident_mb() { awk '/VmRSS/ {print int($2 / 1024)}' "/proc/$1/status"; }
# The resident memory of the process by what holds it: shared libraries, the window picture shared with the
# X server, the game's own memory (heap and anonymous mappings) and any other mapped file.
resident_split() {
    awk '/^[0-9a-f]+-[0-9a-f]+ / {name = $6}
         /^Rss:/ {
             if (name ~ /\.so/) kind = "shared libraries"
             else if (name ~ /SYSV|memfd|shm/) kind = "shared with the X server"
             else if (name == "" || name ~ /^\[/) kind = "the game itself (heap, anonymous)"
             else kind = "mapped file " name
             sum[kind] += $2
         }
         END {for (k in sum) if (sum[k] >= 1024) printf "  %s: %d MB\n", k, sum[k] / 1024}' "/proc/$1/smaps" | sort
}

# Per cent of one core and resident memory of the process $pid over $idle seconds.
figure() {
    local before after
    before=$(cpu_ticks "$pid")
    sleep "$idle"
    after=$(cpu_ticks "$pid")
    printf '%-28s %5s %% of one core %5s MB\n' "$1" \
        "$(awk -v t=$(( after - before )) -v hz="$(getconf CLK_TCK)" -v s="$idle" 'BEGIN {printf "%.1f", 100 * t / (hz * s)}')" \
        "$(resident_mb "$pid")"
    if [ -n "${SHOTS:-}" ]; then import -window root "$SHOTS/${1%% *}.png"; fi
}

# The buttons take a press only once the pointer has hovered over them.
click() { xdotool mousemove "$1" "$2"; sleep 0.3; xdotool mousedown 1; sleep 0.2; xdotool mouseup 1; sleep 0.3; }
rest() { xdotool mousemove 40 300; sleep "${1:-2}"; }

# From the title menu through the screens of the table (the side panel on the left, as by default).
tour() {
    rest; figure "title menu"
    click 500 260; rest; figure "new game dialog"
    click 779 628; sleep 8; rest; figure "town (51)"
    click 203 304; rest; figure "market hub (5)"
    click 127 304; rest; figure "trade screen (6)"
    click 887 658; sleep 1; xdotool click 3; sleep 1   # OK to the hub, the right button to the town
    click 127 447; sleep 1; click 127 304; rest; figure "enterprise page (31)"
    click 807 574; sleep 1; xdotool click 3; sleep 1
    click 203 447; rest; figure "world map (52)"
    click 975 710; sleep 1                             # OK
    click 165 375; sleep 20; rest 1; figure "week summary (50), waiting"
    local week
    for week in $(seq 2 "$weeks"); do
        click 900 708; sleep 3                         # OK, the box, the town again
        click 165 375; sleep 20                        # end of turn: the week summary runs its pass
    done
    if [ "$weeks" -gt 0 ]; then echo "resident after $weeks weeks: $(resident_mb "$pid") MB"; resident_split "$pid"; fi
    echo "threads: $(awk '/Threads/ {print $2}' "/proc/$pid/status")"
}

run() {
    local game=$1 playtest=$2 data=$3 runs=$4 work here
    idle=$5 weeks=$6  # global: figure and tour read them
    here=$(cd "$(dirname "$0")" && pwd)
    work=$(mktemp -d)
    trap 'rm -rf "$work"' RETURN
    for part in resource sound music anim; do ln -s "$data/$part" "$work/$part"; done
    cd "$work"
    # The driver's run writes the settings file, so the game starts without the start-up videos.
    printf 'wait-state 55\nwait 500\nscreenshot title.png\n' > title.script
    "$playtest" title.script >/dev/null
    convert title.png -depth 8 rgb:title.rgb
    probe=$work/title_probe  # global: wait_for_title runs it
    cc -O2 -o "$probe" "$here/title_probe.c" -lX11
    cc -O2 -o bare_window "$here/bare_window.c" $(sdl2-config --cflags --libs)

    ./bare_window &
    pid=$!
    sleep 2
    figure "bare SDL window"
    kill "$pid"
    wait "$pid" || true

    local start i ms
    for i in $(seq "$runs"); do
        start=$(date +%s%N)
        "$game" &
        pid=$!
        ms=$(wait_for_title "$start") || { kill -TERM "$pid"; echo "no title menu" >&2; return 1; }
        echo "start to title: $ms ms"
        if [ "$i" -eq "$runs" ] && [ "$idle" -gt 0 ]; then sleep 2; tour; fi
        kill -TERM "$pid"
        wait "$pid" || true
    done
}

. "$(dirname "$(realpath "$0")")/../../tools/under_xvfb.sh"
under_xvfb "$(realpath "$1")" "$(realpath "$2")" "$(realpath "$3")" "${4:-5}" "${5:-10}" "${6:-0}"
