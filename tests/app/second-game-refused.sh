#!/bin/sh
# second-game-refused.sh GAME FOLDER: while one game runs on a data folder, a
# second game on the same folder is refused with a message that says so, and
# the first goes on; another folder is free.
set -u
game=$1
folder=$2
rm -rf "$folder"
mkdir -p "$folder"
"$game" --headless --seed 1 --data "$folder/data" >"$folder/first.log" 2>&1 &
first=$!
stop_first() { kill "$first" 2>/dev/null; wait "$first" 2>/dev/null; }
trap stop_first EXIT
# The first game holds the folder once its process id is in the lock file.
tries=0
until [ "$(cat "$folder/data/.lock" 2>/dev/null)" = "$first" ]; do
  tries=$((tries + 1))
  if [ "$tries" -gt 200 ] || ! kill -0 "$first" 2>/dev/null; then
    echo "the first game did not take the data folder"; cat "$folder/first.log"; exit 1
  fi
  sleep 0.05
done
if "$game" --headless --seconds 1 --data "$folder/data" >"$folder/second.log" 2>&1; then
  echo "a second game ran on a folder in use"; cat "$folder/second.log"; exit 1
fi
if ! grep -q "error: the data folder '$folder/data' is in use by another game (process $first)" "$folder/second.log"; then
  echo "the refusal does not say why:"; cat "$folder/second.log"; exit 1
fi
if ! kill -0 "$first" 2>/dev/null; then
  echo "the first game stopped"; cat "$folder/first.log"; exit 1
fi
"$game" --headless --seconds 1 --data "$folder/other" >"$folder/other.log" 2>&1 || {
  echo "a game on another folder failed"; cat "$folder/other.log"; exit 1
}
echo "refused while in use"
