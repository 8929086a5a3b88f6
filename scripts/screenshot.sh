#!/usr/bin/env bash
# Starts the real window under Xvfb at a given screen size and scale, optionally
# drives it with xdotool, and saves a screenshot of the whole screen.
#
#   scripts/screenshot.sh [--size WxH] [--scale F] [--ini FILE] [--wm] [--do 'XDOTOOL ARGS' ...] OUT.png
#
#   --size   the screen, default 1024x768
#   --scale  QT_SCALE_FACTOR for the program, default 1
#   --ini    a settings file to start with (copied; the original is not touched)
#   --wm     under a window manager (openbox), which frames and places windows
#   --do     one xdotool command, run after the window has appeared, e.g.
#            --do 'mousemove 60 40 click 1' --do 'key Down Return'; each is
#            followed by a short pause so that the window can paint
#   LUDOMATCH_BINARY  the program to start, default build-run/bin/ludomatch
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/xvfb-window.sh"
here=$(cd "$(dirname "$0")/.." && pwd)
size=1024x768 scale=1 ini='' out=''
actions=()
while [ $# -gt 0 ]; do
  case $1 in
    --size) size=$2; shift 2 ;;
    --scale) scale=$2; shift 2 ;;
    --ini) ini=$2; shift 2 ;;
    --wm) export LUDOMATCH_SHOT_WM=openbox; shift ;;
    --do) actions+=("$2"); shift 2 ;;
    -*) echo "unknown option: $1" >&2; exit 2 ;;
    *) out=$1; shift ;;
  esac
done
[ -n "$out" ] || { sed -n '2,14p' "$0" >&2; exit 2; }
if [ -n "${LUDOMATCH_SHOT_WM:-}" ]; then
  source "$(dirname "${BASH_SOURCE[0]}")/setup.sh"
  ludomatch_install_packages "${LUDOMATCH_WINDOW_MANAGER[@]}"
fi
binary=${LUDOMATCH_BINARY:-$here/build-run/bin/ludomatch}
[ -x "$binary" ] || { echo "no program at $binary: build it first (scripts/run.sh), or name one in LUDOMATCH_BINARY" >&2; exit 1; }
for tool in xvfb-run xdotool import; do
  command -v "$tool" >/dev/null || { echo "$tool is missing: scripts/setup.sh installs it" >&2; exit 1; }
done

folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT
cp "$binary" "$folder/ludomatch"
[ -z "$ini" ] || cp "$ini" "$folder/Ludomatch.ini"
out=$(realpath -m "$out")

ludomatch_window_shot "$folder" "$size" "$scale" "$out" "${actions[@]+"${actions[@]}"}"
echo "screenshot: $out"
