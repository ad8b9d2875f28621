#!/usr/bin/env bash
# What the Windows program carries, read from the .exe with wrestool (icoutils): one icon group
# with every size from 16 to 256 pixels, the version information with the project's version,
# and the manifest with the UTF-8 code page, Common Controls 6 and its DPI choice (per-monitor
# v2 aware: the editor draws at the monitor's own pixels).
#   resources_test.sh EDITOR.exe VERSION
set -euo pipefail
exe="$1"
version="$2"
fail() { echo "FAIL: $*" >&2; exit 1; }
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

listing="$(wrestool -l "$exe")"
[ "$(grep -c -- '--type=14 ' <<< "$listing")" = 1 ] || fail "not one icon group: $listing"
wrestool -x --type=14 "$exe" > "$work/icon.ico"
sizes="$(icotool -l "$work/icon.ico" | sed -n 's/.*--width=\([0-9]*\) --height=\([0-9]*\).*/\1x\2/p' | tr '\n' ' ')"
[ "$sizes" = "16x16 24x24 32x32 48x48 64x64 128x128 256x256 " ] || fail "icon sizes: $sizes"

# The version block's texts are UTF-16: without their zero bytes they read as ASCII.
strings_of() { wrestool -x --raw --type="$1" "$exe" | tr -d '\0'; }
for key in FileVersion ProductVersion; do
  strings_of 16 | grep -aq "$key$version" || fail "$key is not $version"
done
strings_of 16 | grep -aq "OriginalFilenamekvn-model-editor.exe" || fail "no original file name"

manifest="$(wrestool -x --raw --type=24 --name=1 "$exe")"
for wanted in '>UTF-8</activeCodePage>' 'name="Microsoft.Windows.Common-Controls" version="6.0.0.0"' \
  '>true/pm</dpiAware>' '>PerMonitorV2, PerMonitor</dpiAwareness>' 'level="asInvoker"'; do
  grep -qF "$wanted" <<< "$manifest" || fail "the manifest lacks $wanted"
done
echo "resources: icon group 16 to 256 px, version $version, manifest with UTF-8, Common Controls 6, per-monitor DPI aware"
