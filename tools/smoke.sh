#!/usr/bin/env bash
# Starts the game under a virtual X server from its data folder, lets it run for two seconds, takes a
# screenshot when ImageMagick's import is there, then sends SIGTERM, which the game must take as a window
# close: the script succeeds only when the game was still running and then exited with status 0.
# Usage: tools/smoke.sh GAME_PROGRAM GAME_FOLDER SCREENSHOT_FILE
set -euo pipefail

run() {
    local game=$1 folder=$2 shot=$3
    cd "$folder"
    "$game" &
    local pid=$!
    sleep 2
    if ! kill -0 "$pid" 2>/dev/null; then
        wait "$pid" || true
        echo "the game ended before it was asked to" >&2
        return 1
    fi
    # The window is found by its title; its screenshot shows the size it was given.
    if command -v import >/dev/null; then
        timeout 10 import -window KARVEL "$shot" || { echo "no window titled KARVEL" >&2; kill -TERM "$pid"; return 1; }
        local size
        size=$(identify -format %wx%h "$shot")
        [ "$size" = 1024x768 ] || { echo "window is $size, not the whole 1024x768 screen" >&2; kill -TERM "$pid"; return 1; }
    fi
    kill -TERM "$pid"
    local status=0
    wait "$pid" || status=$?
    echo "exit status $status"
    return "$status"
}

if [ "${1:-}" = --inside ]; then
    shift
    run "$@"
else
    unset SDL_VIDEODRIVER
    export SDL_AUDIODRIVER=dummy  # the machine may have no sound device
    # The X and D-Bus libraries SDL loads keep allocations to the end: in a sanitizer build, leak checks stay
    # with the unit tests.
    export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0"
    exec xvfb-run -a -s "-screen 0 1024x768x24" "$(realpath "$0")" --inside "$(realpath "$1")" "$2" "$3"
fi
