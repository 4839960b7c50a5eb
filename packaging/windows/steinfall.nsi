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
!include "FileFunc.nsh"
!include "LogicLib.nsh"

!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\STEINFALL"
!define UNINSTALLER "Deinstallieren.exe"

Name "STEINFALL ${VERSION}"
OutFile "${OUTFILE}"
InstallDir "$PROGRAMFILES64\STEINFALL"
; An update goes where the first installation went, so no copy is left without its entry.
InstallDirRegKey HKLM "${UNINSTALL_KEY}" "InstallLocation"
; The game's own title in place of NSIS's version line.
BrandingText "STEINFALL - V${VERSION}"

!define MUI_ICON "${FILES}/steinfall.ico"
!define MUI_UNICON "${FILES}/steinfall.ico"
!define MUI_ABORTWARNING
!insertmacro MUI_PAGE_WELCOME
; The GPL asks for no acceptance: the page informs, and its button goes on.
!define MUI_LICENSEPAGE_TEXT_BOTTOM "Die GNU General Public License verlangt keine Zustimmung: Sie dürfen STEINFALL benutzen, ohne sie anzunehmen. Sie sagt, unter welchen Bedingungen Sie es weitergeben und verändern dürfen."
!define MUI_LICENSEPAGE_BUTTON "&Weiter >"
!define MUI_PAGE_HEADER_TEXT "Lizenz"
!define MUI_PAGE_HEADER_SUBTEXT "STEINFALL ist freie Software unter der GNU General Public License."
!define MUI_LICENSEPAGE_TEXT_TOP "Drücken Sie die BILD-AB-Taste, um den Rest der Lizenz zu lesen."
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

; A game running from the installed program keeps it from being replaced or removed. The game is
; found by the class of its window and the path of its program, which a game started from
; another copy does not share. The player is asked to end it with "C I A O" and to try again;
; silently, or when the player cancels, nothing is changed.
!macro EndRunningGame un
Function ${un}endRunningGame
    retry:
        StrCpy $1 0
    next:
        System::Call 'user32::FindWindowExW(p 0, p r1, w "SteinfallForm", p 0) p .r1'
        StrCmp $1 0 done
        System::Call 'user32::GetWindowThreadProcessId(p r1, *i .r2)'
        System::Call 'kernel32::OpenProcess(i 0x1000, i 0, i r2) p .r3'
        StrCpy $4 ""
        System::Call 'kernel32::QueryFullProcessImageNameW(p r3, i 0, w .r4, *i ${NSIS_MAX_STRLEN})'
        System::Call 'kernel32::CloseHandle(p r3)'
        StrCmp $4 "$INSTDIR\steinfall.exe" 0 next
        MessageBox MB_RETRYCANCEL|MB_ICONEXCLAMATION \
            "STEINFALL läuft noch.$\r$\nBeenden Sie das Spiel mit $\"C I A O$\" und wiederholen Sie dann." \
            /SD IDCANCEL IDRETRY retry
        SetErrorLevel 2
        Quit
    done:
FunctionEnd
!macroend
!insertmacro EndRunningGame ""
!insertmacro EndRunningGame "un."

; The Start-menu entry is every user's; each player's files go to that player's saved games.
Section "STEINFALL"
    SetShellVarContext all
    Call endRunningGame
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
    ${GetSize} "$INSTDIR" "/S=0K" $0 $1 $2
    IntFmt $0 "0x%08X" $0
    WriteRegDWORD HKLM "${UNINSTALL_KEY}" "EstimatedSize" "$0"
SectionEnd

; Removes what the installer put down, and nothing the game wrote. Success is reported only once
; every installed file is gone; otherwise the uninstaller and its entry stay, to try again.
Section "Uninstall"
    SetShellVarContext all
    Call un.endRunningGame
    Delete "$SMPROGRAMS\STEINFALL.lnk"
    Delete "$INSTDIR\steinfall.exe"
    Delete "$INSTDIR\LIESMICH.txt"
    Delete "$INSTDIR\LIZENZ.txt"
    ${If} ${FileExists} "$INSTDIR\steinfall.exe"
    ${OrIf} ${FileExists} "$INSTDIR\LIESMICH.txt"
    ${OrIf} ${FileExists} "$INSTDIR\LIZENZ.txt"
        MessageBox MB_OK|MB_ICONSTOP \
            "STEINFALL konnte nicht vollständig entfernt werden: Dateien in $\"$INSTDIR$\" werden noch benutzt. Beenden Sie die Programme, die sie benutzen, und deinstallieren Sie erneut." \
            /SD IDOK
        SetErrorLevel 2
        Quit
    ${EndIf}
    Delete "$INSTDIR\${UNINSTALLER}"
    ; The folder goes when nothing else is left in it.
    RMDir "$INSTDIR"
    DeleteRegKey HKLM "${UNINSTALL_KEY}"
SectionEnd
