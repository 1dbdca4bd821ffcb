# Sourced by the scripts that drive the game in a real window. `under_xvfb ARGS...` runs the script's own
# `run ARGS...` inside a virtual X server of the game's screen size: the first call starts the server and
# the script again inside it, where the same call runs `run`. Inside, audio is the null device (the machine
# may have no sound device) and a sanitizer build checks no leaks (the X and D-Bus libraries SDL loads keep
# allocations to the end; leak checks stay with the unit tests).
under_xvfb() {
    if [ "${KARVEL_INSIDE_XVFB:-}" = 1 ]; then
        run "$@"
        exit  # with run's status; a RETURN trap of run's is not run again
    fi
    unset SDL_VIDEODRIVER
    export SDL_AUDIODRIVER=dummy KARVEL_INSIDE_XVFB=1
    export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0"
    exec xvfb-run -a -s "-screen 0 1024x768x24" "$(realpath "$0")" "$@"
}
