#!/usr/bin/env bash
# A headless match must start without loading the libraries that only a sound
# device or a video needs: binding their symbols used to be most of the start.
# Usage: headless-start-libraries.sh path/to/gobble
set -euo pipefail
game="$1"
tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT

LD_DEBUG=files LD_DEBUG_OUTPUT="$tmp/loader" "$game" --headless --autoplay --scene City --seconds 0.001 \
    --seed 7 --data-dir "$tmp/data" >/dev/null 2>&1
loaded="$(cat "$tmp"/loader.* | grep -o 'file=[^ ]*' | sort -u)"
if ! grep -q 'file=libc\.so' <<<"$loaded"; then
    echo "the loader's trace names no library at all: LD_DEBUG did not work" >&2
    exit 1
fi
status=0
for lib in libavcodec libavformat libswscale libSDL2_mixer; do
    if grep -q "file=$lib\." <<<"$loaded"; then
        echo "a headless start loads $lib" >&2
        status=1
    fi
done
exit $status
