; The uninstaller proper, Uninstall.dat in the program's folder: removes Quadrel's files, links
; and registry entries. Uninstall.exe (uninstall/uninstall.cpp) runs it from a copy in the
; temporary folder with the folder as /D= and waits for it: NSIS's own uninstallers copy
; themselves away and return at once, before anything is removed. makensis gets VERSION,
; VERSION4, VENDOR, DESCRIPTION, FILES, ICON, BITMAP, OUTFILE as the installer does.
;
; Exit codes: 0 removed; 1 cancelled by the user; 2 not started by Uninstall.exe; 3 Quadrel is
; running (silently nothing was changed).

Unicode true
Target amd64-unicode
SetCompressor /SOLID lzma
RequestExecutionLevel admin
ManifestDPIAware true

!include MUI2.nsh
!include LogicLib.nsh
!include installer-common.nsh

Name "Quadrel ${VERSION}"
Caption "Quadrel ${VERSION} deinstallieren"
OutFile "${OUTFILE}"
BrandingText " "
InstallButtonText "Deinstallieren"

VIProductVersion ${VERSION4}
VIFileVersion ${VERSION4}
VIAddVersionKey /LANG=1031 ProductName "Quadrel"
VIAddVersionKey /LANG=1031 CompanyName "${VENDOR}"
VIAddVersionKey /LANG=1031 FileDescription "Deinstallation von Quadrel – ${DESCRIPTION}"
VIAddVersionKey /LANG=1031 FileVersion "${VERSION}"
VIAddVersionKey /LANG=1031 ProductVersion "${VERSION}"
VIAddVersionKey /LANG=1031 LegalCopyright "MIT-Lizenz, ${VENDOR}"

!define MUI_ICON "${ICON}"
!define MUI_WELCOMEFINISHPAGE_BITMAP "${BITMAP}"
!define MUI_WELCOMEPAGE_TITLE "Quadrel ${VERSION} deinstallieren"
!define MUI_WELCOMEPAGE_TEXT "Quadrel wird aus $INSTDIR, dem Startmenü und vom Desktop entfernt, für alle Benutzer dieses Computers.$\r$\n$\r$\nKlicken Sie auf „Deinstallieren“, um fortzufahren."
!define MUI_PAGE_CUSTOMFUNCTION_LEAVE AskToCloseQuadrel
!insertmacro MUI_PAGE_WELCOME
!insertmacro MUI_PAGE_INSTFILES
!define MUI_FINISHPAGE_TITLE "Quadrel wurde entfernt"
!define MUI_FINISHPAGE_TEXT "Quadrel wurde von diesem Computer entfernt."
!insertmacro MUI_PAGE_FINISH
!insertmacro MUI_LANGUAGE German

Section
  Call CheckQuadrelClosed
  Delete "$SMPROGRAMS\Quadrel\Quadrel.lnk"
  Delete "$SMPROGRAMS\Quadrel\Quadrel deinstallieren.lnk"
  RMDir "$SMPROGRAMS\Quadrel"
  Delete "$DESKTOP\Quadrel.lnk"
  !include "${FILES}"
  Delete "$INSTDIR\Uninstall.dat"
  DeleteRegKey HKLM "${UNINSTALL_KEY}"

  ; Uninstall.exe is running, waiting for this program: its file cannot be deleted, but it can
  ; be moved, into the temporary folder when that lies on the same drive.
  GetTempFileName $0
  Delete $0
  ClearErrors
  Rename "$INSTDIR\Uninstall.exe" $0
  ${If} ${Errors}
    Delete /REBOOTOK "$INSTDIR\Uninstall.exe"
  ${EndIf}
  RMDir "$INSTDIR"
SectionEnd

Function .onInit
  SetShellVarContext all
  ; Started other than by Uninstall.exe, it would work in its own folder and could not empty it.
  ${If} $EXEDIR == $INSTDIR
  ${OrIfNot} ${FileExists} "$INSTDIR\Uninstall.exe"
    MessageBox MB_OK|MB_ICONSTOP "Bitte Quadrel mit Uninstall.exe im Ordner von Quadrel deinstallieren." /SD IDOK
    SetErrorLevel 2
    Quit
  ${EndIf}
FunctionEnd

Function AskToCloseQuadrel
  Call CheckQuadrelClosed
FunctionEnd

Function CheckQuadrelClosed
  !insertmacro WaitUntilQuadrelClosed "$INSTDIR" "Die Deinstallation wurde abgebrochen; es wurde nichts geändert."
FunctionEnd
