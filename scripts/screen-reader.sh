#!/usr/bin/env bash
# Reads the real window as a screen reader reads it, through AT-SPI: starts the
# program under Xvfb with the accessibility bus and prints every object of its
# windows with its role, name, description and value, nested as the window
# nests them. Controls a player can reach that have no name, or whose role and
# name another one shares, are listed at the end; the script then exits 1.
#
#   scripts/screen-reader.sh [--ini FILE] [--lang en] [--do 'XDOTOOL ARGS' ...]
#
#   --ini   a settings file to start with (copied; the original is not touched)
#   --lang  the interface's language, default Chinese
#   --do    one xdotool command, run once the window has appeared (to open the
#           editor, say: --do 'key F10 Right Return'), each followed by a pause
#   LUDOMATCH_BINARY  the program to start, default build-run/bin/ludomatch
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/setup.sh"
ludomatch_install_packages "${LUDOMATCH_PACKAGES[@]}" "${LUDOMATCH_SCREEN_READER_TOOLS[@]}"
ini='' lang=''
actions=()
usage() { sed -n '2,14p' "$0" >&2; exit 2; }
while [ $# -gt 0 ]; do
  [ $# -ge 2 ] || usage # every option takes a value
  case $1 in
    --ini) ini=$2 ;;
    --lang) lang=$2 ;;
    --do) actions+=("$2") ;;
    *) usage ;;
  esac
  shift 2
done
binary=${LUDOMATCH_BINARY:-$LUDOMATCH_ROOT/build-run/bin/ludomatch}
[ -x "$binary" ] || { echo "no program at $binary: build it first (scripts/run.sh), or name one in LUDOMATCH_BINARY" >&2; exit 1; }

folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT
cp "$binary" "$folder/ludomatch"
[ -z "$ini" ] || cp "$ini" "$folder/Ludomatch.ini"
mkdir -p "$folder/config/Ludomatch"
[ -z "$lang" ] || printf '[General]\nlanguage=%s\n' "$lang" >"$folder/config/Ludomatch/preferences.conf"

# The session bus, the accessibility bus on it, the screen, then the program.
# shellcheck disable=SC2016 # expanded in the shell that dbus-run-session starts
dbus-run-session -- xvfb-run -a -s "-screen 0 1280x800x24" bash -c '
  folder=$1 reader=$2
  shift 2
  /usr/libexec/at-spi-bus-launcher --launch-immediately & bus=$!
  sleep 1
  XDG_CONFIG_HOME="$folder/config" QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 "$folder/ludomatch" & pid=$!
  window=
  for _ in $(seq 200); do
    window=$(xdotool search --name "^Ludomatch$" 2>/dev/null | head -n 1) && [ -n "$window" ] && break
    sleep 0.1
  done
  sleep 1
  # Keys go to the window: there is no window manager to give it the focus.
  [ -z "$window" ] || xdotool windowfocus "$window" 2>/dev/null || true
  for action in "$@"; do
    # shellcheck disable=SC2086 # the action is a list of xdotool words
    xdotool $action
    sleep 0.7
  done
  status=0
  /usr/bin/python3 "$reader" || status=$?
  kill $pid $bus 2>/dev/null || true
  exit $status
' bash "$folder" "$LUDOMATCH_ROOT/scripts/read-accessible.py" "${actions[@]+"${actions[@]}"}"
