#!/bin/sh
# menu-settings-road.sh ROAD_CHECK GAME FIRST_LINES FIRST_INPUT NEXT_LINES NEXT_INPUT:
# on a fresh data folder the player picks Spanish in the language window and
# the HARD mode in the play window (FIRST_LINES); the next process on the
# same folder starts in Spanish with HARD selected (NEXT_LINES).
set -eu
check=$1 game=$2 first=$3 firstInput=$4 next=$5 nextInput=$6
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
"$check" "$first" "$game" --headless --seconds 50 --seed 4 --data "$data" --input "$firstInput"
"$check" "$next" "$game" --headless --seconds 30 --seed 4 --data "$data" --input "$nextInput"
