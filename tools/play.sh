#!/usr/bin/env bash
# Builds everything, the data set included, and starts the game from its data folder.
set -euo pipefail
cd "$(dirname "$0")/.."
tools/setup.sh
jobs=$(nproc)
cmake -S . -B build -G Ninja >/dev/null
cmake --build build -j "$jobs"
cd build/game
exec ../bin/karvel
