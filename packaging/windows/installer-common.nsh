; What the installer and the uninstaller share: the uninstall entry, where an installation is,
; and the wait for a running Quadrel.

!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\Quadrel"

; The folder of the existing installation, or "" when there is none; installers up to 2.1 wrote
; it only under the vendor's key.
!macro ReadInstallLocation VAR
  ReadRegStr ${VAR} HKLM "${UNINSTALL_KEY}" InstallLocation
  ${If} ${VAR} == ""
    ReadRegStr ${VAR} HKLM "Software\${VENDOR}\Quadrel" ""
  ${EndIf}
  ${If} ${VAR} != ""
  ${AndIfNot} ${FileExists} "${VAR}\quadrel.exe"
    StrCpy ${VAR} ""
  ${EndIf}
!macroend

; Windows refuses to open a running program's file for writing. Interactively asks until Quadrel
; is closed or the user cancels; silently, and on cancel, ends with exit code 3 before anything
; has changed.
!macro WaitUntilQuadrelClosed DIR CANCELLED
  ${Do}
    ${IfNot} ${FileExists} "${DIR}\quadrel.exe"
      ${Break}
    ${EndIf}
    ClearErrors
    FileOpen $R0 "${DIR}\quadrel.exe" a
    ${IfNot} ${Errors}
      FileClose $R0
      ${Break}
    ${EndIf}
    ${If} ${Silent}
      SetErrorLevel 3
      Quit
    ${EndIf}
    ${IfNot} ${Cmd} `MessageBox MB_RETRYCANCEL|MB_ICONEXCLAMATION "Quadrel läuft noch.$\r$\n$\r$\nBitte beenden Sie Quadrel (Programm-Ende) und klicken Sie dann auf „Wiederholen“." IDRETRY`
      MessageBox MB_OK|MB_ICONINFORMATION "${CANCELLED}"
      SetErrorLevel 3
      Quit
    ${EndIf}
  ${Loop}
!macroend
