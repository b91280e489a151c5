; The Windows installer: installs for the current user, without administrator
; rights, into %LOCALAPPDATA%\Programs\Tandrel Plus, with a Start-menu entry and
; an uninstaller listed under Windows' installed apps.
; makensis -DVERSION=1.0.0 -DVERSION_NUMBERS=1.0.0.BUILD -DSOURCE=folder -DICON=….ico
;          -DOUTFILE=…-setup.exe installer.nsi
; A 64-bit installer for the 64-bit program (and one that wine64 runs alone).
Target amd64-unicode
!include "MUI2.nsh"

!define NAME "Tandrel Plus"
!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\TandrelPlus"

Name "${NAME}"
OutFile "${OUTFILE}"
RequestExecutionLevel user
InstallDir "$LOCALAPPDATA\Programs\${NAME}"
InstallDirRegKey HKCU "Software\TandrelPlus" "InstallDir"
SetCompressor /SOLID lzma
VIProductVersion "${VERSION_NUMBERS}"
VIAddVersionKey "ProductName" "${NAME}"
VIAddVersionKey "FileDescription" "${NAME} installer"
VIAddVersionKey "ProductVersion" "${VERSION}"
VIAddVersionKey "FileVersion" "${VERSION}"
VIAddVersionKey "CompanyName" "Tandrel Plus developers"
VIAddVersionKey "LegalCopyright" "GPL-3.0-or-later"

!define MUI_ICON "${ICON}"
!define MUI_UNICON "${ICON}"
!define MUI_FINISHPAGE_RUN "$INSTDIR\tandrel_plus.exe"
!if /FileExists "${SOURCE}/licenses/COPYING"
  !insertmacro MUI_PAGE_LICENSE "${SOURCE}/licenses/COPYING"
!endif
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_PAGE_FINISH
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES
!insertmacro MUI_LANGUAGE "English"

Section "Install"
  SetShellVarContext current
  SetOutPath "$INSTDIR"
  ; An older version's files go first, so nothing stale is loaded.
  RMDir /r "$INSTDIR\qml"
  RMDir /r "$INSTDIR\plugins"
  File /r "${SOURCE}/*"
  WriteUninstaller "$INSTDIR\uninstall.exe"
  CreateShortcut "$SMPROGRAMS\${NAME}.lnk" "$INSTDIR\tandrel_plus.exe"
  WriteRegStr HKCU "Software\TandrelPlus" "InstallDir" "$INSTDIR"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayName" "${NAME}"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "Publisher" "Tandrel Plus developers"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\tandrel_plus.exe"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\uninstall.exe"'
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoModify" 1
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoRepair" 1
SectionEnd

; The books and settings live in the user's documents and profile, not here:
; uninstalling removes the program's own files only, and the folder when
; nothing else is left in it (it may be a folder the user chose), and the
; program's cache (copies of its fonts, compiled QML), made anew when needed.
Section "Uninstall"
  SetShellVarContext current
  Delete "$SMPROGRAMS\${NAME}.lnk"
  RMDir /r "$INSTDIR\qml"
  RMDir /r "$INSTDIR\plugins"
  RMDir /r "$INSTDIR\licenses"
  Delete "$INSTDIR\*.dll"
  Delete "$INSTDIR\tandrel_plus.exe"
  Delete "$INSTDIR\tandrel-cli.exe"
  Delete "$INSTDIR\qt.conf"
  Delete "$INSTDIR\uninstall.exe"
  RMDir "$INSTDIR"
  RMDir /r "$LOCALAPPDATA\Tandrel\Tandrel Plus\cache"
  RMDir "$LOCALAPPDATA\Tandrel\Tandrel Plus"
  RMDir "$LOCALAPPDATA\Tandrel"
  DeleteRegKey HKCU "${UNINSTALL_KEY}"
  DeleteRegKey HKCU "Software\TandrelPlus"
SectionEnd
