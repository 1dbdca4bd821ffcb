#!/usr/bin/env bash
# Installs the Debian packages the project needs, when any is missing. Runs as root directly, else with sudo.
set -euo pipefail

packages=(
    build-essential cmake ninja-build pkg-config            # compiler, build system
    libgtest-dev libgmock-dev libbenchmark-dev              # tests and benchmarks
    libsdl2-dev                                             # window, input and sound output
    xfonts-base                                             #   and the X server's fonts its message box needs
    libavformat-dev libavcodec-dev libavutil-dev            # music and video decoding
    libswresample-dev libswscale-dev                        #   (sound and picture conversion)
    libjpeg62-turbo-dev                                     # JPEG pictures
    libfreetype-dev fonts-dejavu-core fonts-dejavu-extra    # the data builder draws the font strips
    xvfb xauth imagemagick                                  # the game's smoke test: virtual X server, screenshot
    xdotool x11-utils                                       #   its key presses and clicks, window places
    libpng-dev                                              # the play-test driver's screenshots
    clang libclang-rt-14-dev                                # fuzz targets (libFuzzer) and the thread-sanitizer build
)

missing=()
for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing: ${missing[*]}"
run_root() {
    if [ "$(id -u)" -eq 0 ]; then
        "$@"
    elif command -v sudo >/dev/null; then
        sudo "$@"
    else
        echo "setup: root rights are needed to install ${missing[*]}" >&2
        exit 1
    fi
}
run_root env DEBIAN_FRONTEND=noninteractive apt-get update -qq
run_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
