#!/bin/sh
# test-level-hints-road.sh ROAD_CHECK GAME LINES INPUT AGAIN_LINES AGAIN_INPUT:
# in the test level the hint window opens, a rewarded advert (one second
# long) unlocks a hint and the window closes (LINES, INPUT); the next process
# on the same data folder shows that hint unlocked (AGAIN_LINES, AGAIN_INPUT).
set -eu
check=$1 game=$2 lines=$3 input=$4 again_lines=$5 again_input=$6
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
echo '{"rewarded": {"length": 1}}' > "$data/adverts.json"
"$check" "$lines" "$game" --headless --scene 10 --seed 1 --seconds 8 --data "$data" --input "$input"
grep -q '"hints_data"' "$data/preferences.json" || { echo "error: no hints_data stored"; exit 1; }
"$check" "$again_lines" "$game" --headless --scene 10 --seed 1 --seconds 3 --data "$data" --input "$again_input"
