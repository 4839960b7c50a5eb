#!/usr/bin/env bash
# `steinfall --bilanz` as a terminal user or a script runs it: in a folder that holds nothing but
# a log it prints the known record in UTF-8 and changes nothing; beside a running game it works
# and changes nothing; in an empty folder it says that the log is missing, creates nothing and
# ends with status 1. A Windows program runs under wine, its output redirected to a file, and
# the test of a running game beside it is left to the Linux program.
#
#   bash bilanz_command_test.sh PROGRAM EXPECTED_FOLDER
set -uo pipefail
program="$(realpath "$1")"
expected="$(realpath "$2")"
run=("$program")
[[ "$program" == *.exe ]] && run=(wine "$program")
source "$(dirname "$0")/script_helpers.sh"

work="$(mktemp -d)"
game=""
cleanup() {
    [ -n "$game" ] && kill "$game" 2>/dev/null && wait "$game" 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT

# Only a log.
mkdir "$work/log"
cp "$expected/session/Quarlik.log" "$work/log/"
before="$(listing "$work/log")"
(cd "$work/log" && "${run[@]}" --bilanz >"$work/out.txt") || fail "status $? beside a log alone"
cmp "$work/out.txt" "$expected/bilanz/log_only.txt" ||
    { diff "$work/out.txt" "$expected/bilanz/log_only.txt"; fail "not the known record"; }
[ "$(listing "$work/log")" == "$before" ] || fail "a file changed beside a log alone"

# An empty folder.
mkdir "$work/empty"
(cd "$work/empty" && "${run[@]}" --bilanz >"$work/out.txt")
status=$?
[ "$status" -eq 1 ] || fail "status $status in an empty folder"
grep -q '^Logbuch: keine Datei „Quarlik.log“ im Ordner' "$work/out.txt" ||
    fail "no word of the missing log"
[ -z "$(ls -A "$work/empty")" ] || fail "created $(ls -A "$work/empty")"

if [[ "$program" == *.exe ]]; then
    echo "steinfall.exe --bilanz: the known record in UTF-8 beside a log alone; nothing changed"
    exit 0
fi

# Beside a game that holds its folder: the game's start-up is done once it has written its news.
mkdir "$work/game"
cp "$expected/session/Quarlik.log" "$work/game/"
(cd "$work/game" && QT_QPA_PLATFORM=offscreen exec "$program") &
game=$!
for _ in $(seq 300); do
    [ -f "$work/game/Neuerungen.txt" ] && break
    sleep 0.1
done
[ -f "$work/game/Neuerungen.txt" ] || fail "the game did not start"
sleep 0.5
before="$(listing "$work/game")"
(cd "$work/game" && "$program" --bilanz >"$work/out.txt") || fail "status $? beside a running game"
grep -q '^Seit dem letzten Programmstart: 0 Spiele$' "$work/out.txt" ||
    fail "not the running game's record: $(cat "$work/out.txt")"
grep -q '^Erklärte Spiele: 2, seit dem 5.3.2026$' "$work/out.txt" || fail "the games before it"
[ "$(listing "$work/game")" == "$before" ] || fail "a file changed beside a running game"
kill -0 "$game" || fail "the game ended"
echo "steinfall --bilanz: the known record, beside a log alone and a running game; nothing changed"
