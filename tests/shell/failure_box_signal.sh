#!/usr/bin/env bash
# A start-up failure under a virtual X server: while its "Error" box waits for the player, SIGTERM ends the
# game with the failure status 1 (the box's own loop would otherwise wait for ever).
# Usage: failure_box_signal.sh GAME_PROGRAM PLAYTEST_PROGRAM GAME_FOLDER
set -euo pipefail

readonly box_wait=60  # seconds the game may take to show its box (more on a loaded machine)
readonly end_wait=120 # seconds it may take to end after the signal: a limit for a hung game, not a wait

run() {
    local game=$1 playtest=$2 data=$3 work
    work=$(mktemp -d)
    trap 'rm -rf "$work"' RETURN
    # The game's folder with a settings file of a normal start, so that no start-up video plays; then the
    # picture archive taken away, so that the engine's start shows its box.
    cp -rs "$data/." "$work/game"
    cd "$work/game"
    printf 'wait-state 55\n' > title.script
    "$playtest" title.script > /dev/null
    rm resource/karvel.urr

    "$game" 2> stderr.txt &
    local pid=$! limit=$(( $(date +%s) + box_wait )) status=0
    until xwininfo -name Error > /dev/null 2>&1; do
        if [ "$(date +%s)" -ge "$limit" ] || ! kill -0 "$pid" 2> /dev/null; then
            echo "no Error box on the screen; the game wrote: $(cat stderr.txt)" >&2
            kill -KILL "$pid" 2> /dev/null || true
            return 1
        fi
        sleep 0.2
    done
    kill -TERM "$pid"
    for _ in $(seq $(( end_wait * 10 ))); do kill -0 "$pid" 2> /dev/null || break; sleep 0.1; done
    if kill -0 "$pid" 2> /dev/null; then
        echo "SIGTERM did not end the game while its Error box was shown" >&2
        kill -KILL "$pid" 2> /dev/null || true
        return 1
    fi
    wait "$pid" || status=$?
    [ "$status" -eq 1 ] || { echo "SIGTERM in the Error box ended the game with status $status" >&2; return 1; }
    echo "SIGTERM in the start-up Error box ended the game with status 1"
}

. "$(dirname "$(realpath "$0")")/../../tools/under_xvfb.sh"
under_xvfb "$(realpath "$1")" "$(realpath "$2")" "$(realpath "$3")"
