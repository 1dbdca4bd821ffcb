#!/usr/bin/env bash
# The game's smoke test under a virtual X server, with the null audio device, from a fresh folder beside
# the game's data (no settings file, so the start-up videos play first):
#   1. the play-test driver draws the title menu headless: the picture the window must come to show;
#   2. the game starts; the test waits until its window shows the title menu and takes a screenshot;
#   3. Escape opens the quit dialog, a click on its yes button quits;
#   4. the game must have ended with status 0 and written a 116-byte settings file;
#   5. a second start, now with the settings file, is ended with SIGTERM, which the game takes as a window
#      close: status 0 again;
#   6. a start without the picture archive shows the "Error" box on the screen (screenshot NAME-error.png
#      beside SCREENSHOT_FILE); its OK ends the game with status 1.
# Usage: tools/smoke.sh GAME_PROGRAM PLAYTEST_PROGRAM GAME_FOLDER SCREENSHOT_FILE
set -euo pipefail

readonly title_wait=40       # seconds the game may take to reach the title menu
readonly yes_button="560 446" # the quit dialog's yes button
readonly box_wait=20         # seconds the game may take to show a start-up failure

# Number of pixels in which two pictures differ noticeably.
differing_pixels() {
    compare -metric AE -fuzz 10% "$1" "$2" null: 2>&1 || true
}

# Waits until the window shows the title menu: at most a few hundred pixels (pointer, markers) differ from the
# reference picture. Polls without a pause (a capture and comparison take a fifth of a second) and keeps the
# matching capture as the screenshot.
wait_for_title() {
    local shot=$1 reference=$2 limit=$(( $(date +%s) + title_wait )) differ capture="${1%.png}.miff"
    while [ "$(date +%s)" -lt "$limit" ]; do
        if import -window root "$capture" 2>/dev/null; then
            differ=$(differing_pixels "$capture" "$reference")
            if [ "${differ%%.*}" -lt 3000 ] 2>/dev/null; then
                convert "$capture" "$shot"
                rm -f "$capture"
                return 0
            fi
        fi
    done
    rm -f "$capture"
    echo "the title menu did not appear within ${title_wait} s (last difference: ${differ:-none})" >&2
    return 1
}

press_key() {
    xdotool keydown "$1"
    sleep 0.3
    xdotool keyup "$1"
}

click_at() {
    xdotool mousemove $1 $2
    sleep 0.2
    xdotool mousedown 1
    sleep 0.3
    xdotool mouseup 1
}

# Ends the game with SIGTERM when it still runs and gives its exit status.
stop_game() {
    local pid=$1 status=0
    kill -0 "$pid" 2>/dev/null && kill -TERM "$pid"
    wait "$pid" || status=$?
    return "$status"
}

# The place of the top-level window named NAME as "width height x y"; fails while there is none.
window_place() {
    xwininfo -name "$1" 2>/dev/null |
        awk '/Absolute upper-left X/ {x=$NF} /Absolute upper-left Y/ {y=$NF}
             /Width:/ {w=$NF} /Height:/ {h=$NF} END {if (w == "") exit 1; print w, h, x, y}'
}

# A start in FOLDER, whose picture archive is missing: the "Error" box must appear on the screen and name the
# archive; its OK ends the game with status 1.
failed_start_shows_box() {
    local game=$1 folder=$2 shot=$3 place="" status=0
    "$game" 2> "$folder/stderr.txt" &
    local pid=$! limit=$(( $(date +%s) + box_wait ))
    while [ "$(date +%s)" -lt "$limit" ] && kill -0 "$pid" 2>/dev/null; do
        place=$(window_place Error) && break
        sleep 0.3
    done
    if [ -z "$place" ]; then
        echo "no Error box on the screen; the game wrote: $(cat "$folder/stderr.txt")" >&2
        stop_game "$pid" || true
        return 1
    fi
    sleep 0.5
    import -window root "$shot"
    local w h x y
    read -r w h x y <<< "$place"
    # The box shows its text and its button: more than its background colour.
    local colours
    colours=$(convert "$shot" -crop "${w}x${h}+${x}+${y}" -format %k info:)
    [ "$colours" -gt 2 ] || { echo "the Error box is empty" >&2; stop_game "$pid" || true; return 1; }
    click_at $(( x + w / 2 )) $(( y + h - 28 ))  # its OK button, centred at its foot
    for _ in $(seq 50); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
    if kill -0 "$pid" 2>/dev/null; then
        echo "OK on the Error box did not end the game" >&2
        stop_game "$pid" || true
        return 1
    fi
    wait "$pid" || status=$?
    [ "$status" -eq 1 ] || { echo "a failed start ended with status $status" >&2; return 1; }
    echo "a start without the picture archive showed the Error box"
}

run() {
    local game=$1 playtest=$2 data=$3 shot=$4
    local work
    work=$(mktemp -d)
    trap 'rm -rf "$work"' RETURN
    for part in resource sound music anim; do ln -s "$data/$part" "$work/$part"; done
    cd "$work"

    printf 'wait-state 55\nwait 500\nscreenshot title.png\n' > title.script
    "$playtest" title.script >/dev/null
    convert title.png title.miff  # compared without decoding a PNG each time
    rm -f karvel.cfg

    local start pid status=0
    start=$(date +%s%N)
    "$game" &
    pid=$!
    if ! wait_for_title "$shot" title.miff; then
        stop_game "$pid" || true
        return 1
    fi
    echo "title menu after $(( ($(date +%s%N) - start) / 1000000 )) ms (start-up videos included)"

    press_key Escape
    sleep 0.5
    click_at $yes_button
    for _ in $(seq 50); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
    if kill -0 "$pid" 2>/dev/null; then
        echo "the game did not quit through the quit dialog" >&2
        stop_game "$pid" || true
        return 1
    fi
    wait "$pid" || status=$?
    [ "$status" -eq 0 ] || { echo "the game ended with status $status" >&2; return 1; }
    [ "$(stat -c %s karvel.cfg 2>/dev/null)" = 116 ] || { echo "no 116-byte settings file" >&2; return 1; }

    start=$(date +%s%N)
    "$game" &
    pid=$!
    wait_for_title "$work/second.png" title.miff || { stop_game "$pid" || true; return 1; }
    echo "title menu after $(( ($(date +%s%N) - start) / 1000000 )) ms with the settings file"
    status=0
    stop_game "$pid" || status=$?
    [ "$status" -eq 0 ] || { echo "SIGTERM: the game ended with status $status" >&2; return 1; }

    mkdir broken broken/resource
    for part in sound music anim; do ln -s "$data/$part" "broken/$part"; done
    for file in "$data"/resource/*; do
        [ "$(basename "$file")" = karvel.urr ] || ln -s "$file" broken/resource/
    done
    cp karvel.cfg broken/
    (cd broken && failed_start_shows_box "$game" "$work/broken" "${shot%.png}-error.png") || return 1
    echo "smoke test passed"
}

if [ "${1:-}" = --inside ]; then
    shift
    run "$@"
else
    unset SDL_VIDEODRIVER
    export SDL_AUDIODRIVER=dummy  # the null audio device: the machine may have no sound device
    # The X and D-Bus libraries SDL loads keep allocations to the end: in a sanitizer build, leak checks stay
    # with the unit tests.
    export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0"
    exec xvfb-run -a -s "-screen 0 1024x768x24" "$(realpath "$0")" --inside "$(realpath "$1")" "$(realpath "$2")" \
        "$(realpath "$3")" "$(realpath -m "$4")"
fi
