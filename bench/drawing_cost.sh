#!/usr/bin/env bash
# What drawing costs the real game in a window on the software renderer, as a number of full-window layers:
# its processor time against that of bench/one_layer, which draws one window-sized blended picture a frame,
# both at 45 frames a second, side by side on one virtual display. The budget is 3 layers, at 45 frames.
# Usage: bench/drawing_cost.sh [SECONDS] [WINDOWS] [ROUNDS]
#   WINDOWS: `all` (every full window), `none` (the parks alone), or names of `WindowType`s joined by commas;
#   UIFamousList by default. Each is measured open over the late park by day and at night, after the late park
#   by day and at night and a new park. The park is alive, and runs differ: ROUNDS, 1 by default, measures all
#   the cases again.
# GAME=PATH measures another build of the game, which must log its frame rate as this one does. Whatever the
# environment holds beside reaches the game too: ORVESSA_UNKEPT=... measures it without some kept pictures.
source "$(dirname "$0")/../scripts/common.sh"

install_packages xvfb
build release orvessa orvessa_data orvessa-one-layer orvessa-bench
seconds=${1:-10}
windows=${2:-UIFamousList}
rounds=${3:-1}
game_program=${GAME:-build/release/bin/orvessa}
warm_up=14 # the splash screen, the loading and the first pictures
folder=$(mktemp -d)
pids=()
trap 'kill "${pids[@]}" 2>/dev/null; wait; rm -rf "$folder"' EXIT

case $windows in
  all)
    # Every full window that the benchmarks open: pop-outs and the settings are not full windows.
    mapfile -t windows < <(build/release/bin/orvessa-bench --benchmark_list_tests \
      --benchmark_filter='^FirstOpening/' | cut -d/ -f2 | grep -v -e '_PopOut$' -e '^UISetting$')
    ;;
  none) windows=() ;;
  *) IFS=, read -r -a windows <<<"$windows" ;;
esac

Xvfb -displayfd 3 -screen 0 1700x1024x24 -nolisten tcp 3>"$folder/display" >/dev/null 2>&1 &
pids+=($!)
for ((tick = 0; tick < 100; ++tick)); do
  [[ -s $folder/display ]] && break
  sleep 0.1
done
export DISPLAY=:$(cat "$folder/display")

ticks=$(getconf CLK_TCK)
used() { awk '{ print $14 + $15 }' "/proc/$1/stat"; }

# A park already played comes up by day or at night at random; these seeds give either on the late save.
day_seed=1
night_seed=4

# measure NAME DATA_DIR PROFILE WINDOW SEED: the profile and the window may be empty
measure() {
  local name=$1 data=$2 profile=$3 open=$4 seed=$5 game layer game_before layer_before game_after layer_after
  local options=(--data-dir "$data" --size 540x960 --seed "$seed")
  [[ -z $profile ]] || options+=(--profile "$profile")
  env ORVESSA_FRAME_RATE=1 ${open:+ORVESSA_OPEN_WINDOW=$open} "$game_program" "${options[@]}" \
    >/dev/null 2>&1 &
  game=$!
  build/release/bin/orvessa-one-layer >"$folder/layer.out" 2>&1 &
  layer=$!
  pids+=("$game" "$layer")
  sleep "$warm_up"
  game_before=$(used "$game") layer_before=$(used "$layer")
  sleep "$seconds"
  game_after=$(used "$game") layer_after=$(used "$layer")
  kill "$game" "$layer"
  wait "$game" "$layer" 2>/dev/null || true
  awk -v name="$name" -v game=$((game_after - game_before)) -v layer=$((layer_after - layer_before)) \
    -v ticks="$ticks" -v seconds="$seconds" \
    -v game_fps="$(grep -a 'frames a second' "$data/orvessa.log" | tail -n 1 | awk '{ print $NF }')" \
    -v layer_fps="$(tail -n 1 "$folder/layer.out" | awk '{ print $NF }')" \
    'BEGIN { g = game / ticks / seconds; l = layer / ticks / seconds
             printf "| %-32s | %5.2f cores | %5s fps | %4.2f cores | %5s fps | %4.2f |\n",
                    name, g, game_fps, l, layer_fps, g / l }'
}

late() {
  rm -rf "$folder/late"
  cp -r tests/play/saves/late "$folder/late"
  echo "$folder/late"
}

echo "| case | game | | one layer | | layers |"
echo "|---|---|---|---|---|---|"
for ((round = 0; round < rounds; ++round)); do
  measure "late park by day" "$(late)" dev "" $day_seed
  measure "late park at night" "$(late)" dev "" $night_seed
  rm -rf "$folder/new"
  measure "new park" "$folder/new" "" "" $day_seed
  for window in "${windows[@]}"; do
    measure "$window by day" "$(late)" dev "$window" $day_seed
    measure "$window at night" "$(late)" dev "$window" $night_seed
  done
done
