#!/usr/bin/env bash
# Installs the Windows release under wine, in a wine prefix of its own, as a player would: the
# installer runs silently, the program starts through the command of its Start-menu entry and
# writes its files into the saved-games folder, and the uninstaller removes the program, its
# entry and its uninstall key and leaves the player's files. The program must need no DLL beyond
# those every Windows has. No window appears on any screen: wine draws with its null display
# driver.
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

system_dlls='^(advapi32|bcrypt|comctl32|comdlg32|dwmapi|gdi32|gdiplus|imm32|kernel32|msvcrt|ole32|oleacc|oleaut32|shcore|shell32|shlwapi|uiautomationcore|user32|uxtheme|version|ws2_32)\.dll$'
while read -r dll; do
    [[ "${dll,,}" =~ $system_dlls ]] || fail "steinfall.exe needs $dll"
done < <(x86_64-w64-mingw32-objdump -p "$program_folder/steinfall.exe" | sed -n 's/^\s*DLL Name: //p')

# The entry's command, as Explorer runs it; the game runs until it is ended.
installed="$(listing "$program_folder")"
wine start "C:\\ProgramData\\Microsoft\\Windows\\Start Menu\\Programs\\STEINFALL.lnk"
saved_games=("$drive"/users/*/"Saved Games")
game_folder="${saved_games[0]}/STEINFALL"
for _ in $(seq 600); do
    [ -f "$game_folder/Neuerungen.txt" ] && break
    sleep 0.1
done
wineserver --kill
wineserver --wait
[ -f "$game_folder/Quarlik.log" ] || fail "the Start-menu entry's command wrote no log in $game_folder"
[ "$(listing "$program_folder")" = "$installed" ] || fail "files written beside the program"
player_files="$(listing "$game_folder")"

wine "$program_folder/Deinstallieren.exe" /S
wineserver --wait
[ ! -e "$program_folder" ] || fail "the program folder stays: $(ls "$program_folder")"
[ ! -e "$start_menu_entry" ] || fail "the Start-menu entry stays"
! wine reg query "$uninstall_key" > /dev/null 2>&1 || fail "the uninstall key stays"
[ "$(listing "$game_folder")" = "$player_files" ] || fail "the player's files changed on uninstalling"
echo "Windows installation: all checks passed"
