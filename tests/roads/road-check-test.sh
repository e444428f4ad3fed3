#!/usr/bin/env bash
# The roads' checker itself, over a stand-in game that prints a few lines:
# lines found in order pass; the first one missing fails, named with its
# file and line and shown with the log around where it was expected; a line
# that only comes earlier is reported as out of order.
#   road-check-test.sh ROAD_CHECK
set -euo pipefail
check=$1
dir="$(mktemp -d)"
trap 'rm -rf "$dir"' EXIT

fail() { printf 'FAILED: %s\n' "$*" >&2; exit 1; }
# The stand-in game: one argument per line of output, the last on stderr.
game() { "$check" "$dir/expected.lines" /bin/sh -c 'for line in "$@"; do echo "$line"; done; echo "the end" >&2' \
    game "$@" >"$dir/out.txt" 2>&1; }
expect() { printf '%s\n' "$@" >"$dir/expected.lines"; }
shows() { grep -qF -- "$1" "$dir/out.txt" || fail "no '$1' in: $(cat "$dir/out.txt")"; }

expect '# a comment' '' 'scene loaded: [0-9]+ Logo' 'took KEY' 'the end'
game 'scene loaded: 0 Logo' 'walking' 'took KEY' || fail "lines in order were refused: $(cat "$dir/out.txt")"
shows 'road check: 3 of 3 expected lines'
shows 'walking'

expect 'took KEY' 'opened (DOOR)'
game 'first' 'took KEY' 'second' 'opened LOCK' && fail "a missing line passed"
shows 'road check: 1 of 2 expected lines found in order; '"$dir"'/expected.lines:2 is missing: opened (DOOR)'
shows 'expected after log line 2, where '"$dir"'/expected.lines:1 matched (took KEY):'
shows '  1 | first'
shows '  4 | opened LOCK'

expect 'took KEY' 'opened DOOR' 'left'
game 'opened DOOR' 'took KEY' 'left' && fail "lines out of order passed"
shows 'expected lines found in order; '"$dir"'/expected.lines:2 is missing: opened DOOR'
shows 'it matches earlier, out of order, at log line 1:'

expect 'took' 'KEY'
game 'took KEY' || fail "two expected lines on one log line were refused: $(cat "$dir/out.txt")"
game 'KEY took' && fail "two expected lines on one log line out of order passed"

expect 'fine' 'broken ('
status=0
game 'fine' || status=$?
[ "$status" = 2 ] || fail "a broken expression gave status $status: $(cat "$dir/out.txt")"
shows "$dir/expected.lines:2: not a regular expression"
echo "road check test passed"
