#!/usr/bin/env bash
# The keys come back to the main window when Escape closes the Help or the Performance window,
# under a window manager (openbox) as well: told of the change only after the window that had
# the keys was gone, it once left them with no window, and the editor took no key at all.
# Each close is followed by the other window's key (F2 after Help, F1 after Performance), which
# only the main window takes.
#   keys_come_back_test.sh EDITOR.exe WINE WINEPREFIX TEST_DATA_DIR
set -euo pipefail
editor="$(realpath "$1")"
wine="$2"
data="$(realpath "$4")"
export WINEPREFIX="$3" WINEDEBUG=-all
work="$(mktemp -d)"
xvfb_pid="" editor_pid="" manager_pid=""
cleanup() {
  [ -n "$editor_pid" ] && kill "$editor_pid" 2> /dev/null || true
  [ -n "$manager_pid" ] && kill "$manager_pid" 2> /dev/null || true
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2> /dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }
for tool in Xvfb xdotool openbox; do
  command -v "$tool" > /dev/null || { echo "SKIPPED: $tool is not installed"; exit 77; }
done

. "$(dirname "$0")/drive_editor.sh"
start_display
openbox > "$work/openbox.log" 2>&1 &
manager_pid=$!
sleep 1
"$wine" reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /d N /f > /dev/null 2>&1
"$(dirname "$wine")/wineserver" -p 2> /dev/null || true
cp "$data/default_v1.fmd" "$work/plane.fmd"
cd "$work"
"$wine" "$editor" plane.fmd > "$work/editor.log" 2>&1 &
editor_pid=$!
main="$(find_window "KVN Model Editor - plane.fmd")" || fail "no main window"
focus "$main"

shown() {  # waits up to 5 s until a window of that exact title is shown
  for _ in $(seq 50); do
    xdotool search --onlyvisible --name "^$1\$" > /dev/null 2>&1 && return 0
    sleep 0.1
  done
  return 1
}
gone() {
  for _ in $(seq 50); do
    xdotool search --onlyvisible --name "^$1\$" > /dev/null 2>&1 || return 0
    sleep 0.1
  done
  return 1
}

help_title="KVN Model Editor Help - Model Index"
xdotool key F1
shown "$help_title" || fail "F1 did not open Help"
sleep 0.5
xdotool key Escape
gone "$help_title" || fail "Escape did not close Help"
sleep 0.5
xdotool key F2
shown "Performance" || fail "after Help closed, the main window took no key (F2)"
sleep 0.5
xdotool key Escape
gone "Performance" || fail "Escape did not close the Performance window"
sleep 0.5
xdotool key F1
shown "$help_title" || fail "after Performance closed, the main window took no key (F1)"
echo "ok: the keys came back to the main window after Help and after Performance"
