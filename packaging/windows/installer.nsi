; The Windows installer: German throughout, for all users, into the folder of an existing
; installation when there is one, replacing every file there or reporting that it could not.
; makensis gets from packaging/windows/make-packages: VERSION (2.1), VERSION4 (2.1.0.0), VENDOR,
; DESCRIPTION, STAGE (the program's folder), UNINSTALLER (the folder with Uninstall.exe and
; Uninstall.dat), LICENCE, ICON, BITMAP, SIZE_KB, OUTFILE.
;
; Exit codes: 0 installed; 1 cancelled by the user; 2 a file could not be written;
; 3 Quadrel is running (silently nothing was changed).

Unicode true
Target amd64-unicode
SetCompressor /SOLID lzma
RequestExecutionLevel admin
ManifestDPIAware true

!include MUI2.nsh
!include LogicLib.nsh
!include FileFunc.nsh
!include Sections.nsh
!include installer-common.nsh

Name "Quadrel ${VERSION}"
OutFile "${OUTFILE}"
InstallDir "$PROGRAMFILES64\Quadrel"
BrandingText " "
; A file that cannot be replaced stops the installation: it is never skipped.
AllowSkipFiles off

VIProductVersion ${VERSION4}
VIFileVersion ${VERSION4}
VIAddVersionKey /LANG=1031 ProductName "Quadrel"
VIAddVersionKey /LANG=1031 CompanyName "${VENDOR}"
VIAddVersionKey /LANG=1031 FileDescription "Installation von Quadrel – ${DESCRIPTION}"
VIAddVersionKey /LANG=1031 FileVersion "${VERSION}"
VIAddVersionKey /LANG=1031 ProductVersion "${VERSION}"
VIAddVersionKey /LANG=1031 LegalCopyright "MIT-Lizenz, ${VENDOR}"

!define MUI_ICON "${ICON}"
!define MUI_WELCOMEFINISHPAGE_BITMAP "${BITMAP}"
!define MUI_ABORTWARNING
!define MUI_ABORTWARNING_TEXT "Soll die Installation von Quadrel abgebrochen werden? Eine vorhandene Installation bleibt unverändert."

!define MUI_WELCOMEPAGE_TITLE "Quadrel ${VERSION} installieren"
!define MUI_WELCOMEPAGE_TEXT "Quadrel übt die binomischen Formeln.$\r$\n$\r$\nDer Assistent installiert Quadrel ${VERSION} für alle Benutzer dieses Computers. Ist Quadrel schon installiert, wird es in seinem Ordner ersetzt; geändert wird erst, wenn Sie auf „Installieren“ klicken.$\r$\n$\r$\nKlicken Sie auf „Weiter“, um fortzufahren."
!insertmacro MUI_PAGE_WELCOME
!define MUI_LICENSEPAGE_TEXT_TOP "Quadrel ist freie Software unter der MIT-Lizenz."
!insertmacro MUI_PAGE_LICENSE "${LICENCE}"
!define MUI_PAGE_CUSTOMFUNCTION_PRE SkipFolderOnUpgrade
!insertmacro MUI_PAGE_DIRECTORY
!define MUI_PAGE_CUSTOMFUNCTION_LEAVE AskToCloseQuadrel
!insertmacro MUI_PAGE_COMPONENTS
!insertmacro MUI_PAGE_INSTFILES
!define MUI_FINISHPAGE_RUN "$INSTDIR\quadrel.exe"
!define MUI_FINISHPAGE_RUN_TEXT "Quadrel starten"
!insertmacro MUI_PAGE_FINISH
!insertmacro MUI_LANGUAGE German

Var Upgrade

Section "Quadrel" SecProgram
  SectionIn RO
  Call CheckQuadrelClosed
  SetOutPath "$INSTDIR"
  File /r "${STAGE}\*.*"
  File "${UNINSTALLER}\Uninstall.exe"
  File "${UNINSTALLER}\Uninstall.dat"
  ; Files that earlier versions installed and this one does not, and their uninstaller's
  ; Start-menu link and registry key.
  Delete "$INSTDIR\plugins\styles\qwindowsvistastyle.dll"
  RMDir "$INSTDIR\plugins\styles"
  Delete "$SMPROGRAMS\Quadrel\Uninstall.lnk"
  DeleteRegKey HKLM "Software\${VENDOR}\Quadrel"
  DeleteRegKey /ifempty HKLM "Software\${VENDOR}"

  CreateDirectory "$SMPROGRAMS\Quadrel"
  CreateShortcut "$SMPROGRAMS\Quadrel\Quadrel.lnk" "$INSTDIR\quadrel.exe"
  CreateShortcut "$SMPROGRAMS\Quadrel\Quadrel deinstallieren.lnk" "$INSTDIR\Uninstall.exe"

  ; Written last: the entry names this version only once all its files are in place.
  WriteRegStr HKLM "${UNINSTALL_KEY}" DisplayName "Quadrel"
  WriteRegStr HKLM "${UNINSTALL_KEY}" DisplayVersion "${VERSION}"
  WriteRegStr HKLM "${UNINSTALL_KEY}" Publisher "${VENDOR}"
  WriteRegStr HKLM "${UNINSTALL_KEY}" DisplayIcon "$INSTDIR\quadrel.exe"
  WriteRegStr HKLM "${UNINSTALL_KEY}" InstallLocation "$INSTDIR"
  WriteRegStr HKLM "${UNINSTALL_KEY}" UninstallString '"$INSTDIR\Uninstall.exe"'
  WriteRegStr HKLM "${UNINSTALL_KEY}" QuietUninstallString '"$INSTDIR\Uninstall.exe" /S'
  WriteRegStr HKLM "${UNINSTALL_KEY}" URLInfoAbout "https://www.example.org/quadrel"
  WriteRegDWORD HKLM "${UNINSTALL_KEY}" EstimatedSize ${SIZE_KB}
  WriteRegDWORD HKLM "${UNINSTALL_KEY}" NoModify 1
  WriteRegDWORD HKLM "${UNINSTALL_KEY}" NoRepair 1
SectionEnd

Section /o "Desktop-Verknüpfung" SecDesktop
  CreateShortcut "$DESKTOP\Quadrel.lnk" "$INSTDIR\quadrel.exe"
SectionEnd

; A desktop link that the user did not choose this time goes; one chosen stays.
Section "-DesktopLinkNotChosen"
  ${IfNot} ${SectionIsSelected} ${SecDesktop}
    Delete "$DESKTOP\Quadrel.lnk"
  ${EndIf}
SectionEnd

!insertmacro MUI_FUNCTION_DESCRIPTION_BEGIN
  !insertmacro MUI_DESCRIPTION_TEXT ${SecProgram} "Das Programm mit einem Eintrag im Startmenü."
  !insertmacro MUI_DESCRIPTION_TEXT ${SecDesktop} "Eine Verknüpfung auf dem Desktop aller Benutzer. Für eine stille Installation: /DESKTOP."
!insertmacro MUI_FUNCTION_DESCRIPTION_END

Function .onInit
  SetShellVarContext all
  ; An existing installation is replaced where it is, whatever folder was asked for.
  StrCpy $Upgrade 0
  !insertmacro ReadInstallLocation $0
  ${If} $0 != ""
    StrCpy $INSTDIR $0
    StrCpy $Upgrade 1
    ${If} ${FileExists} "$DESKTOP\Quadrel.lnk"
      !insertmacro SelectSection ${SecDesktop}
    ${EndIf}
  ${EndIf}
  ${GetParameters} $1
  ClearErrors
  ${GetOptions} $1 "/DESKTOP" $2
  ${IfNot} ${Errors}
    !insertmacro SelectSection ${SecDesktop}
  ${EndIf}
FunctionEnd

Function SkipFolderOnUpgrade
  ${If} $Upgrade = 1
    Abort
  ${EndIf}
FunctionEnd

Function AskToCloseQuadrel
  Call CheckQuadrelClosed
FunctionEnd

Function CheckQuadrelClosed
  !insertmacro WaitUntilQuadrelClosed "$INSTDIR" "Die Installation wurde abgebrochen; es wurde nichts geändert."
FunctionEnd
