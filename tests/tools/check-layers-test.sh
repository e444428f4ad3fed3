#!/usr/bin/env bash
# The layer check itself: a tree that keeps the order passes, and a back-edge
# added to it fails, naming the file, the line and both modules.
set -euo pipefail
check="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)/tools/check-layers.sh"
tree="$(mktemp -d)"
trap 'rm -rf "$tree"' EXIT

fail() { printf 'FAILED: %s\n' "$*" >&2; exit 1; }

mkdir -p "$tree/engine/core" "$tree/game/low" "$tree/game/high" "$tree/app"
cat >"$tree/README.md" <<'README'
# Tree

## Layer order

```
engine
game/low
game/high
app
```

## Next section
README
printf '#include <vector>\n#include "engine/core/World.h"\n' >"$tree/engine/core/World.cpp"
printf '#include "engine/core/World.h"\n#include "Local.h"\n' >"$tree/game/low/Low.h"
printf '#include "game/low/Low.h"\n' >"$tree/game/high/High.h"
printf '#include "game/high/High.h"\n' >"$tree/app/main.cpp"

"$check" "$tree" >"$tree/out.txt" 2>&1 || fail "a tree in order was refused: $(cat "$tree/out.txt")"

printf '#include "engine/core/World.h"\n#include "game/high/High.h"\n' >"$tree/game/low/Low.h"
if "$check" "$tree" >"$tree/out.txt" 2>&1; then
    fail "a back-edge from game/low to game/high passed"
fi
grep -q 'game/low/Low.h:2 includes game/high/High.h: game/low may not reach up to game/high' "$tree/out.txt" ||
    fail "the back-edge was not named: $(cat "$tree/out.txt")"

mkdir -p "$tree/game/stray"
printf '\n' >"$tree/game/stray/Stray.h"
printf '#include "engine/core/World.h"\n' >"$tree/game/low/Low.h"
if "$check" "$tree" >"$tree/out.txt" 2>&1; then
    fail "a folder outside the order passed"
fi
grep -q 'game/stray/Stray.h: lies in no module' "$tree/out.txt" ||
    fail "the stray folder was not named: $(cat "$tree/out.txt")"

printf 'layer check: ok\n'
