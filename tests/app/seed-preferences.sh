#!/bin/sh
# seed-preferences.sh PREFERENCES FOLDER: starts the data folder FOLDER afresh
# with the stored preferences PREFERENCES (a run that is not about the
# tutorial plays with the tutorial setting off, say).
set -e
rm -rf "$2"
mkdir -p "$2"
cp "$1" "$2/preferences.json"
