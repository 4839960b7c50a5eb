#!/usr/bin/env bash
# Keeps the house in order: only platform/ talks to the system (and the Windows window, which is
# made of Win32 calls, and the browser's, which reaches its page through emscripten), windows.h stays in platform/windows/ and ui/win32/, only ui/qt/ knows Qt,
# neither window includes the other, the recording window stays a test double, and includes run
# downward through the layers.
# Usage: check_layers.sh SOURCE_FOLDER (the project's src/)
set -uo pipefail
cd "$1" || exit 2

# Lowest first; a file may include its own layer and those below it.
layers=(platform files board player memory ui app)
rank() {
    local i
    for i in "${!layers[@]}"; do [ "${layers[$i]}" = "$1" ] && echo "$i" && return; done
    echo -1
}

faults=0
fault() {
    echo "$1"
    faults=$((faults + 1))
}

while IFS= read -r -d '' file; do
    layer="${file%%/*}"
    while IFS= read -r line; do
        number="${line%%:*}"
        header="${line#*:}"
        case "$header" in
        *'#include <windows.h>'*)
            [[ "$file" == platform/windows/* || "$file" == ui/win32/* ]] ||
                fault "$file:$number: windows.h outside platform/windows/ and ui/win32/: $header" ;;
        *'#include <'*.h'>'*)
            [[ "$layer" = platform || "$file" == ui/win32/* ]] ||
                fault "$file:$number: system header outside platform/ and ui/win32/: $header" ;;
        *'#include <Q'*)
            [[ "$file" == ui/qt/* ]] || fault "$file:$number: Qt header outside ui/qt/: $header" ;;
        *'#include "'*/*'"'*)
            target="${header#*\"}"
            target="${target%%/*}"
            [ "$(rank "$target")" -le "$(rank "$layer")" ] && continue
            fault "$file:$number: includes upward: $header" ;;
        esac
    done < <(grep -n '#include' "$file")
done < <(find . \( -path ./ui/qt -o -path ./ui/win32 -o -path ./ui/web \) -prune -o \( -name '*.h' -o -name '*.cpp' \) -print0 | sed -z 's|^\./||')

# The Qt folder: no system header either (Qt carries those calls).
while IFS= read -r hit; do
    fault "$hit: system header outside platform/"
done < <(grep -rn '#include <[^>]*\.h>' ui/qt 2>/dev/null)

# The Windows folder calls the system's user interface itself, and knows nothing of Qt.
while IFS= read -r hit; do
    fault "$hit: Qt in the Windows window"
done < <(grep -rnE '#include (<Q|"ui/qt/)' ui/win32 2>/dev/null)
while IFS= read -r hit; do
    fault "$hit: the Qt window includes the Windows one"
done < <(grep -rn '#include "ui/win32/' ui/qt 2>/dev/null)

# The browser's window reaches its page through emscripten alone, and knows neither other window.
while IFS= read -r hit; do
    fault "$hit: a system header in the browser's window"
done < <(grep -rn '#include <[^>]*\.h>' ui/web 2>/dev/null | grep -v '#include <emscripten.h>')
while IFS= read -r hit; do
    fault "$hit: another window in the browser's"
done < <(grep -rnE '#include (<Q|"ui/qt/|"ui/win32/)' ui/web 2>/dev/null)
while IFS= read -r hit; do
    fault "$hit: a desktop window includes the browser's"
done < <(grep -rn '#include "ui/web/' ui/qt ui/win32 2>/dev/null)

while IFS= read -r hit; do
    fault "$hit: the recording window is a test double and lives with the tests"
done < <(find . -iname '*Recording*')

if [ "$faults" -gt 0 ]; then
    echo "$faults faults in the layers"
    exit 1
fi
echo "The layers are in order."
