#!/bin/sh
# analytics-events.sh GAME FOLDER EVENTS ARGUMENTS...: runs the game with a
# fresh data folder FOLDER and fails unless the cloud emulator's analytics
# file it leaves holds the event names of EVENTS (a file, one name a line)
# in that order.
set -e
game=$1
folder=$2
expected=$3
shift 3
rm -rf "$folder"
"$game" "$@" --data "$folder" >"$folder.log"
events="$folder/cloud/analytics-events.jsonl"
if [ ! -f "$events" ]; then
    echo "no analytics events file: $events"
    exit 1
fi
sed -n 's/^{"event":"\([^"]*\)".*/\1/p' "$events" >"$folder.events"
if ! diff "$expected" "$folder.events"; then
    echo "the analytics events differ from $expected (above: expected <, written >)"
    exit 1
fi
