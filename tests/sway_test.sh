#!/usr/bin/env bash
# The window under sway, a tiling Wayland compositor, on its headless backend: floated at its own
# size, and tiled all the same on a low screen.
#
#   bash sway_test.sh path/to/steinfall_window_tests
set -euo pipefail
source "$(dirname "$0")/script_helpers.sh"
skip_leak_check
window_tests=$(realpath "$1")

if ! command -v sway >/dev/null || ! command -v swaymsg >/dev/null; then
    echo "sway is not installed: the window is not tested on a tiling desktop (apt-get install sway)"
    exit 77
fi

# sway refuses to run as root; there it and the window run as the user nobody, from a copy of the
# tests in a folder of nobody's, since the build's folder may be closed to other users.
as_user=()
runtime=$(mktemp -d)
chmod 700 "$runtime"
if [ "$(id -u)" -eq 0 ]; then
    as_user=(setpriv --reuid=nobody --regid=nogroup --clear-groups)
    cp "$window_tests" "$runtime/"
    window_tests=$runtime/$(basename "$window_tests")
    chown -R nobody:nogroup "$runtime"
fi
printf 'output * resolution 1024x768\n' >"$runtime/config"
chmod 644 "$runtime/config"

export XDG_RUNTIME_DIR=$runtime HOME=$runtime
env WLR_BACKENDS=headless WLR_LIBINPUT_NO_DEVICES=1 WLR_RENDERER=pixman \
    "${as_user[@]}" sway --config "$runtime/config" >"$runtime/sway.log" 2>&1 &
sway_pid=$!
trap 'kill "$sway_pid" 2>/dev/null; wait "$sway_pid" 2>/dev/null; rm -rf "$runtime"' EXIT

for _ in $(seq 50); do
    compgen -G "$runtime/sway-ipc.*.sock" >/dev/null && compgen -G "$runtime/wayland-*.lock" \
        >/dev/null && break
    kill -0 "$sway_pid" 2>/dev/null || break
    sleep 0.1
done
SWAYSOCK=$(compgen -G "$runtime/sway-ipc.*.sock") || fail "sway did not start: $(cat "$runtime/sway.log")"
WAYLAND_DISPLAY=$(basename "$(compgen -G "$runtime/wayland-*.lock")" .lock)
export SWAYSOCK WAYLAND_DISPLAY

"${as_user[@]}" env QT_QPA_PLATFORM=wayland "$window_tests" --gtest_filter='OnSway.*'
