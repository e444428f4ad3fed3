#!/usr/bin/env bash
# Checks the build's layer order against every #include of engine/, game/ and app/:
# a module may include its own layer and the layers below it, never one above.
# The order is the fenced block under "## Layer order" in README.md, bottom first,
# one layer per line, the modules of one layer separated by spaces.
#
#   tools/check-layers.sh [ROOT]     ROOT defaults to the source tree holding this script
set -euo pipefail

root="${1:-$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)}"
readme="$root/README.md"
[ -f "$readme" ] || { printf 'check-layers: %s: no such file\n' "$readme" >&2; exit 2; }

# "module layer" lines, from the README's block.
order="$(awk '
    /^## Layer order/ { inSection = 1; next }
    inSection && /^## /  { exit }
    inSection && /^```/  { if (inBlock) exit; inBlock = 1; next }
    inBlock && NF        { layer++; for (i = 1; i <= NF; i++) print $i, layer }
' "$readme")"
if [ -z "$order" ]; then
    printf 'check-layers: %s: no fenced block under "## Layer order"\n' "$readme" >&2
    exit 2
fi

cd "$root"
find engine game app -type f \( -name '*.h' -o -name '*.cpp' \) -print0 2>/dev/null | sort -z |
    xargs -0 -r awk -v order="$order" '
        # The layer of a path: that of the longest module folder it lies in
        # (0 when none); the module is left in moduleFound.
        function layerOf(path,    best, bestLength, m) {
            best = 0; bestLength = 0; moduleFound = ""
            for (m in layer) {
                if ((path == m || index(path, m "/") == 1) && length(m) > bestLength) {
                    best = layer[m]; bestLength = length(m); moduleFound = m
                }
            }
            return best
        }
        BEGIN {
            n = split(order, lines, "\n")
            for (i = 1; i <= n; i++) { split(lines[i], f, " "); layer[f[1]] = f[2] }
        }
        FNR == 1 {
            fromLayer = layerOf(FILENAME); fromModule = moduleFound
            if (fromLayer == 0) {
                printf "%s: lies in no module of the layer order; add its folder to README.md\n", FILENAME
                failures++
            }
        }
        fromLayer > 0 && /^[[:space:]]*#[[:space:]]*include[[:space:]]*"/ {
            included = $0; sub(/^[^"]*"/, "", included); sub(/".*$/, "", included)
            toLayer = layerOf(included); toModule = moduleFound
            if (toLayer > fromLayer) {
                printf "%s:%d includes %s: %s may not reach up to %s (layer %d above %d); call up through a port or an event declared below\n", FILENAME, FNR, included, fromModule, toModule, toLayer, fromLayer
                failures++
            }
        }
        END { exit failures > 0 ? 1 : 0 }
    '
