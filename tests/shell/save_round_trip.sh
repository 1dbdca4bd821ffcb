#!/bin/sh
# Two play-test processes on one work folder: the first saves a game, the second loads it. Both print the
# game's hash after the save or load and again after the same turns; the two lists must be equal.
# Usage: save_round_trip.sh KARVEL_PLAYTEST GAME_DATA FIRST_SCRIPT SECOND_SCRIPT
set -eu
[ $# -eq 4 ] || { echo "usage: $0 KARVEL_PLAYTEST GAME_DATA FIRST_SCRIPT SECOND_SCRIPT" >&2; exit 2; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
"$1" --data "$2" --work "$work/game" "$3" > "$work/first.out"
"$1" --data "$2" --work "$work/game" "$4" > "$work/second.out"
grep '^hash: ' "$work/first.out" > "$work/first.hash" || true
grep '^hash: ' "$work/second.out" > "$work/second.hash" || true
cat "$work/first.hash"
if [ "$(wc -l < "$work/first.hash")" -ne 2 ] || ! cmp -s "$work/first.hash" "$work/second.hash"; then
    echo "the loaded game went another way:" >&2
    cat "$work/second.hash" >&2
    exit 1
fi
