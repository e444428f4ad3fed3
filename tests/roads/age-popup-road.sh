#!/bin/sh
# age-popup-road.sh ROAD_CHECK GAME LINES INPUT: on a fresh data folder the
# first menu asks for the age and stores it (LINES); the next process on the
# same folder is not asked again.
set -eu
check=$1 game=$2 lines=$3 input=$4
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
"$check" "$lines" "$game" --headless --seconds 36 --seed 2 --data "$data" --input "$input"
"$game" --headless --seconds 16 --seed 2 --data "$data" > "$data/second.log"
if ! grep -q "scene loaded: 2 Menu" "$data/second.log"; then
  echo "error: the second run never reached the menu"
  exit 1
fi
if grep -q "asks for the age" "$data/second.log"; then
  echo "error: the second run asked for the age again"
  exit 1
fi
echo "the second run reached the menu without asking"
