#!/usr/bin/env bash
# Lets the play driver's monkey loose on a new game, a settled park and a late one, a round at a time with a
# restart after each, for every seed at once.
# Usage: [MONKEY_LANG=en] scripts/monkey.sh [PRESET [ACTIONS_A_ROUND [ROUNDS [SEED...]]]]
source "$(dirname "$0")/common.sh"

preset=${1:-asan}
actions=${2:-1000}
rounds=${3:-5}
seeds=("${@:4}")
lang=${MONKEY_LANG:-zh}
((${#seeds[@]})) || seeds=(1)

install_packages
build "$preset" orvessa-drive
folder=build/$preset/monkey
rm -rf "$folder"
mkdir -p "$folder"

declare -A staging=([new]="" [settled]="settled" [late]="lategame")
# Each seed on one of the three shapes of screen.
sizes=(540x960 540x1170 720x960)
names=()
for start in new settled late; do
  for seed in "${seeds[@]}"; do
    name=$start.$seed
    {
      # A dealer with fewer series unlocked than it shows says so in red, as it should.
      echo "allow 超出范围"
      echo "${staging[$start]}"
      for ((round = 0; round < rounds; ++round)); do echo "monkey $actions"; done
    } >"$folder/$name.play"
    size=${sizes[seed % 3]}
    (
      status=0
      build/"$preset"/bin/orvessa-drive --lang "$lang" --seed "$seed" --size "$size" "$folder/$name.play" >"$folder/$name.log" 2>&1 ||
        status=$?
      echo "$status" >"$folder/$name.status"
    ) &
    names+=("$name")
    while (($(jobs -rp | wc -l) >= $(job_count))); do wait -n || true; done
  done
done

wait
failed=0 total=0
for name in "${names[@]}"; do
  done=$(grep -o '^monkey: [0-9]* actions in all' "$folder/$name.log" | tail -n 1 | grep -o '[0-9]*' || echo 0)
  total=$((total + done))
  if [[ $(cat "$folder/$name.status") != 0 ]]; then
    failed=$((failed + 1))
    echo "monkey $name failed after $done actions; the last of $folder/$name.log:"
    grep -a '^monkey [0-9]*:' "$folder/$name.log" | tail -n 20
    grep -a -o 'error: .*' "$folder/$name.log" | tail -n 3
  fi
done
echo "monkey: $total actions in ${#names[@]} runs"
echo "monkey: $((${#names[@]} - failed)) passed, $failed failed"
((failed == 0))
