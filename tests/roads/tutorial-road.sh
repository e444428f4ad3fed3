#!/bin/sh
# tutorial-road.sh ROAD_CHECK GAME LINES INPUT: on a fresh data folder a run
# plays the tutorial through every step to the first journey (LINES), and the
# tutorial is stored as completed with the tutorial setting off.
set -eu
check=$1 game=$2 lines=$3 input=$4
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
"$check" "$lines" "$game" --headless --seconds 100 --seed 3 --data "$data" --input "$input"
if ! grep -q '"tutorial_completed": *{"int": *1}' "$data/preferences.json"; then
  echo "error: the tutorial is not stored as completed"
  cat "$data/preferences.json"
  exit 1
fi
if ! grep -q '"tutorial_enabled": *{"int": *0}' "$data/preferences.json"; then
  echo "error: the tutorial setting is still on"
  exit 1
fi
echo "the tutorial is stored as completed and its setting is off"
