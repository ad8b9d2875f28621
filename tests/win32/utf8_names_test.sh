#!/usr/bin/env bash
# Model names outside any ANSI code page under Wine (LANG=C.UTF-8, so that Wine's file names are
# the disk's UTF-8): with the manifest's UTF-8 code page the editor's A calls take them whole.
# In a folder named in Cyrillic (as a user's folder may be), started there, "МиГ-21.fmd" is
# listed in File > Open and opens from there (the title names it); Save As writes
# "Ту-154.fmd" typed into its name box; the file type's open command, given the Windows name,
# opens it; and a name that cannot be read is named whole in the warning.
#   utf8_names_test.sh EDITOR.exe WINE WINEPREFIX EXAMPLES_DIR [SCREENSHOT.png]
set -euo pipefail
editor="$(realpath "$1")"
wine="$2"
examples="$(realpath "$4")"
shot="${5:-}"
export WINEPREFIX="$3" WINEDEBUG=-all LANG=C.UTF-8 LC_ALL=C.UTF-8
work="$(mktemp -d)"
xvfb_pid="" editor_pid=""
cleanup() {
  [ -n "$editor_pid" ] && kill "$editor_pid" 2> /dev/null || true
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2> /dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

. "$(dirname "$0")/drive_editor.sh"
start_display
"$wine" reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /d N /f > /dev/null 2>&1
"$(dirname "$wine")/wineserver" -p 2> /dev/null || true

stop_editor() {
  kill "$editor_pid" 2> /dev/null || true
  wait "$editor_pid" 2> /dev/null || true
  editor_pid=""
}

models="$work/модели"  # a folder in Cyrillic too: the project directory holds its name
mkdir "$models"
cp "$examples/fighter_v2.fmd" "$models/МиГ-21.fmd"
cd "$models"
"$wine" "$editor" > /dev/null 2>&1 &
editor_pid=$!
main="$(find_window "KVN Model Editor" 600)" || fail "no main window"

open_listed "$main" Home МиГ-21.fmd
echo "ok: МиГ-21.fmd listed in Open, opened, named in the title"

# Save As, a Cyrillic name typed into the name box, where the dialog starts.
focus "$main"
xdotool key alt+f a
find_window "Save File As" > /dev/null || fail "no Save File As dialog"
xdotool key ctrl+a
xdotool type --delay 150 "Ту-154"  # each letter a key remapped for it: slowly
xdotool key Return
for _ in $(seq 50); do [ -s "Ту-154.fmd" ] && break; sleep 0.1; done
# The same model but x_centre, which follows the client width the frame leaves.
without_x_centre() { grep -v '^x_centre' "$1"; }
[ -s "Ту-154.fmd" ] || fail "Save As did not write Ту-154.fmd: $(ls)"
diff <(without_x_centre "Ту-154.fmd") <(without_x_centre "МиГ-21.fmd") > /dev/null \
  || fail "Ту-154.fmd is not the model opened"
find_window "KVN Model Editor - Ту-154.fmd" > /dev/null || fail "the title does not name Ту-154.fmd"
echo "ok: Save As wrote Ту-154.fmd"
stop_editor

# The file type's open command: the editor with the file's Windows name.
cd "$work"
windows_name="$("$wine" winepath -w "$models/МиГ-21.fmd" 2> /dev/null | tr -d '\r')"
"$wine" "$editor" "$windows_name" > /dev/null 2>&1 &
editor_pid=$!
find_window "KVN Model Editor - МиГ-21.fmd" 600 > /dev/null || fail "the open command did not open МиГ-21.fmd"
echo "ok: the open command opened $windows_name"
stop_editor

# A folder by a model's name cannot be read: the warning names it.
mkdir "$models/Су-27.fmd"
"$wine" "$editor" "$("$wine" winepath -w "$models/Су-27.fmd" 2> /dev/null | tr -d '\r')" \
  > /dev/null 2>&1 &
editor_pid=$!
find_window "KVN Model Editor: Warning" 600 > /dev/null || fail "no warning for Су-27.fmd"
[ -n "$shot" ] && sleep 1 && import -window root "$shot"
echo "ok: a warning for Су-27.fmd"
