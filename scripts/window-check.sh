#!/usr/bin/env bash
# Starts the real program under Xvfb from a copy in a fresh folder, waits for its
# window, checks that the settings file was created beside it, takes a screenshot
# and closes it.   usage: window-check.sh LUDOMATCH_BINARY SCREENSHOT.png
set -euo pipefail
binary=$1
shot=$2

for tool in xvfb-run xdotool import; do
  command -v "$tool" >/dev/null 2>&1 || { echo "skipped: $tool is not installed"; exit 77; }
done

folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT
cp "$binary" "$folder/ludomatch"

export folder shot
# xvfb-run can lose the race for a free display number on a busy machine; such a
# start is tried again, but a window that does not appear fails at once.
attempt() {
xvfb-run -a -s "-screen 0 1024x768x24" bash -c '
  "$folder/ludomatch" & pid=$!
  window=
  for _ in $(seq 200); do
    window=$(xdotool search --name "^Ludomatch$" 2>/dev/null | head -n 1) && [ -n "$window" ] && break
    sleep 0.1
  done
  if [ -z "$window" ]; then echo "no window titled Ludomatch appeared"; kill $pid; exit 3; fi
  sleep 1 # let it paint
  import -window root "$shot" || exit 1
  kill $pid
  wait $pid 2>/dev/null || true
'
}
status=1
for try in 1 2 3; do
  attempt && status=0 && break
  status=$?
  [ "$status" -eq 3 ] && break
  echo "Xvfb start $try failed (status $status)"
  sleep 1
done
[ "$status" -eq 0 ] || exit "$status"
[ -f "$folder/Ludomatch.ini" ] || { echo "the settings file was not created beside the program"; exit 1; }
grep -q '^GenresName=SKI,ARC,' "$folder/Ludomatch.ini" || { echo "the settings file lacks the default codes"; exit 1; }
[ -s "$shot" ] || { echo "no screenshot"; exit 1; }
echo "window seen; screenshot: $shot"
