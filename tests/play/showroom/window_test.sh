#!/usr/bin/env bash
# The showroom in a real window on a virtual landscape X display: mouse clicks reach the nodes that the play
# driver finds at the same size, pictures of the window are taken, a wide window gets bars, hiding it pauses it,
# a second copy on its data folder is refused, and SIGTERM closes it in order. Without a size, the window is a
# portrait one that fits the desktop, and an interrupt closes it in order.
# Usage: window_test.sh SHOWROOM SHOTS_FOLDER
set -euo pipefail
set -m  # a background job that ignored interrupts could not be interrupted

showroom=$1
shots=$2
size=540x960

for tool in Xvfb xdotool import; do
  command -v "$tool" >/dev/null || { echo "$tool is missing: install scripts/packages.txt"; exit 1; }
done

work=$(mktemp -d)
xserver=
game=
cleanup() {
  [[ -n $game ]] && kill "$game" 2>/dev/null || true
  [[ -n $xserver ]] && kill "$xserver" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

fail() {
  echo "FAILED: $*"
  [[ -f $work/data/orvessa.log ]] && sed 's/^/  log: /' "$work/data/orvessa.log"
  exit 1
}

# Waits up to ten seconds for the log to hold a line.
await_log() {
  for _ in $(seq 100); do
    grep -qF -- "$1" "$work/data/orvessa.log" 2>/dev/null && return 0
    sleep 0.1
  done
  fail "the log never said \"$1\""
}

# The centre of a node, in pixels from the top left, from the driver's tree.
centre_of() {
  awk -v path="$1" '$1 ~ path"$" { split($2, at, ","); split($3, wh, "x");
    printf "%d %d\n", at[1] + wh[1] / 2, at[2] + wh[2] / 2; exit }' "$work/tree.txt"
}

printf 'wait 1\ntree House\ntap House\nwait 1\ntree Row[1]/Pick\n' |
  "$showroom" --size "$size" --data-dir "$work/driver" >"$work/tree.txt"
read -r house_x house_y < <(centre_of House)
read -r pick_x pick_y < <(centre_of 'Row\[1\]/Pick')
[[ -n $house_x && -n $pick_x ]] || fail "the driver found no House or Row[1]/Pick"

Xvfb -displayfd 3 -screen 0 1920x1080x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
xserver=$!
for _ in $(seq 100); do [[ -s $work/display ]] && break; sleep 0.1; done
[[ -s $work/display ]] || fail "Xvfb did not start: $(cat "$work/xvfb.log")"
export DISPLAY=:$(cat "$work/display")

SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy "$showroom" --window --size "$size" --data-dir "$work/data" &
game=$!
window=$(timeout 20 xdotool search --sync --name '^Orvessa showroom$' | head -1) || fail "no window appeared"
[[ $(xdotool getwindowgeometry "$window") == *"Geometry: $size"* ]] || fail "the window is not $size"
sleep 1

click() {
  xdotool mousemove --window "$window" "$1" "$2" click 1
  sleep 0.5
}

import -window "$window" "$shots/window_park.png"
click "$house_x" "$house_y"
import -window "$window" "$shots/window_open.png"
difference=$(compare -metric AE "$shots/window_park.png" "$shots/window_open.png" null: 2>&1 || true)
((${difference%%[^0-9]*} > 540 * 960 / 10)) || fail "clicking the house changed only $difference pixels"
click "$pick_x" "$pick_y"
await_log "picked 莓莓"

# Beyond 3:4 the game keeps the middle, 450 pixels wide, and the sides are bars.
xdotool windowsize --sync "$window" 900 600
sleep 0.5
import -window "$window" "$shots/window_wide.png"
colour_at() { convert "$shots/window_wide.png" -format "%[hex:p{$1,$2}]" info:; }
bar=$(colour_at 5 5)
for x in 100 220 680 895; do
  [[ $(colour_at $x 300) == "$bar" ]] || fail "the sides of a wide window are not bars of one colour"
done
[[ $(colour_at 230 300) != "$bar" && $(colour_at 670 590) != "$bar" ]] || fail "the middle of a wide window is empty"

second=0
"$showroom" --window --data-dir "$work/data" >"$work/second.txt" 2>&1 || second=$?
((second != 0)) || fail "a second copy started on the same data folder"
grep -qF "$work/data" "$work/second.txt" || fail "the second copy did not name the folder: $(cat "$work/second.txt")"

xdotool windowunmap "$window"
await_log "paused"
xdotool windowmap "$window"
await_log "resumed"

kill -TERM "$game"
status=0
wait "$game" || status=$?
game=
((status == 0)) || fail "SIGTERM ended the showroom with status $status"
await_log "closed in order"

SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy "$showroom" --window --data-dir "$work/fitted" &
game=$!
window=$(timeout 20 xdotool search --sync --name '^Orvessa showroom$' | head -1) || fail "no fitted window appeared"
# Nine tenths of the desktop's height, in the design's shape.
[[ $(xdotool getwindowgeometry "$window") == *"Geometry: 547x972"* ]] ||
  fail "the window does not fit the desktop: $(xdotool getwindowgeometry "$window")"
kill -INT "$game"
status=0
wait "$game" || status=$?
game=
((status == 0)) || fail "an interrupt ended the showroom with status $status"
grep -qF "closed in order" "$work/fitted/orvessa.log" || fail "the interrupt did not close the showroom in order"
echo "the window took both clicks, kept the middle when wide, paused while hidden and closed in order"
