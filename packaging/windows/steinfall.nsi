; The Windows installer, in German: the program under Program Files, a Start-menu entry that
; plays in the saved-games folder, and an uninstaller that leaves the player's files there.
; The build passes with -D: VERSION, FOUR_PART_VERSION (2.6.0.0), PUBLISHER, PROGRAM (the built
; steinfall.exe), FILES (the folder of steinfall.ico, LIESMICH.txt and LIZENZ.txt) and OUTFILE.
Unicode true
; The 64-bit stub: the program is 64-bit, and only this stub starts under a 64-bit wine.
Target amd64-unicode
SetCompressor /SOLID lzma
ManifestDPIAware true
RequestExecutionLevel admin

!include "MUI2.nsh"

!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\STEINFALL"
!define UNINSTALLER "Deinstallieren.exe"

Name "STEINFALL ${VERSION}"
OutFile "${OUTFILE}"
InstallDir "$PROGRAMFILES64\STEINFALL"

!define MUI_ICON "${FILES}/steinfall.ico"
!define MUI_UNICON "${FILES}/steinfall.ico"
!define MUI_ABORTWARNING
!insertmacro MUI_PAGE_WELCOME
!insertmacro MUI_PAGE_LICENSE "${FILES}/LIZENZ.txt"
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_PAGE_FINISH
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES
!insertmacro MUI_LANGUAGE "German"

VIProductVersion "${FOUR_PART_VERSION}"
VIAddVersionKey /LANG=${LANG_GERMAN} "ProductName" "STEINFALL"
VIAddVersionKey /LANG=${LANG_GERMAN} "ProductVersion" "${VERSION}"
VIAddVersionKey /LANG=${LANG_GERMAN} "FileVersion" "${VERSION}"
VIAddVersionKey /LANG=${LANG_GERMAN} "FileDescription" "Installation von STEINFALL ${VERSION}"
VIAddVersionKey /LANG=${LANG_GERMAN} "CompanyName" "${PUBLISHER}"
VIAddVersionKey /LANG=${LANG_GERMAN} "LegalCopyright" "GNU General Public License, Version 3"

; The Start-menu entry is every user's; each player's files go to that player's saved games.
Section "STEINFALL"
    SetShellVarContext all
    SetOutPath "$INSTDIR"
    File "${PROGRAM}"
    File "${FILES}/LIESMICH.txt"
    File "${FILES}/LIZENZ.txt"
    WriteUninstaller "$INSTDIR\${UNINSTALLER}"
    CreateShortcut "$SMPROGRAMS\STEINFALL.lnk" "$INSTDIR\steinfall.exe" "--desktop" \
        "$INSTDIR\steinfall.exe" 0 SW_SHOWNORMAL "" "Vier in einer Reihe gegen einen lernenden Computer"

    WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayName" "STEINFALL"
    WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
    WriteRegStr HKLM "${UNINSTALL_KEY}" "Publisher" "${PUBLISHER}"
    WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\steinfall.exe"
    WriteRegStr HKLM "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
    WriteRegStr HKLM "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\${UNINSTALLER}"'
    WriteRegStr HKLM "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\${UNINSTALLER}" /S'
    WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoModify" 1
    WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoRepair" 1
SectionEnd

; Removes what the installer put down, and nothing the game wrote.
Section "Uninstall"
    SetShellVarContext all
    Delete "$SMPROGRAMS\STEINFALL.lnk"
    Delete "$INSTDIR\steinfall.exe"
    Delete "$INSTDIR\LIESMICH.txt"
    Delete "$INSTDIR\LIZENZ.txt"
    Delete "$INSTDIR\${UNINSTALLER}"
    RMDir "$INSTDIR"
    DeleteRegKey HKLM "${UNINSTALL_KEY}"
SectionEnd
