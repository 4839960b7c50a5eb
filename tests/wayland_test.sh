#!/usr/bin/env bash
# The window under a real Wayland compositor: weston's headless backend, with Qt's Wayland
# platform. Its own title bar, a game by its keys, a maximise request that weston answers as a
# compositor does, and "C I A O" with a stored place, which Wayland never tells the program.
#
#   bash wayland_test.sh path/to/steinfall_window_tests
set -euo pipefail
source "$(dirname "$0")/script_helpers.sh"
window_tests=$1

if ! command -v weston >/dev/null; then
    echo "weston is not installed: the window is not tested under Wayland (apt-get install weston)"
    exit 77
fi

# A private runtime folder, as Wayland wants it, with weston's socket in it.
runtime=$(mktemp -d)
chmod 700 "$runtime"
export XDG_RUNTIME_DIR=$runtime WAYLAND_DISPLAY=steinfall-test
weston --backend=headless-backend.so --socket="$WAYLAND_DISPLAY" --idle-time=0 \
    >"$runtime/weston.log" 2>&1 &
weston_pid=$!
trap 'kill "$weston_pid" 2>/dev/null; wait "$weston_pid" 2>/dev/null; rm -rf "$runtime"' EXIT

for _ in $(seq 50); do
    [ -S "$runtime/$WAYLAND_DISPLAY" ] && break
    kill -0 "$weston_pid" 2>/dev/null || break
    sleep 0.1
done
if [ ! -S "$runtime/$WAYLAND_DISPLAY" ]; then
    echo "weston did not start:"
    cat "$runtime/weston.log"
    exit 1
fi

skip_leak_check

QT_QPA_PLATFORM=wayland "$window_tests" --gtest_filter=\
OnWayland.TheWindowDrawsItsOwnTitleBarWithoutButtons:\
GameThroughTheWindow.AMaximisedWindowReturnsToItsSizeAndTheGameGoesOn
