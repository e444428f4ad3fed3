#!/bin/sh
# computer-road.sh ROAD_CHECK GAME LINES INPUT PREFERENCES: on a data folder
# starting with the stored PREFERENCES (the tutorial off) a channel is typed on the room computer (LINES); the next process on the
# same folder boots the computer with that channel, not the default.
set -eu
check=$1 game=$2 lines=$3 input=$4 preferences=$5
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
cp "$preferences" "$data/preferences.json"
"$check" "$lines" "$game" --headless --seconds 51 --seed 3 --data "$data" --input "$input"
"$game" --headless --seconds 48 --seed 3 --data "$data" --input "$input" > "$data/second.log"
if ! grep -q "computer channel: Nightwatch" "$data/second.log"; then
  echo "error: the second run's computer did not boot with the channel typed in the first"
  exit 1
fi
if grep -q "computer channel: Brimwold" "$data/second.log"; then
  echo "error: the second run's computer booted with the default channel"
  exit 1
fi
echo "the second run's computer booted with the channel typed in the first"
