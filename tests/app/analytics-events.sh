#!/bin/sh
# analytics-events.sh GAME FOLDER EVENTS ARGUMENTS...: runs the game with a
# fresh data folder FOLDER and fails unless the cloud emulator's analytics
# file it leaves holds the event names of EVENTS (a file, one name a line)
# in that order. GAME_SEED_PREFERENCES, when set, names the stored preferences
# the fresh folder starts with.
set -e
game=$1
folder=$2
expected=$3
shift 3
rm -rf "$folder"
if [ -n "$GAME_SEED_PREFERENCES" ]; then
    mkdir -p "$folder"
    cp "$GAME_SEED_PREFERENCES" "$folder/preferences.json"
fi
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
