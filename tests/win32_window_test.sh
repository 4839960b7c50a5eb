#!/usr/bin/env bash
# Runs the Win32 window's tests under wine on an X display of their own, once at 96 and once at
# 144 dots per inch, each in a wine prefix of its own: wine keeps a screen's dots per inch and its
# display for as long as the prefix's wineserver runs.
# Usage: win32_window_test.sh PROGRAM FOLDER (the tests built for Windows; a folder for the prefixes)
set -uo pipefail
program=$1
folder=$2

source "$(dirname "$0")/script_helpers.sh"

start_xvfb
trap 'kill "$xvfb_pid"; wait "$xvfb_pid"' EXIT
status=0
for dotsPerInch in 96 144; do
    echo "--- at $dotsPerInch dots per inch"
    export WINEPREFIX="$folder/wine-$dotsPerInch" WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
    # The first run makes the prefix, which takes a while.
    [ -d "$WINEPREFIX" ] || wineboot --init >/dev/null 2>&1
    wine reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d "$dotsPerInch" /f \
        >/dev/null 2>&1
    # Without a window manager on the display, wine waits two seconds for one at every window it
    # hides; windows it manages itself need no such wait.
    wine reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /d N /f >/dev/null 2>&1
    STEINFALL_DOTS_PER_INCH=$dotsPerInch wine "$program" || status=1
    wineserver --kill
    wineserver --wait
done
exit "$status"
