#!/usr/bin/env bash
# Fails when a layer includes one that comes after it, or when SDL is seen outside the engine.
# Usage: scripts/check_layers.sh LAYER...   (lowest first)
source "$(dirname "$0")/common.sh"

status=0

# forbid REASON PATTERN FOLDER
forbid() {
  if grep -rnE --include='*.h' --include='*.cpp' "^\s*#\s*include\s*[\"<]($2)" "$3"; then
    echo "^ $1"
    status=1
  fi
}

forbid "includes start from src/" '\.\./' src
sdl='SDL|engine/(platform/(sdl|host_window)|render/(pixels|renderer|uploader))\.h'
while (($#)); do
  layer=$1
  shift
  for later in "$@"; do
    forbid "$layer may not use $later" "$later/" "src/$layer"
  done
  [[ $layer == engine ]] || forbid "only the engine sees SDL" "$sdl" "src/$layer"
done
exit $status
