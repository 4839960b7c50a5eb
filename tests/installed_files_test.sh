#!/usr/bin/env bash
# Installs the game into a temporary prefix and checks it as a desktop would find it: a valid
# desktop entry whose TryExec is found through PATH and whose command plays in
# $XDG_DATA_HOME/steinfall, valid AppStream data that launches that entry, its icon as bitmaps
# and as well-formed SVG, and a program that answers --version and
# --help and refuses anything else, writing no file.
#
#   bash installed_files_test.sh BUILD_FOLDER VERSION
set -euo pipefail
build="$1"
version="$2"

fail() {
    echo "FAILED: $*" >&2
    exit 1
}

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
prefix="$work/prefix"
cmake --install "$build" --prefix "$prefix" > /dev/null

metainfo=("$prefix"/share/metainfo/*.metainfo.xml)
appstreamcli validate --no-net --strict "${metainfo[@]}" || fail "appstreamcli validate"
id="$(sed -n 's:.*<id>\(.*\)</id>.*:\1:p' "${metainfo[@]}")"
launchable="$(sed -n 's:.*<launchable type="desktop-id">\(.*\)<.*:\1:p' "${metainfo[@]}")"
[ "$launchable" = "$id.desktop" ] || fail "the desktop entry $launchable is not named after $id"
entry="$prefix/share/applications/$launchable"
desktop-file-validate "$entry" || fail "desktop-file-validate"
grep -qx "StartupNotify=true" "$entry" || fail "no startup notification"

icon="$(sed -n 's/^Icon=//p' "$entry")"
theme="$prefix/share/icons/hicolor"
[ -f "$theme/48x48/apps/$icon.png" ] || fail "no bitmap icon named $icon"
xmllint --noout "$theme/scalable/apps/$icon.svg" || fail "no well-formed scalable icon named $icon"

program="$(sed -n 's/^TryExec=//p' "$entry")"
[[ "$program" != */* ]] || fail "TryExec names a path: $program"
export PATH="$prefix/bin:$PATH"
[ "$(command -v "$program")" = "$prefix/bin/steinfall" ] || fail "TryExec not found through PATH"

# Answers and refusals, in an empty folder with an empty home: nothing may appear in either.
mkdir "$work/empty" "$work/home"
cd "$work/empty"
export HOME="$work/home"
unset XDG_DATA_HOME
[ "$(steinfall --version)" = "steinfall $version" ] || fail "--version"
steinfall --help | grep -q -- "--desktop" || fail "--help"
status=0
steinfall --gibt-es-nicht 2> "$work/refusal" || status=$?
[ "$status" -eq 2 ] || fail "an unknown argument ends with status $status"
grep -q "unbekanntes Argument" "$work/refusal" || fail "the refusal is not in German"
written="$(find "$work/empty" "$work/home" -mindepth 1)"
[ -z "$written" ] || fail "files written: $written"

# The entry's command as a launcher runs it, field codes removed: the game's files go to
# $XDG_DATA_HOME/steinfall, which it creates, and none to the folder it starts in.
command="$(sed -n 's/^Exec=//p' "$entry" | sed 's/ %[fFuUdDnNickvm]//g')"
export XDG_DATA_HOME="$work/data"
QT_QPA_PLATFORM=offscreen $command 2> /dev/null &
game=$!
for _ in $(seq 100); do
    [ -f "$XDG_DATA_HOME/steinfall/Neuerungen.txt" ] && break
    sleep 0.1
done
kill "$game"
wait "$game" 2> /dev/null || true
[ -f "$XDG_DATA_HOME/steinfall/Quarlik.log" ] || fail "the desktop entry's command wrote no log"
[ -z "$(find "$work/empty" -mindepth 1)" ] || fail "files written in the working folder"
echo "installed files: all checks passed"
