#!/usr/bin/env bash
# Starts the real game in a virtual X display on a new data folder, waits for the park and its first tour, and
# closes the window as a player would. Fails on a log error, on a park that never comes, or an unclean end.
# Usage: scripts/window_start.sh [PRESET]
source "$(dirname "$0")/common.sh"

preset=${1:-release}
install_packages
build "$preset" orvessa

folder=$(mktemp -d)
display_file=$folder/display
x_server='' game=''
finish() {
  [[ -z $game ]] || kill "$game" 2>/dev/null || true
  [[ -z $x_server ]] || kill "$x_server" 2>/dev/null || true
  rm -rf "$folder"
}
trap finish EXIT

Xvfb -displayfd 3 -screen 0 720x1280x24 -nolisten tcp 3>"$display_file" >"$folder/xvfb.log" 2>&1 &
x_server=$!
for ((tick = 0; tick < 100; ++tick)); do
  [[ -s $display_file ]] && break
  sleep 0.1
done
[[ -s $display_file ]] || { echo "window_start: Xvfb did not start"; cat "$folder/xvfb.log"; exit 1; }
export DISPLAY=:$(cat "$display_file")

mkdir "$folder/data"
log=$folder/data/orvessa.log
started=$(date +%s%N)
build/"$preset"/bin/orvessa --data-dir "$folder/data" --size 540x960 >"$folder/game.out" 2>&1 &
game=$!

# The main scene's load, then the tour's first step over the park.
park_seen=''
for ((tick = 0; tick < 1200; ++tick)); do
  if grep -q '开始新手教程第1步' "$log" 2>/dev/null; then
    park_seen=$(date +%s%N)
    break
  fi
  kill -0 "$game" 2>/dev/null || break
  sleep 0.1
done
if [[ -z $park_seen ]]; then
  echo "window_start: the park never came; the game said:"
  tail -n 40 "$folder/game.out"
  exit 1
fi
sleep 2

# The window manager's close comes as a quit, which saves and ends in order.
kill -TERM "$game"
status=0
wait "$game" || status=$?
game=''
if ((status != 0)); then
  echo "window_start: the game ended with status $status"
  tail -n 40 "$folder/game.out"
  exit 1
fi
if grep -a '^error' "$log"; then
  echo "window_start: the game logged errors"
  exit 1
fi
grep -q '加载到场景 1' "$log" || { echo "window_start: the main scene was never loaded"; exit 1; }
echo "window_start: the park came $(((park_seen - started) / 1000000)) ms after the start; the game closed cleanly"
