#!/usr/bin/env bash
# Installs the Windows release under wine, in a wine prefix of its own, as a player would: the
# installer runs silently, the program starts through the command of its Start-menu entry and
# writes its files into the saved-games folder, and the uninstaller removes the program, its
# entry and its uninstall key and leaves the player's files. The program must need no DLL beyond
# those every Windows has. An update goes into the folder of the first installation; while the
# installed game runs, neither the installer nor the uninstaller goes on. No window appears on any screen: wine
# draws with its null display driver.
#
#   bash windows_install_test.sh INSTALLER
set -euo pipefail
installer="$(realpath "$1")"
source "$(dirname "$0")/script_helpers.sh"

work="$(mktemp -d)"
export WINEPREFIX="$work/wine" WINEDEBUG=-all
# No Mono or Gecko to offer, and no menu entries for the desktop of the machine running the test.
export WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"
unset DISPLAY WAYLAND_DISPLAY
cleanup() {
    wineserver --kill 2> /dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT

wineboot --init > /dev/null 2>&1
wine reg add 'HKCU\Software\Wine\Drivers' /v Graphics /d null /f > /dev/null 2>&1
wineserver --wait
drive="$WINEPREFIX/drive_c"
program_folder="$drive/Program Files/STEINFALL"
start_menu_entry="$drive/ProgramData/Microsoft/Windows/Start Menu/Programs/STEINFALL.lnk"
uninstall_key='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\STEINFALL'

wine "$installer" /S
wineserver --wait
[ -f "$program_folder/steinfall.exe" ] || fail "no program under Program Files"
[ -f "$start_menu_entry" ] || fail "no Start-menu entry"
wine reg query "$uninstall_key" /v UninstallString > /dev/null 2>&1 || fail "no uninstall key"
wine reg query "$uninstall_key" /v EstimatedSize > /dev/null 2>&1 || fail "no estimated size"
help="$(wine "$program_folder/steinfall.exe" --help)"
[[ "$help" == *'Saved Games\STEINFALL'* && "$help" == *Startmenü* ]] ||
    fail "--help does not name the places on Windows: $help"

system_dlls='^(advapi32|bcrypt|comctl32|comdlg32|dwmapi|gdi32|gdiplus|imm32|kernel32|msvcrt|ole32|oleacc|oleaut32|shcore|shell32|shlwapi|uiautomationcore|user32|uxtheme|version|ws2_32)\.dll$'
while read -r dll; do
    [[ "${dll,,}" =~ $system_dlls ]] || fail "steinfall.exe needs $dll"
done < <(x86_64-w64-mingw32-objdump -p "$program_folder/steinfall.exe" | sed -n 's/^\s*DLL Name: //p')

# The entry's command, as Explorer runs it; the game runs until it is ended.
saved_games=("$drive"/users/*/"Saved Games")
game_folder="${saved_games[0]}/STEINFALL"
start_game() {
    rm -f "$game_folder/Neuerungen.txt"
    wine start "C:\\ProgramData\\Microsoft\\Windows\\Start Menu\\Programs\\STEINFALL.lnk"
    for _ in $(seq 600); do
        [ -f "$game_folder/Neuerungen.txt" ] && return
        sleep 0.1
    done
    fail "the Start-menu entry's command started no game in $game_folder"
}
installed="$(listing "$program_folder")"
start_game
wineserver --kill
wineserver --wait
[ "$(listing "$program_folder")" = "$installed" ] || fail "files written beside the program"
cmp "$program_folder/LIESMICH.txt" "$game_folder/Liesmich.txt" ||
    fail "the shipped LIESMICH.txt is not the Liesmich.txt the game writes"
player_files="$(listing "$game_folder")"

wine "$program_folder/Deinstallieren.exe" /S
wineserver --wait
[ ! -e "$program_folder" ] || fail "the program folder stays: $(ls "$program_folder")"
[ ! -e "$start_menu_entry" ] || fail "the Start-menu entry stays"
! wine reg query "$uninstall_key" > /dev/null 2>&1 || fail "the uninstall key stays"
[ "$(listing "$game_folder")" = "$player_files" ] || fail "the player's files changed on uninstalling"

# A folder of the player's choosing, remembered by the next installer. Without a blank in its
# name, the uninstaller can run in place, so that wine waits for it.
wine "$installer" /S '/D=C:\Spiele\Vier'
wineserver --wait
wine "$installer" /S
wineserver --wait
chosen_folder="$drive/Spiele/Vier"
[ -f "$chosen_folder/steinfall.exe" ] || fail "no program in the chosen folder"
[ ! -e "$program_folder" ] || fail "the update went to Program Files, not to the first folder"

# While the installed game runs, neither an update nor the uninstaller goes on.
start_game
! wine "$installer" /S || fail "the installer reported success with the game running"
! wine 'C:\Spiele\Vier\Deinstallieren.exe' /S '_?=C:\Spiele\Vier' ||
    fail "the uninstaller reported success with the game running"
[ -f "$chosen_folder/steinfall.exe" ] || fail "the uninstaller removed the running game's program"
[ -f "$chosen_folder/LIESMICH.txt" ] || fail "the uninstaller removed files of the running game"
wine reg query "$uninstall_key" > /dev/null 2>&1 || fail "the uninstall key went with the game running"
wineserver --kill
wineserver --wait
wine 'C:\Spiele\Vier\Deinstallieren.exe' /S
wineserver --wait
[ ! -e "$chosen_folder" ] || fail "the chosen folder stays: $(ls "$chosen_folder")"
echo "Windows installation: all checks passed"
