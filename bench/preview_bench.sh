#!/usr/bin/env bash
# The live preview on a 12-megapixel JPEG and a 4-megapixel PNG screenshot: slider change to the new
# preview on screen against the engine's own preview call, in the same run; then the peak memory
# with a 24-megapixel preview open against its two decoded bitmaps.
# Uses the offscreen platform unless told otherwise.
set -euo pipefail
source "$(dirname "$0")/common.sh"
"$root/scripts/build.sh" --target preview_bench make_corpus >/dev/null
export QT_QPA_PLATFORM="${QT_QPA_PLATFORM:-offscreen}"
repeats=${REPEATS:-5}

"$build/bin/make_corpus" "$work/12mp" 1 2 4000 3000
"$build/bin/make_corpus" "$work/24mp" 1 0 6000 4000

echo "== slider change to preview on screen, against ImageCompressionEngine::generatePreview"
"$build/bin/preview_bench" latency "$work/12mp/photo0.jpg" "$repeats"
"$build/bin/preview_bench" latency "$work/12mp/screenshot1.png" "$repeats"
echo "== peak memory with a 24-megapixel preview open (fresh process)"
"$build/bin/preview_bench" memory "$work/24mp/photo0.jpg"
