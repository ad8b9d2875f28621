# What the Wine tests share to drive the editor like a person, sourced by them: an X server of
# their own, windows found by their titles, the focus given by a click on a caption, and a model
# chosen from File > Open's list. The sourcing script has $work (its scratch folder) and fail().

# An editor a test ended by force left its unsaved changes in the prefix's recovery folder: the
# next editor would offer them back, with a question the test does not expect.
rm -rf "${WINEPREFIX:-/nonexistent}"/drive_c/users/*/AppData/Local/"KVN Model Editor"/Recovery

# Starts Xvfb on whichever display number is free, of the size $screen (1024x768x24 unless
# set); sets DISPLAY and xvfb_pid.
start_display() {
  exec 3> "$work/display"
  Xvfb -displayfd 3 -screen 0 "${screen:-1024x768x24}" -nolisten tcp > "$work/xvfb.log" 2>&1 &
  xvfb_pid=$!
  for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
  export DISPLAY=":$(head -1 "$work/display")"
}

find_window() {  # exact title; waits up to 15 s, or as many tenths as the second argument says
  local id=""
  for _ in $(seq "${2:-150}"); do
    id="$(xdotool search --name "^$1\$" 2> /dev/null | head -1 || true)"
    [ -n "$id" ] && { echo "$id"; return 0; }
    sleep 0.1
  done
  return 1
}

focus() {  # a click on the window's caption, then wait until it has the focus
  local id="$1"
  eval "$(xdotool getwindowgeometry --shell "$id")"
  xdotool mousemove $((X + 60)) $((Y + 8)) click 1
  for _ in $(seq 50); do
    [ "$(xdotool getwindowfocus 2> /dev/null)" = "$id" ] && return 0
    sleep 0.1
  done
  xdotool windowfocus "$id" 2> /dev/null || true
}

# File > Open, a click into the list (which takes no Tab), its first (Home) or last (End) name,
# Enter: the main window's title then names the model that opened.
#   open_listed MAIN_WINDOW Home|End EXPECTED_NAME
open_listed() {
  local main="$1" key="$2" expected="$3" dialog=""
  focus "$main"
  xdotool key alt+f o
  for _ in $(seq 100); do  # the dialog's caption is the untitled main window's
    dialog="$(xdotool search --name '^KVN Model Editor$' 2> /dev/null | grep -vx "$main" | head -1 || true)"
    [ -n "$dialog" ] && break
    sleep 0.1
  done
  [ -n "$dialog" ] || fail "no Open dialog"
  eval "$(xdotool getwindowgeometry --shell "$dialog")"
  xdotool mousemove $((X + 20)) $((Y + 40)) click 1
  xdotool key "$key" Return
  find_window "KVN Model Editor - $expected" > /dev/null || fail "Open's list did not give $expected"
}
