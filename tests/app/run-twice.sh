#!/bin/sh
# run-twice.sh GAME FOLDER ARGUMENTS...: runs the game twice with the same
# arguments, each run with a data folder of its own under FOLDER, and fails
# unless both runs end well and print the same log.
set -e
game=$1
folder=$2
shift 2
rm -rf "$folder"
mkdir -p "$folder"
"$game" "$@" --data "$folder/a" >"$folder/a.log"
"$game" "$@" --data "$folder/b" >"$folder/b.log"
cmp "$folder/a.log" "$folder/b.log"
