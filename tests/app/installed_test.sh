#!/usr/bin/env bash
# The game as `cmake --install` lays it out, started from elsewhere: it finds its data beside its program,
# reaches the park without a complaint, and an interrupt closes it in order.
# Usage: installed_test.sh BUILD_FOLDER
set -euo pipefail
set -m  # a background job that ignored interrupts could not be interrupted

build=$1
work=$(mktemp -d)
game=
cleanup() {
  [[ -n $game ]] && kill "$game" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
log=$work/data/orvessa.log

fail() {
  echo "FAILED: $*"
  [[ -f $log ]] && tail -n 40 "$log" | sed 's/^/  log: /'
  exit 1
}

cmake --install "$build" --prefix "$work/prefix" >/dev/null
cd /
SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy \
  "$work/prefix/bin/orvessa" --data-dir "$work/data" --size 180x320 >"$work/console.txt" 2>&1 &
game=$!

for _ in $(seq 600); do
  grep -q "发送数数事件login" "$log" 2>/dev/null && break
  kill -0 "$game" 2>/dev/null || fail "the game ended before the park: $(tail -n 5 "$work/console.txt")"
  sleep 0.1
done
grep -q "发送数数事件login" "$log" || fail "the park was not reached within a minute"

kill -INT "$game"
status=0
wait "$game" || status=$?
game=
((status == 0)) || fail "an interrupt ended the game with status $status"
if grep -E "error: |是无效路径|需要检查|注意检查" "$log"; then fail "the log complains"; fi
echo "the installed game reached the park and closed in order"
