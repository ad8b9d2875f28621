; The Windows editor's installer, for the current user (no administrator needed): the program
; and the README in the user's programs folder, the user's model folder "KVN Models" in Documents
; with the example aircraft, a Start-menu entry that starts the editor in that folder, the ".fmd"
; file type opening in the editor, an entry in Apps & features, and an uninstaller that takes all
; of it away again but the model folder, which holds the user's work. Neither replaces nor
; removes anything while an editor runs: they ask the user to close it (a silent run fails).
;   makensis -DVERSION=1.21 -DVERSION_QUAD=1.21.0.0 -DEXE=kvn-model-editor.exe -DREADME=README.md
;            -DICON=editor.ico -DEXAMPLES=examples -DOUTFILE=setup.exe kvn-model-editor.nsi
Unicode true
Target amd64-unicode
SetCompressor /SOLID lzma
!include FileFunc.nsh
!include LogicLib.nsh
!include MUI2.nsh

!define PRODUCT "KVN Model Editor"
!define PUBLISHER "The KVN Model Editor developers"
!define PROG_ID "KVN.ModelEditor.Model"
!define CLASSES "Software\Classes"
!define MODELS "KVN Models"
!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\${PRODUCT}"
; What a running editor shows: the mutex it holds (platform/win32/win32_main.cpp), and for an
; editor of a release before it, its main window's class.
!define RUNNING_MUTEX "KVN.ModelEditor.Running"
!define WINDOW_CLASS "Korvane Model Editor"
; Exit codes: 1 the user cancelled, 2 a silent run found the editor running or could not go on.
!define EXIT_CANCELLED 1
!define EXIT_FAILED 2

Name "${PRODUCT} ${VERSION}"
OutFile "${OUTFILE}"
RequestExecutionLevel user
InstallDir "$LOCALAPPDATA\Programs\${PRODUCT}"
InstallDirRegKey HKCU "${UNINSTALL_KEY}" "InstallLocation"

!define MUI_ICON "${ICON}"
!define MUI_UNICON "${ICON}"
!define MUI_ABORTWARNING
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!define MUI_FINISHPAGE_RUN
!define MUI_FINISHPAGE_RUN_TEXT "Run ${PRODUCT}"
!define MUI_FINISHPAGE_RUN_FUNCTION RunEditorInModels
!insertmacro MUI_PAGE_FINISH
!define MUI_UNCONFIRMPAGE_TEXT_TOP "${PRODUCT} will be removed from this computer. Documents\${MODELS}, with your models, is kept."
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES
!insertmacro MUI_LANGUAGE "English"

; The installer's own version information, as the program carries it.
VIProductVersion "${VERSION_QUAD}"
VIFileVersion "${VERSION_QUAD}"
VIAddVersionKey /LANG=${LANG_ENGLISH} "ProductName" "${PRODUCT}"
VIAddVersionKey /LANG=${LANG_ENGLISH} "CompanyName" "${PUBLISHER}"
VIAddVersionKey /LANG=${LANG_ENGLISH} "FileDescription" "${PRODUCT} Setup"
VIAddVersionKey /LANG=${LANG_ENGLISH} "FileVersion" "${VERSION}"
VIAddVersionKey /LANG=${LANG_ENGLISH} "ProductVersion" "${VERSION}"
VIAddVersionKey /LANG=${LANG_ENGLISH} "LegalCopyright" "Copyright (c) 2026 ${PUBLISHER}, MIT License"

; Waits for the user to close every running editor (Retry), or ends the run with nothing
; changed (Cancel; a silent run at once, with EXIT_FAILED). `what` is "installation" or
; "removal", for the question.
!macro CLOSE_RUNNING_EDITOR UN
Function ${UN}CloseRunningEditor
  Exch $R0  ; what
  ${Do}
    System::Call 'kernel32::OpenMutexW(i 0x00100000, i 0, w "${RUNNING_MUTEX}") p .r0'
    ${If} $0 != 0
      System::Call 'kernel32::CloseHandle(p r0)'
    ${Else}
      FindWindow $0 "${WINDOW_CLASS}"
    ${EndIf}
    ${If} $0 == 0
      ${Break}
    ${EndIf}
    ${If} ${Silent}
      SetErrorLevel ${EXIT_FAILED}
      Quit
    ${EndIf}
    MessageBox MB_RETRYCANCEL|MB_ICONEXCLAMATION "${PRODUCT} is running. Close it (save your work first), then choose Retry; Cancel stops the $R0 with nothing changed." IDRETRY retry
    SetErrorLevel ${EXIT_CANCELLED}
    Quit
    retry:
  ${Loop}
  Pop $R0
FunctionEnd
!macroend
!insertmacro CLOSE_RUNNING_EDITOR ""
!insertmacro CLOSE_RUNNING_EDITOR "un."

Function .onInit
  Push "installation"
  Call CloseRunningEditor
FunctionEnd

Function un.onInit
  Push "removal"
  Call un.CloseRunningEditor
FunctionEnd

; The finish page's "Run KVN Model Editor": in the model folder, as the Start-menu entry.
Function RunEditorInModels
  SetOutPath "$DOCUMENTS\${MODELS}"
  Exec '"$INSTDIR\kvn-model-editor.exe" --models-folder'
FunctionEnd

Section
  SetShellVarContext current
  ; An editor started while the directory page was shown is found here, before any file.
  Push "installation"
  Call CloseRunningEditor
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
  CreateShortcut "$SMPROGRAMS\${PRODUCT}.lnk" "$INSTDIR\kvn-model-editor.exe" "--models-folder"
  SetOutPath "$INSTDIR"

  WriteRegStr HKCU "${CLASSES}\.fmd" "" "${PROG_ID}"
  WriteRegStr HKCU "${CLASSES}\${PROG_ID}" "" "KVN flight model"
  WriteRegStr HKCU "${CLASSES}\${PROG_ID}\DefaultIcon" "" "$INSTDIR\kvn-model-editor.exe,0"
  WriteRegStr HKCU "${CLASSES}\${PROG_ID}\shell\open\command" "" '"$INSTDIR\kvn-model-editor.exe" "%1"'

  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayName" "${PRODUCT}"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "Publisher" "${PUBLISHER}"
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
  Push "removal"
  Call un.CloseRunningEditor
  ; The program goes first: should something still hold it, the rest stays too, and the
  ; program can be removed again later, whole.
  Delete "$INSTDIR\kvn-model-editor.exe"
  ${If} ${FileExists} "$INSTDIR\kvn-model-editor.exe"
    MessageBox MB_OK|MB_ICONSTOP "$INSTDIR\kvn-model-editor.exe cannot be removed: it is in use. Nothing was removed; close what uses it and run the uninstaller again." /SD IDOK
    SetErrorLevel ${EXIT_FAILED}
    Quit
  ${EndIf}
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
