#!/usr/bin/env bash
# A whole edit by keyboard alone, in the real editor (Qt on a bare X server, or the Windows one
# under Wine), as an author tracing an aircraft does it: Tab chooses Vertex 8, Enter opens
# Edit > Point..., the place is typed (the rules keep the wing tip behind the nose, its mirror
# follows), Ctrl+S saves it; Shift+Tab goes round to Vertex 19 and Escape leaves its dialog;
# Ctrl+Z takes the place back and Ctrl+S saves that; Ctrl+= zooms, Ctrl+arrows pan, Ctrl+Shift+S
# opens Save As and Escape closes it; Ctrl+Q ends the editor.
#   keyboard_edit_test.sh qt EDITOR TEST_DATA_DIR
#   keyboard_edit_test.sh wine EDITOR.exe TEST_DATA_DIR WINE WINEPREFIX
set -euo pipefail
mode="$1"
editor="$(realpath "$2")"
data="$(realpath "$3")"
work="$(mktemp -d)"
xvfb_pid="" editor_pid=""
cleanup() {
  [ -n "$editor_pid" ] && kill "$editor_pid" 2> /dev/null || true
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2> /dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
fail() {
  echo "FAIL: $*" >&2
  [ -s "$work/editor.log" ] && sed 's/^/editor: /' "$work/editor.log" >&2
  exit 1
}
for tool in Xvfb xdotool; do
  command -v "$tool" > /dev/null || { echo "SKIPPED: $tool is not installed"; exit 77; }
done

. "$(dirname "$0")/../win32/drive_editor.sh"
start_display
cp "$data/default_v1.fmd" "$work/plane.fmd"
cd "$work"
if [ "$mode" = wine ]; then
  wine="$4"
  export WINEPREFIX="$5" WINEDEBUG=-all
  # Without a window manager Wine's own frames keep the focus where the keys go.
  "$wine" reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /d N /f > /dev/null 2>&1
  "$(dirname "$wine")/wineserver" -p 2> /dev/null || true
  "$wine" "$editor" plane.fmd > "$work/editor.log" 2>&1 &
else
  QT_QPA_PLATFORM=xcb "$editor" plane.fmd > "$work/editor.log" 2>&1 &
fi
editor_pid=$!

gone() {  # waits up to 10 s until no window of that exact title is shown
  for _ in $(seq 100); do
    xdotool search --onlyvisible --name "^$1\$" > /dev/null 2>&1 || return 0
    sleep 0.1
  done
  return 1
}
point_line() {  # the file's outline point n (from 1), as "x y"
  awk -v n="$1" '/^x_centre/ { start = NR } start && NR == start + n { sub(/\r$/, ""); print }' \
    plane.fmd
}
saved() {  # Ctrl+S, then waits until the file holds the point's line
  xdotool key ctrl+s
  for _ in $(seq 100); do [ "$(point_line "$1")" = "$2" ] && return 0; sleep 0.1; done
  fail "point $1 saved as '$(point_line "$1")', not '$2'"
}

main="$(find_window "KVN Model Editor - plane.fmd" 600)" || fail "no main window"
sleep 0.5  # the first paint

# Tab seven times from Vertex 1 is Vertex 8, the wing tip; Enter opens its place.
xdotool key Tab Tab Tab Tab Tab Tab Tab Return
find_window "Point" > /dev/null || fail "Enter did not open the Point dialog"
# The first focus is X with its text selected: typing replaces it.
xdotool type 6.5
xdotool key Tab
xdotool type 5.2
xdotool key Return
gone "Point" || fail "OK did not close the Point dialog"
find_window 'KVN Model Editor - plane\.fmd \*' > /dev/null || fail "the title has no unsaved mark"
saved 8 "140 125"  # 6.5 m lies ahead of the nose: the rules keep it one unit behind
[ "$(point_line 10)" = "140 -125" ] || fail "its mirror point is '$(point_line 10)'"
find_window "KVN Model Editor - plane.fmd" > /dev/null || fail "the save left the unsaved mark"
echo "ok: Tab chose Vertex 8, its place typed and saved with the rules (mirror followed)"

# Shift+Tab eight times goes round past Vertex 1 to Vertex 19; Escape leaves its dialog.
xdotool key shift+Tab shift+Tab shift+Tab shift+Tab shift+Tab shift+Tab shift+Tab shift+Tab
xdotool key Return
find_window "Point" > /dev/null || fail "Enter did not open the Point dialog again"
xdotool type 1
xdotool key Escape
gone "Point" || fail "Escape did not close the Point dialog"
find_window "KVN Model Editor - plane.fmd" > /dev/null || fail "Escape changed the document"
echo "ok: Shift+Tab went round, Escape cancelled"

# Undo takes the typed place back in one step; the saved file has the point where it was.
xdotool key ctrl+z
find_window 'KVN Model Editor - plane\.fmd \*' > /dev/null || fail "undo left no unsaved mark"
saved 8 "-24 118"
[ "$(point_line 10)" = "-24 -118" ] || fail "undo left the mirror point at '$(point_line 10)'"
echo "ok: Ctrl+Z took the place back in one step, Ctrl+S saved it"

# The view keys change no document; Save As by its key, closed by Escape.
xdotool key ctrl+equal ctrl+minus ctrl+equal ctrl+Right ctrl+Down
sleep 0.3
find_window "KVN Model Editor - plane.fmd" > /dev/null || fail "a view key changed the document"
xdotool key ctrl+shift+s
find_window "Save File As" > /dev/null || fail "Ctrl+Shift+S did not open Save As"
xdotool key Escape
gone "Save File As" || fail "Escape did not close Save As"
echo "ok: Ctrl+= / Ctrl+- / Ctrl+arrows left the document alone; Ctrl+Shift+S opened Save As"

xdotool key ctrl+q
for _ in $(seq 100); do kill -0 "$editor_pid" 2> /dev/null || break; sleep 0.1; done
kill -0 "$editor_pid" 2> /dev/null && fail "Ctrl+Q did not end the editor"
editor_pid=""
echo "ok: Ctrl+Q ended the editor"
