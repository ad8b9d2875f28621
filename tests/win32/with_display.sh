#!/usr/bin/env bash
# Runs a Windows program under Wine on an X server of its own (for what needs windows).
#   with_display.sh WINE PROGRAM.exe [ARGUMENTS...]
set -euo pipefail
wine="$1"
shift
work="$(mktemp -d)"
xvfb_pid=""
cleanup() {
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2> /dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
exec 3> "$work/display"
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp > "$work/xvfb.log" 2>&1 &
xvfb_pid=$!
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
export DISPLAY=":$(head -1 "$work/display")"
"$wine" "$@"
