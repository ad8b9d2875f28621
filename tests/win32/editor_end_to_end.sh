#!/usr/bin/env bash
# The Windows editor under Wine on a bare X server, driven like a person with xdotool: the
# window's title, size and place; Save As "plane" writes what the Linux editor writes (but the
# view value x_centre, which follows the client width the frame leaves); a dialog edited by
# keyboard; the title marks the unsaved change; closing with unsaved changes asks, Yes offers Save
# As, which asks before replacing another file (No returns to it), and saves under a new name.
#   editor_end_to_end.sh EDITOR.exe WINE WINEPREFIX TEST_DATA_DIR
set -euo pipefail
editor="$(realpath "$1")"
wine="$2"
data="$(realpath "$4")"
export WINEPREFIX="$3"
export WINEDEBUG=-all
work="$(mktemp -d)"
xvfb_pid="" editor_pid=""
cleanup() {
  [ -n "$editor_pid" ] && kill "$editor_pid" 2>/dev/null || true
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
fail() {
  echo "FAIL: $*" >&2
  [ -s "$work/editor.log" ] && sed 's/^/editor: /' "$work/editor.log" >&2
  exit 1
}

# A display of its own, whichever number is free.
. "$(dirname "$0")/drive_editor.sh"
start_display

# Without a window manager Wine's own frames keep the focus where the keys go.
"$wine" reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /d N /f > /dev/null 2>&1
"$(dirname "$wine")/wineserver" -p 2> /dev/null || true

cd "$work"
echo "not to be replaced" > other.fmd
"$wine" "$editor" > "$work/editor.log" 2>&1 &
editor_pid=$!
# The first start of a program in a loaded machine's Wine can take a while.
main="$(find_window "KVN Model Editor" 600)" || fail "no main window"
eval "$(xdotool getwindowgeometry --shell "$main")"
[ "$WIDTH x $HEIGHT" = "480 x 600" ] || fail "window is $WIDTH x $HEIGHT, not 480 x 600"
[ "$X,$Y" = "272,84" ] || fail "window at $X,$Y, not centred at 272,84"
echo "ok: title, 480 x 600 at 272,84"

# File > Save As, the name typed at once: the dialog starts in the name box, its text selected.
focus "$main"
xdotool key alt+f a
save="$(find_window "Save File As")" || fail "no Save File As dialog"
xdotool type plane
xdotool key Return
for _ in $(seq 50); do [ -s plane.fmd ] && break; sleep 0.1; done
[ -s plane.fmd ] || fail "plane.fmd not written"
find_window "KVN Model Editor - plane.fmd" > /dev/null || fail "title does not name plane.fmd"
if ! diff <(grep -v '^x_centre' plane.fmd) <(grep -v '^x_centre' "$data/default_v1.fmd"); then
  fail "plane.fmd differs from the Linux editor's file"
fi
grep -q $'^x_centre        [0-9]*\r$' plane.fmd || fail "no x_centre line"
echo "ok: Save As plane wrote the Linux editor's file (x_centre $(grep x_centre plane.fmd | tr -dc 0-9))"

# Display > Performance (F2) opens beside the main window. By keyboard: Thrust chosen, 300 typed
# as the wanted maximum, Enter finds it, Alt+A applies it; the main window's keys work from the
# window: Ctrl+S saves the applied thrust, Ctrl+Z takes it back, F2 hides the window. (The wait
# keeps this click on the caption from making a double-click, which maximizes, with the last.)
sleep 0.6
focus "$main"
xdotool key F2
performance=""
for _ in $(seq 50); do  # the mapped one: Wine may hold an X window of that name unmapped too
  performance="$(xdotool search --onlyvisible --name "^Performance\$" 2> /dev/null | head -1 || true)"
  [ -n "$performance" ] && break
  sleep 0.1
done
[ -n "$performance" ] || fail "F2 did not open the Performance window"
eval "$(xdotool getwindowgeometry --shell "$main")"
mx=$X mw=$WIDTH
beside() {  # the Performance window's X window has reached its place beside the main one
  eval "$(xdotool getwindowgeometry --shell "$performance")"
  px=$X py=$Y
  [ "$X" -ge $((mx + mw)) ] || [ $((X + WIDTH)) -le "$mx" ]
}
for _ in $(seq 50); do beside && break; sleep 0.1; done
beside || fail "the Performance window at $px,$py covers the main window"
focus "$performance"
xdotool key Down Down Down Down Tab Tab
xdotool type 300
xdotool key Return alt+a
sleep 0.5
# The applied thrust raises the afterburner's with it, which a version-1 file does not hold:
# Ctrl+S names it and asks first; Yes saves.
xdotool key ctrl+s
find_window "KVN Model Editor" > /dev/null || fail "Ctrl+S did not ask about the version-1 file"
sleep 0.3
xdotool key y
for _ in $(seq 50); do grep -q $'^thrust          4527\r$' plane.fmd && break; sleep 0.1; done
grep -q $'^thrust          4527\r$' plane.fmd || fail "Apply and Ctrl+S did not save thrust 4527"
xdotool key ctrl+z F2
for _ in $(seq 50); do
  xdotool search --onlyvisible --name "^Performance\$" > /dev/null 2>&1 || break
  sleep 0.1
done
xdotool search --onlyvisible --name "^Performance\$" > /dev/null 2>&1 && fail "F2 did not hide it"
echo "ok: Performance window beside the main one at $px,$py; a target applied, saved, undone"

# Edit > Properties: the dry weight typed at once (the dialog starts in it, its text selected).
focus "$main"
xdotool key alt+e p
find_window "Aircraft Properties" > /dev/null || fail "no Aircraft Properties dialog"
xdotool type 6000
xdotool key Return
for _ in $(seq 50); do
  xdotool search --name "^Aircraft Properties\$" > /dev/null 2>&1 || break
  sleep 0.1
done
echo "ok: Aircraft Properties edited by keyboard"
find_window 'KVN Model Editor - plane\.fmd \*' > /dev/null || fail "the title has no unsaved mark"
echo "ok: the title marks the unsaved change"

# Closing with the changes unsaved asks; Yes saves them under a new name.
focus "$main"
xdotool key alt+F4
find_window "KVN Model Editor" > /dev/null || fail "closing did not ask to save"
xdotool key Return  # Yes, the default answer
find_window "Save File As" > /dev/null || fail "Yes did not offer Save As"
# Another file's name asks before replacing it; No (the default) brings the dialog back.
xdotool type other
xdotool key Return
find_window "KVN Model Editor" > /dev/null || fail "no question before replacing other.fmd"
xdotool key Return
find_window "Save File As" > /dev/null || fail "No did not return to Save As"
xdotool type changed  # the name kept is selected again: typing replaces it
xdotool key Return
# The undone thrust took the afterburner's back with it: the version-1 file is asked about.
find_window "KVN Model Editor" > /dev/null || fail "Save As did not ask about the version-1 file"
sleep 0.3
xdotool key y
for _ in $(seq 100); do kill -0 "$editor_pid" 2> /dev/null || break; sleep 0.1; done
kill -0 "$editor_pid" 2> /dev/null && fail "the editor did not end after the save"
editor_pid=""
grep -q $'^airframe_weight 6000\r$' changed.fmd || fail "changed.fmd lacks the typed weight"
grep -q $'^airframe_weight 5000\r$' plane.fmd || fail "plane.fmd changed"
grep -q $'^thrust          3000\r$' changed.fmd || fail "the undone thrust was saved"
[ "$(cat other.fmd)" = "not to be replaced" ] || fail "other.fmd was replaced"
echo "ok: closing asked, Yes saved changed.fmd with the typed weight (other.fmd kept after No), the editor ended"
