#!/usr/bin/env bash
# Starts the real program under Xvfb from a copy in a fresh folder, waits for its
# window, checks that the settings file was created beside it, takes a screenshot
# and closes it.   usage: window-check.sh LUDOMATCH_BINARY SCREENSHOT.png
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/xvfb-window.sh"
binary=$1
shot=$2

for tool in xvfb-run xdotool import; do
  command -v "$tool" >/dev/null 2>&1 || { echo "skipped: $tool is not installed"; exit 77; }
done

folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT
cp "$binary" "$folder/ludomatch"

ludomatch_window_shot "$folder" 1024x768 1 "$shot"
[ -f "$folder/Ludomatch.ini" ] || { echo "the settings file was not created beside the program"; exit 1; }
grep -q '^GenresName=SKI,ARC,' "$folder/Ludomatch.ini" || { echo "the settings file lacks the default codes"; exit 1; }
[ -s "$shot" ] || { echo "no screenshot"; exit 1; }
echo "window seen; screenshot: $shot"
