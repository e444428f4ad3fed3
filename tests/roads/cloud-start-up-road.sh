#!/bin/sh
# cloud-start-up-road.sh ROAD_CHECK GAME LINES: a start-up over the local
# cloud emulator (LINES), its remote start-up advert wait applied; the next
# process on the same data folder, whose fetch fails, signs in as the same
# user and keeps the value activated before. The anonymous credential is in
# the secret store only.
set -eu
check=$1 game=$2 lines=$3
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
mkdir -p "$data/cloud"
echo '{"appOpen": {"loadDelay": 60}}' > "$data/adverts.json"
echo '{"remoteValues": {"startUpAdvertWaitSeconds": "2"}}' > "$data/cloud/settings.json"
status=0
"$check" "$lines" "$game" --headless --seconds 16 --seed 3 --data "$data" > "$data/first.log" 2>&1 || status=$?
cat "$data/first.log"
[ "$status" -eq 0 ] || exit "$status"

fail() { echo "error: $*"; exit 1; }
seconds_of() { grep -m1 "$1" "$2" | sed 's/^\[frame [0-9]* t=\([0-9.]*\)\].*/\1/'; }
menu=$(seconds_of "Loaded scene is Menu" "$data/first.log")
fade=$(seconds_of "Start Fade In" "$data/first.log")
awk -v m="$menu" -v f="$fade" 'BEGIN { exit !(f - m > 1.9 && f - m < 2.5) }' ||
  fail "the menu faded in $menu -> $fade, not 2 seconds after it loaded"

accounts=$(cat "$data/cloud/accounts.json")
echo '{"fetch": {"succeeds": false}}' > "$data/cloud/settings.json"
"$game" --headless --seconds 3 --seed 3 --data "$data" > "$data/second.log"
grep -q "signed in as the install's anonymous user" "$data/second.log" ||
  fail "the second run did not sign in as the first run's user"
[ "$(cat "$data/cloud/accounts.json")" = "$accounts" ] || fail "the second run made another account"
grep -q "remote config fetch failed" "$data/second.log" || fail "the second run's fetch did not fail"
grep -q "GOT RESULT, startUpAdvertWaitSeconds: 2" "$data/second.log" ||
  fail "the second run lost the value activated by the first"
grep -q '"cloudAnonymousCredential"' "$data/secrets.json" || fail "no anonymous credential in the secret store"
credential=$(sed -n 's/.*"cloudAnonymousCredential": *"\([^"]*\)".*/\1/p' "$data/secrets.json")
if grep -rqF -- "$credential" "$data/first.log" "$data/second.log" "$data/cloud" "$data/preferences.json" 2>/dev/null; then
  fail "the anonymous credential is written outside the secret store"
fi
echo "the second run signed in as the same user and kept the activated value"
