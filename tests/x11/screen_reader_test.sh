#!/usr/bin/env bash
# The editor as a screen reader meets it on Linux: Qt's accessibility on a private AT-SPI bus,
# read by a real AT-SPI client (tests/x11/screen_reader_client.py) while xdotool presses Tab and
# an arrow key on a bare X server.
#   screen_reader_test.sh EDITOR TEST_DATA_DIR
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
launcher=/usr/libexec/at-spi-bus-launcher
if [ -z "${KVN_ON_PRIVATE_BUS:-}" ]; then
  for tool in Xvfb xdotool dbus-run-session "$launcher"; do
    command -v "$tool" > /dev/null || { echo "SKIPPED: $tool is not installed"; exit 77; }
  done
  /usr/bin/python3 -c 'import pyatspi' 2> /dev/null \
    || { echo "SKIPPED: python3-pyatspi is not installed"; exit 77; }
  # A session bus of its own, so that nothing of the user's desktop listens or answers.
  KVN_ON_PRIVATE_BUS=1 exec dbus-run-session -- bash "$0" "$@"
fi
editor="$(realpath "$1")"
data="$(realpath "$2")"
work="$(mktemp -d)"
xvfb_pid="" editor_pid="" bus_pid=""
cleanup() {
  [ -n "$editor_pid" ] && kill "$editor_pid" 2> /dev/null || true
  [ -n "$bus_pid" ] && kill "$bus_pid" 2> /dev/null || true
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2> /dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
fail() {
  echo "FAIL: $*" >&2
  [ -s "$work/editor.log" ] && sed 's/^/editor: /' "$work/editor.log" >&2
  exit 1
}

. "$here/../win32/drive_editor.sh"
start_display
"$launcher" --launch-immediately > "$work/bus.log" 2>&1 &
bus_pid=$!
cp "$data/default_v1.fmd" "$work/plane.fmd"
cd "$work"
QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_ACCESSIBILITY=1 \
  "$editor" plane.fmd > "$work/editor.log" 2>&1 &
editor_pid=$!
find_window "KVN Model Editor - plane.fmd" 600 > /dev/null || fail "no main window"
/usr/bin/python3 "$here/screen_reader_client.py" "$editor_pid" || fail "the screen reader"
