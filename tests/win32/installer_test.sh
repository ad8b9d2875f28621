#!/usr/bin/env bash
# The Windows installer under Wine, in a fresh prefix of its own: run silently (/S), it puts the
# editor, the README and the Start-menu entry in place, the examples in the user's model folder
# (Documents\KVN Models) beside a model of the user's that it keeps, and registers ".fmd" for the
# current user with the program's icon; the Start-menu entry starts the editor in the model
# folder, whose files its Open lists; the registered open command, given a model file whose name
# has spaces, starts the installed editor with that file (its title shows the name); the
# uninstaller, run silently, leaves no file and no key behind but the model folder.
#   installer_test.sh INSTALLER.exe WINE TEST_DATA_DIR EXAMPLES_DIR
set -euo pipefail
installer="$(realpath "$1")"
wine="$2"
data="$(realpath "$3")"
examples="$(realpath "$4")"
wineserver="$(dirname "$wine")/wineserver"
work="$(mktemp -d)"
export WINEPREFIX="$work/prefix" WINEDEBUG=-all
# No menu entries or file types of the desktop's made from the prefix's, nor Mono or Gecko.
export WINEDLLOVERRIDES="winemenubuilder.exe=d;mscoree=d;mshtml=d"
xvfb_pid=""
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
app_data="$WINEPREFIX/drive_c/users/$(id -un)/AppData"  # Wine's user is the Unix one
install_dir="$app_data/Local/Programs/KVN Model Editor"
shortcut="$app_data/Roaming/Microsoft/Windows/Start Menu/Programs/KVN Model Editor.lnk"
classes='HKCU\Software\Classes'
uninstall_key='HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall\KVN Model Editor'

# Wine links Documents to the Unix home: this prefix gets a folder of its own. A model of the
# user's there, under the name of an example, was there before the installer.
documents="$WINEPREFIX/drive_c/users/$(id -un)/Documents"
rm -f "$documents"
models="$documents/KVN Models"
mkdir -p "$models"
cp "$data/default_v2.fmd" "$models/fighter_v2.fmd"

timeout 60 "$wine" "$installer" /S || fail "the installer failed"
for file in kvn-model-editor.exe README.md uninstall.exe; do
  [ -f "$install_dir/$file" ] || fail "$file not installed"
done
cmp -s "$data/../../README.md" "$install_dir/README.md" || fail "README.md is not the project's"
[ -f "$shortcut" ] || fail "no Start-menu entry"
cmp -s "$data/default_v2.fmd" "$models/fighter_v2.fmd" || fail "the user's fighter_v2.fmd was replaced"
for example in trainer_v1.fmd transport_v2.fmd; do
  cmp -s "$examples/$example" "$models/$example" || fail "$example is not in the model folder"
done

value() { "$wine" reg query "$1" /ve 2> /dev/null | tr -d '\r' | sed -n 's/^ *(Default) *REG_SZ *//p'; }
[ "$(value "$classes\\.fmd")" = "KVN.ModelEditor.Model" ] || fail ".fmd is not the editor's type"
command="$(value "$classes\\KVN.ModelEditor.Model\\shell\\open\\command")"
expected_exe="$("$wine" winepath -w "$install_dir/kvn-model-editor.exe" 2> /dev/null | tr -d '\r')"
[ "$command" = "\"$expected_exe\" \"%1\"" ] || fail "the open command is '$command'"
icon="$(value "$classes\\KVN.ModelEditor.Model\\DefaultIcon")"
[ "$icon" = "$expected_exe,0" ] || fail "the file type's icon is '$icon'"
entry="$("$wine" reg query "$uninstall_key" 2> /dev/null | tr -d '\r')"
grep -qF "DisplayIcon    REG_SZ    $expected_exe,0" <<< "$entry" || fail "no DisplayIcon: $entry"
size="$(sed -n 's/^ *EstimatedSize *REG_DWORD *0x//p' <<< "$entry")"
# The program alone is more than a megabyte; the figure is in KiB.
[ -n "$size" ] && [ $((16#$size)) -gt 1024 ] || fail "EstimatedSize is '$size'"

# Without a window manager Wine's own frames keep the focus where the keys go.
"$wine" reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /d N /f > /dev/null 2>&1
# The Start-menu entry as Explorer starts it: the editor runs in the model folder.
"$wine" start /unix "$shortcut" > /dev/null 2>&1
main="$(find_window "KVN Model Editor")" || fail "the Start-menu entry started no editor"
open_listed "$main" Home fighter_v2.fmd
open_listed "$main" End transport_v2.fmd
"$wineserver" -k 2> /dev/null || true
"$wineserver" -w 2> /dev/null || true
"$wineserver" -p 2> /dev/null || true

# The open command as Explorer runs it, with "%1" the file's Windows name.
mkdir -p "$work/my models"
cp "$data/default_v2.fmd" "$work/my models/Long Range Jet.fmd"
model="$("$wine" winepath -w "$work/my models/Long Range Jet.fmd" 2> /dev/null | tr -d '\r')"
"$wine" "$install_dir/kvn-model-editor.exe" "$model" > /dev/null 2>&1 &
editor_pid=$!
found=""
for _ in $(seq 150); do
  found="$(xdotool search --name '^KVN Model Editor - Long Range Jet\.fmd$' 2> /dev/null || true)"
  [ -n "$found" ] && break
  sleep 0.1
done
[ -n "$found" ] || fail "the editor did not show 'Long Range Jet.fmd' in its title"
kill "$editor_pid" 2> /dev/null || true
"$wineserver" -k 2> /dev/null || true
wait "$editor_pid" 2> /dev/null || true
"$wineserver" -w 2> /dev/null || true
"$wineserver" -p 2> /dev/null || true

# The uninstaller copies itself away and returns at once; its copy does the work.
timeout 60 "$wine" "$install_dir/uninstall.exe" /S || fail "the uninstaller failed"
for _ in $(seq 200); do [ -e "$install_dir" ] || break; sleep 0.1; done
[ ! -e "$install_dir" ] || fail "left behind: $(ls "$install_dir")"
[ ! -e "$shortcut" ] || fail "the Start-menu entry is left"
for key in "$classes\\.fmd" "$classes\\KVN.ModelEditor.Model" "$uninstall_key"; do
  ! "$wine" reg query "$key" > /dev/null 2>&1 || fail "left behind: $key"
done
for model in fighter_v2.fmd trainer_v1.fmd transport_v2.fmd; do
  [ -f "$models/$model" ] || fail "the uninstaller took $model from the model folder"
done
echo "installer: installs with the examples in Documents\\KVN Models, starts there from the Start menu,"
echo "           opens a model by its file type's command, uninstalls all but the model folder"
