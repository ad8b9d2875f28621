#!/usr/bin/env bash
# The Windows installer and uninstaller while the editor runs, under Wine in a fresh prefix of
# their own: neither replaces nor removes anything of a running editor. Silent, they end with
# exit code 2 and leave everything as it was (a fresh install, an upgrade, an uninstall); with
# their windows, they ask the user to close the editor (Retry / Cancel): Cancel ends with exit
# code 1 and nothing changed, Retry once the editor is closed goes on. The finish page's "Run
# KVN Model Editor", checked, starts the editor in Documents\KVN Models; the uninstaller's page
# says that folder is kept, and it is.
#   installer_running_test.sh INSTALLER.exe WINE EDITOR.exe
set -euo pipefail
installer="$(realpath "$1")"
wine="$2"
editor_exe="$(realpath "$3")"
wineserver="$(dirname "$wine")/wineserver"
work="$(mktemp -d)"
export WINEPREFIX="$work/prefix" WINEDEBUG=-all
export WINEDLLOVERRIDES="winemenubuilder.exe=d;mscoree=d;mshtml=d"
xvfb_pid=""
editor_pid=""
cleanup() {
  "$wineserver" -k 2> /dev/null || true  # this prefix's server, with what runs in it
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2> /dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

. "$(dirname "$0")/drive_editor.sh"
start_display

timeout 120 "$wine" wineboot -i > /dev/null 2>&1 || fail "the fresh prefix was not made"
"$wineserver" -p 2> /dev/null || true
"$wine" reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /d N /f > /dev/null 2>&1
user_dir="$WINEPREFIX/drive_c/users/$(id -un)"
install_dir="$user_dir/AppData/Local/Programs/KVN Model Editor"
shortcut="$user_dir/AppData/Roaming/Microsoft/Windows/Start Menu/Programs/KVN Model Editor.lnk"
uninstall_key='HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall\KVN Model Editor'
documents="$user_dir/Documents"
rm -f "$documents"  # Wine links it to the Unix home: a folder of this prefix's own
mkdir -p "$documents"
models="$documents/KVN Models"
windows_dir="$("$wine" winepath -w "$install_dir" 2> /dev/null | tr -d '\r')"

start_editor() {  # the program at $1 with its window shown
  "$wine" "$1" > /dev/null 2>&1 &
  editor_pid=$!
  find_window "KVN Model Editor" > /dev/null || fail "the editor did not start"
}
stop_editor() {
  kill "$editor_pid" 2> /dev/null || true
  wait "$editor_pid" 2> /dev/null || true
  for _ in $(seq 100); do
    xdotool search --name '^KVN Model Editor$' > /dev/null 2>&1 || return 0
    sleep 0.1
  done
  fail "the editor did not end"
}
next_window() {  # a window of the title (a pattern) other than the one given; waits up to 15 s
  local id=""
  for _ in $(seq 150); do
    id="$(xdotool search --name "^$1\$" 2> /dev/null | grep -vx "$2" | head -1 || true)"
    [ -n "$id" ] && { echo "$id"; return 0; }
    sleep 0.1
  done
  return 1
}
status_of() {  # runs the command; prints its exit code
  local status=0
  timeout 60 "$@" > /dev/null 2>&1 || status=$?
  echo "$status"
}
# Everything the installer makes, as a listing to compare before and after.
installed_state() {
  (cd "$user_dir" && find "AppData/Local/Programs" "AppData/Roaming/Microsoft/Windows/Start Menu/Programs" \
      "Documents" -name '*KVN*' -o -path '*KVN Model Editor/*' 2> /dev/null | sort
   cat "$install_dir/README.md" 2> /dev/null | md5sum
   "$wine" reg query "$uninstall_key" 2> /dev/null | tr -d '\r' | grep -v '^$' || true)
}

# A fresh install while a copy of the editor runs: refused, nothing made.
start_editor "$editor_exe"
[ "$(status_of "$wine" "$installer" /S)" = 2 ] || fail "a silent install beside a running editor did not end with 2"
[ ! -e "$install_dir" ] && [ ! -e "$shortcut" ] && [ ! -e "$models" ] || fail "the refused install made files"
! "$wine" reg query "$uninstall_key" > /dev/null 2>&1 || fail "the refused install wrote its key"
stop_editor
[ "$(status_of "$wine" "$installer" /S)" = 0 ] || fail "the install failed"
[ -f "$install_dir/kvn-model-editor.exe" ] || fail "not installed"

# An upgrade, a silent uninstall and a Cancel while the installed editor runs: nothing changes
# (the README is marked, so that a replaced one shows).
echo "marked" >> "$install_dir/README.md"
start_editor "$install_dir/kvn-model-editor.exe"
before="$(installed_state)"
[ "$(status_of "$wine" "$installer" /S)" = 2 ] || fail "a silent upgrade beside a running editor did not end with 2"
[ "$(installed_state)" = "$before" ] || fail "the refused upgrade changed the install"
# The uninstaller hands its work to a copy of itself and returns at once; _?= keeps it in
# place, so that its exit code is its own. NSIS takes _?= only unquoted, at the end of the
# command line, and Wine would quote an argument with spaces: the folder goes word by word.
read -ra in_place <<< "_?=$windows_dir"
[ "$(status_of "$wine" "$install_dir/uninstall.exe" /S "${in_place[@]}")" = 2 ] \
  || fail "a silent uninstall beside a running editor did not end with 2"
status_of "$wine" "$install_dir/uninstall.exe" /S > /dev/null
sleep 3  # its copy's time to do what it would do
[ "$(installed_state)" = "$before" ] || fail "a silent uninstall removed part of a running editor"
"$wine" "$install_dir/uninstall.exe" "${in_place[@]}" > /dev/null 2>&1 &
uninstaller=$!
box="$(find_window "KVN Model Editor [0-9.]* Uninstall *")" || fail "no question about the running editor"
focus "$box"
xdotool key Escape
uninstall_status=0
wait "$uninstaller" || uninstall_status=$?
[ "$uninstall_status" = 1 ] || fail "Cancel ended the uninstaller with $uninstall_status"
[ "$(installed_state)" = "$before" ] || fail "Cancel changed the install"

# Retry once the editor is closed: the uninstaller goes on to its page, and removes it all
# but the model folder.
"$wine" "$install_dir/uninstall.exe" > /dev/null 2>&1 &
box="$(find_window "KVN Model Editor [0-9.]* Uninstall *")" || fail "no question the second time"
stop_editor
focus "$box"
xdotool key Return  # Retry
page="$(next_window "KVN Model Editor [0-9.]* Uninstall *" "$box")" || fail "no uninstall page"
focus "$page"
xdotool key Return  # Uninstall
for _ in $(seq 100); do [ -e "$install_dir/kvn-model-editor.exe" ] || break; sleep 0.1; done
page="$(find_window "KVN Model Editor [0-9.]* Uninstall *")" && { focus "$page"; xdotool key Return; }  # Close
for _ in $(seq 200); do [ -e "$install_dir" ] || break; sleep 0.1; done
[ ! -e "$install_dir" ] && [ ! -e "$shortcut" ] || fail "the uninstall after Retry left the program"
[ -f "$models/fighter_v2.fmd" ] || fail "the uninstaller took the model folder"

# With its windows, the installer asks too; after Retry it installs, and its finish page's
# "Run KVN Model Editor" (checked) starts the editor in the model folder.
start_editor "$editor_exe"
"$wine" "$installer" > /dev/null 2>&1 &
box="$(find_window "KVN Model Editor [0-9.]* Setup *")" || fail "no question from the installer"
stop_editor
focus "$box"
xdotool key Return  # Retry
setup="$(next_window "KVN Model Editor [0-9.]* Setup *" "$box")" || fail "no installer window"
focus "$setup"
xdotool key Return  # Install, in the folder offered
for _ in $(seq 300); do [ -f "$install_dir/uninstall.exe" ] && break; sleep 0.1; done
sleep 1
setup="$(find_window "KVN Model Editor [0-9.]* Setup *")" || fail "no finish page"
focus "$setup"
xdotool key Return  # Finish, with "Run KVN Model Editor" checked
main="$(find_window "KVN Model Editor")" || fail "the finish page started no editor"
open_listed "$main" Home fighter_v2.fmd
echo "installer: a running editor stops a fresh install, an upgrade and an uninstall (silent: exit 2,"
echo "           nothing changed; Cancel: exit 1); Retry goes on; the finish page runs the editor"
