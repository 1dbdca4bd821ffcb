#!/usr/bin/env bash
# The game's smoke test under a virtual X server, with the null audio device, from a fresh folder beside
# the game's data (no settings file, so the start-up videos play first):
#   1. the play-test driver draws the title menu, the quit dialog and its pressed yes button headless: the
#      pictures the window must come to show;
#   2. the game starts; the test waits until its window shows the title menu and takes a screenshot;
#   3. Escape opens the quit dialog, a click on its yes button quits;
#   4. the game must have ended with status 0 and written a 116-byte settings file;
#   5. a second start, now with the settings file, is ended with SIGTERM, which the game takes as a window
#      close: status 0 again;
#   6. a start without the picture archive shows the "Error" box on the screen (screenshot NAME-error.png
#      beside SCREENSHOT_FILE); its OK ends the game with status 1.
# Usage: tools/smoke.sh GAME_PROGRAM PLAYTEST_PROGRAM GAME_FOLDER SCREENSHOT_FILE
set -euo pipefail

# Every step waits for what the game must come to show, never for a fixed time; the limit only ends a test
# whose game has hung, and is far above what a busy machine needs.
readonly patience=120                  # seconds any one awaited state may take
readonly yes_x=560 yes_y=446            # a point on the quit dialog's yes button
readonly yes_button_area="48x40+536+426"
readonly screen_tolerance=3000         # pixels a whole screen may differ by (pointer, markers)
readonly button_tolerance=200          # pixels the yes button may differ by; its hover frame differs by 1500

# Number of pixels in which two pictures, or the same area of them, differ noticeably.
differing_pixels() {
    local area=${3:-}
    if [ -n "$area" ]; then
        convert "$1" -crop "$area" +repage miff:- | compare -metric AE -fuzz 10% miff:- "$2" null: 2>&1 || true
    else
        compare -metric AE -fuzz 10% "$1" "$2" null: 2>&1 || true
    fi
}

# Waits until the screen matches REFERENCE (in AREA when given, REFERENCE then being that area) within
# TOLERANCE pixels; the matching capture is kept as SHOT when one is named. Polls without a pause: a capture
# and a comparison take a fifth of a second.
wait_for_screen() {
    local what=$1 reference=$2 tolerance=$3 area=${4:-} shot=${5:-}
    local limit=$(( $(date +%s) + patience )) differ="" capture
    capture=$(mktemp --suffix .miff)
    while [ "$(date +%s)" -lt "$limit" ]; do
        if import -window root "$capture" 2>/dev/null; then
            differ=$(differing_pixels "$capture" "$reference" "$area")
            if [ "${differ%%.*}" -lt "$tolerance" ] 2>/dev/null; then
                [ -z "$shot" ] || convert "$capture" "$shot"
                rm -f "$capture"
                return 0
            fi
        fi
    done
    rm -f "$capture"
    echo "$what did not appear within ${patience} s (last difference: ${differ:-none} pixels)" >&2
    return 1
}

# Waits until the game has ended and gives its exit status; 124 when it still runs at the limit.
wait_for_exit() {
    local pid=$1 limit=$(( $(date +%s) + patience )) status=0
    while kill -0 "$pid" 2>/dev/null; do
        [ "$(date +%s)" -lt "$limit" ] || return 124
        sleep 0.1
    done
    wait "$pid" || status=$?
    return "$status"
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

# Quits through the quit dialog. The game reads keys and buttons as held at its update ticks, so each is
# held until the screen shows that the game has seen it: Escape until the dialog is open, the mouse button
# until the yes button shows its pressed frame.
quit_through_dialog() {
    xdotool keydown Escape
    wait_for_screen "the quit dialog" quit.miff "$screen_tolerance" || { xdotool keyup Escape; return 1; }
    xdotool keyup Escape
    xdotool mousemove "$yes_x" "$yes_y" mousedown 1
    wait_for_screen "the pressed yes button" pressed-yes.miff "$button_tolerance" "$yes_button_area" ||
        { xdotool mouseup 1; return 1; }
    xdotool mouseup 1
}

# A start in FOLDER, whose picture archive is missing: the "Error" box must appear on the screen and name the
# archive; its OK ends the game with status 1.
failed_start_shows_box() {
    local game=$1 folder=$2 shot=$3 place="" status=0
    "$game" 2> "$folder/stderr.txt" &
    local pid=$! limit=$(( $(date +%s) + patience ))
    while [ "$(date +%s)" -lt "$limit" ] && kill -0 "$pid" 2>/dev/null; do
        place=$(window_place Error) && break
        sleep 0.1
    done
    if [ -z "$place" ]; then
        echo "no Error box on the screen; the game wrote: $(cat "$folder/stderr.txt")" >&2
        stop_game "$pid" || true
        return 1
    fi
    local w h x y colours=0
    read -r w h x y <<< "$place"
    # The box is drawn once it shows its text and its button: more than its background colour.
    while [ "$(date +%s)" -lt "$limit" ]; do
        colours=$(import -window root "$shot" && convert "$shot" -crop "${w}x${h}+${x}+${y}" -format %k info:) ||
            colours=0
        [ "$colours" -le 2 ] || break
    done
    [ "$colours" -gt 2 ] || { echo "the Error box is empty" >&2; stop_game "$pid" || true; return 1; }
    # Its OK button, centred at its foot. The box takes the press and the release in their order.
    xdotool mousemove $(( x + w / 2 )) $(( y + h - 28 )) click 1
    wait_for_exit "$pid" || status=$?
    if [ "$status" -eq 124 ]; then
        echo "OK on the Error box did not end the game" >&2
        stop_game "$pid" || true
        return 1
    fi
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

    # The pictures the window must come to show, drawn by the play-test driver: the title menu, the quit
    # dialog over it, and the dialog's yes button pressed (that area only).
    printf '%s\n' 'wait-state 55' 'wait 500' 'screenshot title.png' 'keydown Escape' 'wait 200' \
        'screenshot quit.png' 'keyup Escape' "move $yes_x $yes_y" 'press' 'wait 200' 'screenshot pressed.png' \
        'release' 'expect-quit' > references.script
    "$playtest" references.script >/dev/null
    convert title.png title.miff  # compared without decoding a PNG each time
    convert quit.png quit.miff
    convert pressed.png -crop "$yes_button_area" +repage pressed-yes.miff
    rm -f karvel.cfg

    local start pid status=0
    start=$(date +%s%N)
    "$game" &
    pid=$!
    if ! wait_for_screen "the title menu" title.miff "$screen_tolerance" "" "$shot"; then
        stop_game "$pid" || true
        return 1
    fi
    echo "title menu after $(( ($(date +%s%N) - start) / 1000000 )) ms (start-up videos included)"

    quit_through_dialog || { stop_game "$pid" || true; return 1; }
    wait_for_exit "$pid" || status=$?
    if [ "$status" -eq 124 ]; then
        echo "the game did not quit through the quit dialog" >&2
        stop_game "$pid" || true
        return 1
    fi
    [ "$status" -eq 0 ] || { echo "the game ended with status $status" >&2; return 1; }
    [ "$(stat -c %s karvel.cfg 2>/dev/null)" = 116 ] || { echo "no 116-byte settings file" >&2; return 1; }

    start=$(date +%s%N)
    "$game" &
    pid=$!
    wait_for_screen "the title menu" title.miff "$screen_tolerance" "" "$work/second.png" ||
        { stop_game "$pid" || true; return 1; }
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

. "$(dirname "$(realpath "$0")")/under_xvfb.sh"
under_xvfb "$(realpath "$1")" "$(realpath "$2")" "$(realpath "$3")" "$(realpath -m "$4")"
