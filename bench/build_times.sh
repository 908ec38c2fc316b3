#!/usr/bin/env bash
# Times a clean optimised build of everything, the baked data included, without ccache; then the rebuild of the
# game after editing one window. The budgets are 8 minutes on 8 cores, and 20 seconds.
# Usage: bench/build_times.sh [JOBS] (8 by default)
source "$(dirname "$0")/../scripts/common.sh"

install_packages
jobs=${1:-8}
window=src/ui/activity/train/ui_train_visit.cpp
folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT
export CCACHE_DISABLE=1

seconds() {
  local start=$SECONDS
  "$@" >/dev/null
  echo $((SECONDS - start))
}

cmake --preset release -B "$folder" >/dev/null
echo "clean build: $(seconds cmake --build "$folder" --parallel "$jobs") s on $jobs jobs, load before $(cut -d' ' -f1 /proc/loadavg)"
touch "$window"
echo "rebuild of the game after editing $window: $(seconds cmake --build "$folder" --parallel "$jobs" --target orvessa) s"
touch "$window"
echo "rebuild of everything after editing it: $(seconds cmake --build "$folder" --parallel "$jobs") s"
