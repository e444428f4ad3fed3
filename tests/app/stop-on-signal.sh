#!/bin/sh
# stop-on-signal.sh SIGNAL FOLDER GAME ARGUMENTS...: starts the game with a
# fresh data folder under FOLDER, sends it SIGNAL (INT or TERM) once its
# first scene is loaded, and fails unless the game has ended before a
# 10-second watchdog with the exit code 128 + the signal's number, having
# logged that it was interrupted.
signal=$1
folder=$2
game=$3
shift 3
case $signal in
INT) expected=130 ;;
TERM) expected=143 ;;
*) echo "unknown signal $signal" >&2; exit 2 ;;
esac
rm -rf "$folder"
mkdir -p "$folder"
log=$folder/game.log
"$game" "$@" --data "$folder/data" >"$log" 2>&1 &
pid=$!

# Start-up may be slow on a loaded machine or under the sanitizers.
waited=0
until grep -q "scene loaded:" "$log"; do
    if ! kill -0 "$pid" 2>/dev/null || [ $waited -ge 600 ]; then
        kill -KILL "$pid" 2>/dev/null
        echo "the game never loaded its first scene:" >&2
        cat "$log" >&2
        exit 1
    fi
    sleep 0.1
    waited=$((waited + 1))
done

kill -"$signal" "$pid"
waited=0
while kill -0 "$pid" 2>/dev/null && [ "$(ps -o stat= -p "$pid" | cut -c1)" != Z ]; do
    if [ $waited -ge 100 ]; then
        kill -KILL "$pid"
        echo "SIG$signal did not end the game within 10 seconds" >&2
        cat "$log" >&2
        exit 1
    fi
    sleep 0.1
    waited=$((waited + 1))
done
wait "$pid"
code=$?
cat "$log"
if [ "$code" -ne "$expected" ]; then
    echo "SIG$signal ended the game with exit code $code, not $expected" >&2
    exit 1
fi
grep -q "interrupted by SIG$signal: quitting" "$log" || {
    echo "the game did not log that it was interrupted" >&2
    exit 1
}
