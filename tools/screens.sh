#!/bin/sh
# Renders every screen of the game headless into pictures and one overview sheet.
# Usage: tools/screens.sh [BUILD_DIR [OUT_DIR]]   (default: build and BUILD_DIR/screens)
# Plays each tests/contact/*.playtest through karvel-playtest on the built data (each screenshot is named
# after its state: 51_town.png), then karvel-contact-sheet checks every picture and writes OUT_DIR/overview.png
# with the state number under each thumbnail. Build first: ninja -C BUILD_DIR karvel-playtest
# karvel-contact-sheet karvel_game_data. Exit status 1 when a script or a picture's check fails.
set -u
here=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:-$here/build}" && pwd)
out=${2:-$build/screens}
mkdir -p "$out"
out=$(cd "$out" && pwd)
rm -f "$out"/*.png
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
status=0
for script in "$here"/tests/contact/*.playtest; do
    if ! (cd "$out" && "$build/bin/karvel-playtest" --data "$build/game" "$script" > /dev/null); then
        echo "screens: $(basename "$script") failed" >&2
        status=1
    fi
done
"$build/bin/karvel-contact-sheet" "$out/overview.png" $(ls "$out"/*.png | grep -v '/overview.png$') || status=1
exit $status
