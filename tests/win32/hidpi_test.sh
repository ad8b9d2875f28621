#!/usr/bin/env bash
# The Windows editor under Wine with the display's DPI at 120, 144 and 192 (LogPixels in the
# prefix): the main window is 480 x 600 times the scale, centred by that size; its plan view is drawn at the device's pixels (every pixel outside the texts of a colour
# the picture at 100 % has: nothing stretched or blended, the axis a line of round(scale) device
# pixels); the Aircraft Properties dialog grows with its font as the scale does. Given the
# dialog tests' program, its DPI change test runs at each DPI too: the text font by its rule
# from that system DPI, a WM_DPICHANGED to another resizing the window and its font. It runs in
# a fresh prefix of its own, whose server it ends at each change of DPI: the other tests' prefix
# keeps its persistent server and its desktop's screen.
#   hidpi_test.sh EDITOR.exe WINE [DIALOG_TESTS.exe]
set -eEuo pipefail
editor="$(realpath "$1")"
wine="$2"
dialog_tests="${3:+$(realpath "$3")}"
work="$(mktemp -d)"
export WINEPREFIX="$work/prefix" WINEDEBUG=-all
# No menu entries or file types of the desktop's made from the prefix's, nor Mono or Gecko.
export WINEDLLOVERRIDES="winemenubuilder.exe=d;mscoree=d;mshtml=d"
xvfb_pid="" editor_pid=""
wineserver="$(dirname "$wine")/wineserver"
[ -x "$wineserver" ] || wineserver=wineserver
# Ends the prefix's server and waits until it is gone: a program started while it is still
# on its way out fails ("wine client error") before running a line.
end_server() {
  "$wineserver" -k 2> /dev/null || true
  "$wineserver" -w 2> /dev/null || true
}
set_dpi() {
  "$wine" reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d "$1" /f > /dev/null 2>&1
  "$wineserver" -w 2> /dev/null || true
}
cleanup() {
  [ -n "$editor_pid" ] && kill "$editor_pid" 2>/dev/null || true
  end_server
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
trap 'echo "FAIL: line $LINENO ended the test (status $?)" >&2' ERR
fail() {
  echo "FAIL: $*" >&2
  exit 1
}

screen=2048x1536x24
. "$(dirname "$0")/drive_editor.sh"
start_display
timeout 120 "$wine" wineboot -i > /dev/null 2>&1 || fail "the fresh prefix was not made"
"$wine" reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /d N /f > /dev/null 2>&1

# The colours of the plan view at 100 %, and the Aircraft Properties dialog's width there.
colours_of() {  # WINDOW FILE: the client area's colours below its texts, one a line, sorted
  import -window "$1" "$work/shot.png"
  local geometry
  geometry="$(convert "$work/shot.png" -format '%w %h' info:)"
  read -r w h <<< "$geometry"
  # The plan panel's middle, below the speed texts and above the status strip.
  convert "$work/shot.png" -crop "$((w * 8 / 10))x$((h * 5 / 10))+$((w / 10))+$((h * 25 / 100))" \
    +repage -unique-colors txt:- | tail -n +2 | awk '{print $3}' | sort -u > "$2"
}

run_at() {  # DPI: starts the editor, checks it, leaves results in $work/*.DPI
  local dpi="$1" scale_w scale_h main dialog
  end_server
  set_dpi "$dpi"
  "$wine" "$editor" > "$work/editor.log" 2>&1 &
  editor_pid=$!
  main="$(find_window "KVN Model Editor" 600)" || fail "$dpi dpi: no main window"
  sleep 1
  eval "$(xdotool getwindowgeometry --shell "$main")"
  scale_w=$(( (480 * dpi + 48) / 96 )) scale_h=$(( (600 * dpi + 48) / 96 ))
  [ "$WIDTH x $HEIGHT" = "$scale_w x $scale_h" ] ||
    fail "$dpi dpi: window is $WIDTH x $HEIGHT, not $scale_w x $scale_h"
  [ "$X" = "$(( (2048 - scale_w) / 2 ))" ] || fail "$dpi dpi: window at x $X, not centred"
  colours_of "$main" "$work/colours.$dpi"
  focus "$main"
  xdotool key alt+e p
  dialog="$(find_window "Aircraft Properties")" || fail "$dpi dpi: no Aircraft Properties dialog"
  eval "$(xdotool getwindowgeometry --shell "$dialog")"
  echo "$WIDTH" > "$work/dialog.$dpi"
  xdotool key Escape
  kill "$editor_pid" 2> /dev/null || true
  wait "$editor_pid" 2> /dev/null || true
  editor_pid=""
  if [ -n "$dialog_tests" ]; then
    "$wine" "$dialog_tests" --gtest_filter='EditorWindowTest.AChangeOfDpi*' > "$work/font.log" 2>&1 ||
      { cat "$work/font.log"; fail "$dpi dpi: the text font does not follow the DPI"; }
    grep -q "PASSED.*1 test" "$work/font.log" || fail "$dpi dpi: the DPI change test did not run"
  fi
  echo "ok: $dpi dpi, window $scale_w x $scale_h, dialog $(cat "$work/dialog.$dpi") wide"
}

run_at 96
for dpi in 120 144 192; do
  run_at "$dpi"
  extra="$(comm -13 "$work/colours.96" "$work/colours.$dpi")"
  [ -z "$extra" ] || fail "$dpi dpi: the plan view has blended colours: $(echo $extra | head -c 200)"
  base="$(cat "$work/dialog.96")" now="$(cat "$work/dialog.$dpi")"
  # The dialog's units follow its font, whose sizes are whole pixels (Wine's system font at 120
  # dpi is only a tenth wider): at least 85 % of the scale's growth.
  [ $(( now * 96 * 100 )) -ge $(( base * dpi * 85 )) ] ||
    fail "$dpi dpi: the dialog is $now wide, at 96 dpi $base: it did not grow with the scale"
done
echo "ok: the window, its plan view and its dialog at 120, 144 and 192 dpi"
