# What the tests' scripts share: a failure with its reason, and a folder's listing to compare.

fail() {
    echo "FAILED: $*" >&2
    exit 1
}

# Every file below a folder with its size and time of change.
listing() {
    find "$1" -printf '%P %s %T@\n' | sort
}

# Starts Xvfb on the first free display, for the rest of the script: exports DISPLAY and sets
# xvfb_pid. The caller ends it.
start_xvfb() {
    local displays
    displays=$(mktemp)
    Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$displays" >/dev/null 2>&1 &
    xvfb_pid=$!
    for _ in $(seq 100); do
        [ -s "$displays" ] && break
        sleep 0.1
    done
    [ -s "$displays" ] || fail "Xvfb did not start"
    export DISPLAY=":$(head -n 1 "$displays")"
    rm -f "$displays"
}

# Under the sanitizers the libraries of a real display (libwayland-client, libdbus, Mesa's EGL
# driver) keep blocks to the end, some in a library unloaded before the leak check can even name
# it: a program on a real display runs without the leak check. The window's own code is
# leak-checked on the offscreen platform.
skip_leak_check() {
    export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0"
}
