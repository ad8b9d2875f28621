#!/usr/bin/env bash
# The Windows editor under Wine on a bare X server, driven like a person with xdotool: the
# window's title, size and place; Save As "plane" writes what the Linux editor writes (but the
# view value x_centre, which follows the client width the frame leaves); a dialog edited by
# keyboard; a Ctrl+drag snapped to the grid, saved and read back; a box marked and unmarked as
# typed; the title marks the unsaved change; closing with unsaved changes asks, Yes offers Save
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

# Display > Performance (F2) opens beside the main window, inside the screen: 1024 pixels leave
# too little room either side of the centred main window, so it stands at the screen's right
# edge, top edges level. By keyboard: Thrust chosen, 300 typed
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
my=$Y
beside() {  # the Performance window's X window has reached its place
  eval "$(xdotool getwindowgeometry --shell "$performance")"
  px=$X py=$Y
  [ "$X" -ge 0 ] && [ $((X + WIDTH)) -eq 1024 ] && [ "$Y" -eq "$my" ]
}
for _ in $(seq 50); do beside && break; sleep 0.1; done
beside || fail "the Performance window at $px,$py is not at the screen's right edge"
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
echo "ok: Performance window inside the screen at $px,$py; a target applied, saved, undone"

# A Ctrl+drag of the right wing tip (point 7 at -24, 118; the origin stands 280, 249 into the
# window) to the model's (-50, 140) lands on the grid crossing (-48, 144), metres at 100 %, its
# mirror too; Ctrl+S saves it. Read back: opened again (the only model in the list while
# other.fmd is set aside) and saved, the file is the same.
ox=$((272 + 280)) oy=$((84 + 249))
focus "$main"
xdotool mousemove $((ox - 24)) $((oy + 118)) mousedown 1
sleep 0.4
xdotool keydown ctrl mousemove $((ox - 47)) $((oy + 137)) sleep 0.2 mousemove $((ox - 50)) $((oy + 140))
sleep 0.3
xdotool mouseup 1 keyup ctrl
sleep 0.3
# The thrust undone above leaves the afterburner's, which a version-1 file does not hold,
# changed since the save: Ctrl+S names it and asks again; Yes saves.
xdotool key ctrl+s
find_window "KVN Model Editor" 30 > /dev/null || fail "Ctrl+S did not ask about the version-1 file"
sleep 0.3
xdotool key y
wing() { sed -n '/^x_centre/,$p' plane.fmd | sed -n "$1p" | tr -d '\r'; }
for _ in $(seq 50); do [ "$(wing 9)" = "-48 144" ] && break; sleep 0.1; done
[ "$(wing 9)" = "-48 144" ] || fail "the snapped wing tip was saved as '$(wing 9)'"
[ "$(wing 11)" = "-48 -144" ] || fail "its mirror was saved as '$(wing 11)'"
cp plane.fmd snapped.saved
mv other.fmd other.aside
open_listed "$main" Home plane.fmd
mv other.aside other.fmd
xdotool key ctrl+s
sleep 0.5
cmp -s plane.fmd snapped.saved || fail "read back and saved again, plane.fmd changed"
rm snapped.saved
echo "ok: a Ctrl+drag snapped the wing tip to (-48, 144), saved and read back"

# Edit > Engine: nine engines typed into their box (the dialog starts in it, its text selected)
# mark it pale red at once; two, which OK keeps, take the mark away. Escape leaves the model
# alone.
pale_red() {
  import -window root "$work/shot.png"
  convert "$work/shot.png" -format %c histogram:info:- | grep -q '(255,214,214)'
}
focus "$main"
xdotool key alt+e e
find_window "Power Plant" > /dev/null || fail "no Power Plant dialog"
xdotool type 9  # the keyboard starts in the engines box, its text selected
for _ in $(seq 30); do pale_red && break; sleep 0.1; done
pale_red || fail "nine engines were not marked"
xdotool key BackSpace
xdotool type 2
for _ in $(seq 30); do pale_red || break; sleep 0.1; done
pale_red && fail "the mark stayed on two engines"
xdotool key Escape
for _ in $(seq 50); do
  xdotool search --name "^Power Plant\$" > /dev/null 2>&1 || break
  sleep 0.1
done
echo "ok: Power Plant marked nine engines at once and took the mark away for two"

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
# (The version-1 question about the undone thrust was answered at the snapped drag's save.)
for _ in $(seq 100); do kill -0 "$editor_pid" 2> /dev/null || break; sleep 0.1; done
kill -0 "$editor_pid" 2> /dev/null && fail "the editor did not end after the save"
editor_pid=""
grep -q $'^airframe_weight 6000\r$' changed.fmd || fail "changed.fmd lacks the typed weight"
grep -q $'^airframe_weight 5000\r$' plane.fmd || fail "plane.fmd changed"
grep -q $'^thrust          3000\r$' changed.fmd || fail "the undone thrust was saved"
[ "$(cat other.fmd)" = "not to be replaced" ] || fail "other.fmd was replaced"
echo "ok: closing asked, Yes saved changed.fmd with the typed weight (other.fmd kept after No), the editor ended"
