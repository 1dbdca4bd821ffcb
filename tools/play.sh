#!/usr/bin/env bash
# Builds what the game needs (the game, the data builder and the data set; no tests) and starts the game
# from its data folder. A later run builds only what changed; to start without any build step:
#   cd build/game && ../bin/karvel
set -euo pipefail
cd "$(dirname "$0")/.."
tools/setup.sh
[ -f build/build.ninja ] || cmake -S . -B build -G Ninja >/dev/null
cmake --build build -j "$(nproc)" --target karvel karvel_game_data
cd build/game
exec ../bin/karvel
