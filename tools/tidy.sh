#!/usr/bin/env bash
# clang-tidy's bug-prone and performance checks (.clang-tidy) over every
# source file of engine/, with the compile commands of a configured build
# folder (build/ by default). Any finding fails the run.
#
#   tools/tidy.sh [BUILD_DIR]
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/build-common.sh"

buildDir="${1:-$GAME_ROOT/build}"
if [ ! -f "$buildDir/compile_commands.json" ]; then
    printf 'tidy: %s/compile_commands.json: no such file; configure the build first (./test does)\n' "$buildDir" >&2
    exit 2
fi

cd "$GAME_ROOT"
# Only the files the build compiles: the window's sources are missing from
# the compile commands where its libraries are not installed.
mapfile -t files < <(git ls-files 'engine/*.cpp' 2>/dev/null || find engine -name '*.cpp')
compiled=()
for f in "${files[@]}"; do
    if grep -q "\"file\": \"$GAME_ROOT/$f\"" "$buildDir/compile_commands.json"; then
        compiled+=("$f")
    fi
done
game_log "clang-tidy: ${#compiled[@]} files of engine/"
printf '%s\0' "${compiled[@]}" |
    xargs -0 -P "$GAME_JOBS" -n 4 clang-tidy -p "$buildDir" --quiet 2>/dev/null
