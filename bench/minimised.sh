#!/usr/bin/env bash
# The game's share of one core with its window shown, and then minimised, on a virtual display with a window
# manager. The budget for minimised is 1%.
# Usage: bench/minimised.sh [SECONDS]
source "$(dirname "$0")/../scripts/common.sh"

install_packages xvfb xdotool x11-utils twm xfonts-base
build release orvessa orvessa_data
seconds=${1:-30}
data=$(mktemp -d)
export DISPLAY=:$((RANDOM % 400 + 200))
pids=()
trap 'kill "${pids[@]}" 2>/dev/null; wait; rm -rf "$data"' EXIT

Xvfb "$DISPLAY" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
pids+=($!)
sleep 1
printf '%sFont "fixed"\n' Title Resize Menu Icon IconManager >"$data/twmrc"
twm -f "$data/twmrc" >/dev/null 2>&1 &
pids+=($!)
build/release/bin/orvessa --data-dir "$data" --size 540x960 >/dev/null 2>&1 &
game=$!
pids+=("$game")
window=$(xdotool search --sync --pid "$game" | head -1)

# Percent of one core used over the given seconds.
share() {
  local ticks before after
  ticks=$(getconf CLK_TCK)
  before=$(awk '{ print $14 + $15 }' "/proc/$game/stat")
  sleep "$seconds"
  after=$(awk '{ print $14 + $15 }' "/proc/$game/stat")
  awk -v used=$((after - before)) -v ticks="$ticks" -v seconds="$seconds" \
    'BEGIN { printf "%.2f%% of a core\n", 100 * used / ticks / seconds }'
}

sleep 10 # past the splash screen and into the park
echo "shown: $(share)"
xdotool windowminimize --sync "$window"
sleep 1
if ! xprop -id "$window" WM_STATE | grep -q Iconic; then
  echo "the window manager did not minimise the window" >&2
  exit 1
fi
echo "minimised: $(share)"
