; The Windows editor's installer, for the current user (no administrator needed): the program
; and the README in the user's programs folder, the user's model folder "KVN Models" in Documents
; with the example aircraft, a Start-menu entry that starts the editor in that folder, the ".fmd"
; file type opening in the editor, an entry in Apps & features, and an uninstaller that takes all
; of it away again but the model folder, which holds the user's work.
;   makensis -DVERSION=1.21 -DEXE=kvn-model-editor.exe -DREADME=README.md -DICON=editor.ico \
;            -DEXAMPLES=examples -DOUTFILE=setup.exe kvn-model-editor.nsi
Unicode true
Target amd64-unicode
SetCompressor /SOLID lzma
!include FileFunc.nsh

!define PRODUCT "KVN Model Editor"
!define PROG_ID "KVN.ModelEditor.Model"
!define CLASSES "Software\Classes"
!define MODELS "KVN Models"
!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\${PRODUCT}"

Name "${PRODUCT} ${VERSION}"
OutFile "${OUTFILE}"
Icon "${ICON}"
UninstallIcon "${ICON}"
RequestExecutionLevel user
InstallDir "$LOCALAPPDATA\Programs\${PRODUCT}"
InstallDirRegKey HKCU "${UNINSTALL_KEY}" "InstallLocation"

Page directory
Page instfiles
UninstPage uninstConfirm
UninstPage instfiles

Section
  SetShellVarContext current
  SetOutPath "$INSTDIR"
  File "/oname=kvn-model-editor.exe" "${EXE}"
  File "/oname=README.md" "${README}"
  WriteUninstaller "$INSTDIR\uninstall.exe"

  ; The user's models live in Documents, not among the program's files. The examples join them
  ; without replacing a file of that name the user already has there; the Start-menu entry
  ; starts the editor in that folder (the shortcut's working folder is the output path), so
  ; that Open lists the models and Save As writes beside them.
  SetOutPath "$DOCUMENTS\${MODELS}"
  SetOverwrite off
  File "${EXAMPLES}/*.fmd"
  SetOverwrite on
  CreateShortcut "$SMPROGRAMS\${PRODUCT}.lnk" "$INSTDIR\kvn-model-editor.exe"
  SetOutPath "$INSTDIR"

  WriteRegStr HKCU "${CLASSES}\.fmd" "" "${PROG_ID}"
  WriteRegStr HKCU "${CLASSES}\${PROG_ID}" "" "KVN flight model"
  WriteRegStr HKCU "${CLASSES}\${PROG_ID}\DefaultIcon" "" "$INSTDIR\kvn-model-editor.exe,0"
  WriteRegStr HKCU "${CLASSES}\${PROG_ID}\shell\open\command" "" '"$INSTDIR\kvn-model-editor.exe" "%1"'

  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayName" "${PRODUCT}"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "Publisher" "The KVN Model Editor developers"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\kvn-model-editor.exe,0"
  ${GetSize} "$INSTDIR" "/S=0K" $0 $1 $2
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "EstimatedSize" $0  ; in KiB
  WriteRegStr HKCU "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\uninstall.exe"'
  WriteRegStr HKCU "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\uninstall.exe" /S'
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoModify" 1
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoRepair" 1
  ; SHCNE_ASSOCCHANGED: Explorer takes the new file type at once.
  System::Call 'shell32::SHChangeNotify(i 0x08000000, i 0, p 0, p 0)'
SectionEnd

; The model folder in Documents stays: it holds the user's work.
Section "Uninstall"
  SetShellVarContext current
  Delete "$INSTDIR\kvn-model-editor.exe"
  Delete "$INSTDIR\README.md"
  Delete "$INSTDIR\uninstall.exe"
  RMDir "$INSTDIR"
  Delete "$SMPROGRAMS\${PRODUCT}.lnk"

  ; ".fmd" goes only while it still names the editor's type: another program may have taken it.
  ReadRegStr $0 HKCU "${CLASSES}\.fmd" ""
  StrCmp $0 "${PROG_ID}" 0 +2
    DeleteRegKey HKCU "${CLASSES}\.fmd"
  DeleteRegKey HKCU "${CLASSES}\${PROG_ID}"
  DeleteRegKey HKCU "${UNINSTALL_KEY}"
  System::Call 'shell32::SHChangeNotify(i 0x08000000, i 0, p 0, p 0)'
SectionEnd
