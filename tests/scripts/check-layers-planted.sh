#!/usr/bin/env bash
# The layer check must pass on the tree and fail on each kind of fault planted
# in a copy: an upward include, a sideways one, a library header in game code.
set -euo pipefail
here="$(cd "$(dirname "$0")/../.." && pwd)"
check="$here/scripts/check-layers"
tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT

"$check" "$here/src"

plant() {  # folder, file, line
    rm -rf "$tmp/src"
    mkdir -p "$tmp/src/$1"
    printf '#pragma once\n%s\n' "$3" > "$tmp/src/$1/$2"
    if out=$("$check" "$tmp/src" 2>&1); then
        echo "not caught: $3 in $1/$2"
        exit 1
    fi
    grep -q "src/$1/$2:2:" <<<"$out" || { echo "no line named for $1/$2: $out"; exit 1; }
}
plant platform/render Planted.h '#include "app/looks/HeroLooks.h"'
plant progression/stats Planted.h '#include "match/enemy.h"'
plant game Planted.h '#include "progression/wallet/Prefs.h"'
plant match Planted.cpp '#include <SDL2/SDL.h>'
plant framework/core Planted.h '#include <sqlite3.h>'

# Downward includes and includes within one folder pass.
rm -rf "$tmp/src"; mkdir -p "$tmp/src/match" "$tmp/src/app"
printf '#include "match/enemy.h"\n#include "platform/engine/Component.h"\n' > "$tmp/src/match/Ok.cpp"
printf '#include "match/enemy.h"\n#include "progression/wallet/Prefs.h"\n' > "$tmp/src/app/Ok.cpp"
"$check" "$tmp/src"
echo "check-layers: catches every planted fault"
