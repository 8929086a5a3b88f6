# Sourced by window-check.sh and screenshot.sh: starts the real program under
# Xvfb, waits for its window, drives it and takes a screenshot of the screen.
# shellcheck shell=bash

# ludomatch_window_shot FOLDER SIZE SCALE OUT [XDOTOOL_ACTION ...]
# Starts FOLDER/ludomatch (a copy, so that its settings file is made in FOLDER)
# on a screen of SIZE (WxH) with QT_SCALE_FACTOR=SCALE, runs each action as one
# xdotool command once the window has appeared, each followed by a short pause
# so that the window can paint, and saves the screen to OUT. Returns 3 when no
# window titled Ludomatch appeared. xvfb-run can lose the race for a free
# display number on a busy machine; such a start is tried again, but a window
# that does not appear fails at once. With LUDOMATCH_SHOT_WM set to a window
# manager's command, that manager frames and places the windows.
ludomatch_window_shot() {
  local folder=$1 size=$2 scale=$3 out=$4 status=1 try
  shift 4
  for try in 1 2 3; do
    status=0
    # The script runs in the shell that xvfb-run starts; its words are expanded there.
    # shellcheck disable=SC2016
    xvfb-run -a -s "-screen 0 ${size}x24" bash -c '
      folder=$1 scale=$2 out=$3 wm=$4
      shift 4
      if [ -n "$wm" ]; then $wm & sleep 1; fi
      QT_SCALE_FACTOR=$scale "$folder/ludomatch" & pid=$!
      window=
      for _ in $(seq 200); do
        window=$(xdotool search --name "^Ludomatch$" 2>/dev/null | head -n 1) && [ -n "$window" ] && break
        sleep 0.1
      done
      if [ -z "$window" ]; then echo "no window titled Ludomatch appeared" >&2; kill $pid; exit 3; fi
      sleep 1 # let it paint
      for action in "$@"; do
        [ -n "$action" ] || continue
        # shellcheck disable=SC2086 # the action is a list of xdotool words
        xdotool $action
        sleep 0.7
      done
      import -window root "$out" || exit 1
      kill $pid
      wait $pid 2>/dev/null || true
    ' bash "$folder" "$scale" "$out" "${LUDOMATCH_SHOT_WM:-}" "$@" || status=$?
    [ "$status" -eq 0 ] || [ "$status" -eq 3 ] && return "$status"
    echo "Xvfb start $try failed (status $status)" >&2
    sleep 1
  done
  return "$status"
}
