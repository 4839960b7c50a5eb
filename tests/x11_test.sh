#!/usr/bin/env bash
# The real program under an X server (Xvfb): its window's class names the desktop entry, so that
# a task bar matches the window with its menu entry and icon; and SIGTERM, which a desktop session
# sends every program at log-out, ends the game with its settings and end record written.
#
#   bash x11_test.sh path/to/steinfall
set -euo pipefail
source "$(dirname "$0")/script_helpers.sh"
skip_leak_check
program=$(realpath "$1")

for tool in Xvfb xprop xdotool; do
    if ! command -v "$tool" >/dev/null; then
        echo "$tool is not installed: the program is not tested under X11 (apt-get install xvfb x11-utils xdotool)"
        exit 77
    fi
done

work=$(mktemp -d)
start_xvfb
trap 'kill "$xvfb_pid" 2>/dev/null; wait "$xvfb_pid" 2>/dev/null; rm -rf "$work"' EXIT
export QT_QPA_PLATFORM=xcb
unset WAYLAND_DISPLAY RESOURCE_NAME

mkdir "$work/game"
(cd "$work/game" && exec "$program") &
game_pid=$!
window=$(timeout 20 xdotool search --sync --limit 1 --pid "$game_pid") ||
    fail "the game's window did not appear"
class=$(xprop -id "$window" WM_CLASS)
[ "$class" = 'WM_CLASS(STRING) = "de.steinfall.steinfall", "de.steinfall.steinfall"' ] ||
    fail "the window's class is not the desktop entry's name: $class"

kill -TERM "$game_pid"
status=0
wait "$game_pid" || status=$?
[ "$status" -eq 0 ] || fail "SIGTERM ended the game with status $status"
[ "$(wc -l <"$work/game/Quarlik.cfg")" -eq 7 ] || fail "SIGTERM saved no settings"
[ "$(tail -n 2 "$work/game/Quarlik.log" | head -n 1 | tr -d ' \r')" = Programmende ] ||
    fail "SIGTERM wrote no end record"
echo "class $class; SIGTERM saved the settings and wrote the end record"
