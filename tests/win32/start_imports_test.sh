#!/usr/bin/env bash
# What the program loads at start: the DLLs of its import table. Those that only the file
# chooser, a blueprint's decoder, the clock of a press, a screen reader, a dropped file or a
# dialog's controls need are delay-loaded, so they are not among them, and their names are in the program for the
# loader of its first call.
#   start_imports_test.sh OBJDUMP kvn-model-editor.exe
set -euo pipefail
objdump="$1" exe="$2"
dump="$("$objdump" -p "$exe")"
at_start="$(sed -n '/^The Import Tables/,/^The /p' <<< "$dump" | grep 'DLL Name:' | awk '{print tolower($3)}')"
fail() { echo "FAIL: $*"; exit 1; }
[ -n "$at_start" ] || fail "no import table read from $exe"
for dll in comdlg32.dll ole32.dll windowscodecs.dll winmm.dll oleacc.dll oleaut32.dll shell32.dll comctl32.dll; do
  grep -qx "$dll" <<< "$at_start" && fail "$dll is loaded at start"
  grep -aqi "$dll" "$exe" || fail "$dll is not named in the program at all"
done
for dll in user32.dll gdi32.dll; do
  grep -qx "$dll" <<< "$at_start" || fail "$dll is not imported"
done
echo "ok: at start $(tr '\n' ' ' <<< "$at_start")"
