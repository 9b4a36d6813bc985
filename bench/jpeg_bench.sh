#!/usr/bin/env bash
# Times the engine's batch path for JPEG -> JPEG (quality 78, progressive, stripped) against the bare
# libjpeg-turbo pipeline `djpeg | cjpeg -quality 78 -progressive -optimize`, run per file, on the
# same photos in the same run: one file at a time, then two at a time. Then the peak memory of one
# 12-megapixel re-encode and of four at once.
#   bench/jpeg_bench.sh        (PHOTOS=8 RUNS=3, photos 3000x2000 by default)
set -euo pipefail
source "$(dirname "$0")/common.sh"
photos=${PHOTOS:-8}
export TMPDIR="$work"

"$root/scripts/build.sh" --target engine_bench make_corpus >/dev/null
src="$work/jpeg"
"$build/bin/make_corpus" "$src" "$photos" 0
echo "corpus: $photos photos of 6 MP, $(du -sb "$src" | cut -f1) bytes, $(nproc) CPUs"

libjpeg_direct() { djpeg "$1" | cjpeg -quality 78 -progressive -optimize > "$2/$(basename "$1" .jpg)-min.jpg"; }
export -f libjpeg_direct
direct() { # files in flight
  find "$src" -name '*.jpg' -print0 | sort -z | xargs -0 -P"$1" -I{} bash -c "libjpeg_direct \"\$0\" \"$out\"" {}
}
engine() { "$build/bin/engine_bench" "$src" "$out" "$1" .jpg 2>/dev/null; }

time_variants "direct 1" "engine 1" "direct 2" "engine 2"
echo "== one file at a time (ratio against djpeg | cjpeg)"
report "djpeg | cjpeg" "direct 1" "direct 1"
report "engine" "engine 1" "direct 1"
echo "== two files at a time (ratio against two djpeg | cjpeg pipelines)"
report "djpeg | cjpeg" "direct 2" "direct 2"
report "engine" "engine 2" "direct 2"

echo "== peak resident memory, 12-megapixel photos"
big="$work/big"
"$build/bin/make_corpus" "$big" 4 0 4000 3000
mkdir -p "$work/one" "$work/none" && cp "$big/photo0.jpg" "$work/one/"
peak() { "$build/bin/engine_bench" "$1" "$out" "$2" .jpg 2>&1 >/dev/null | sed -n 's/peak RSS \([0-9]*\) KB/\1/p'; }
rm -rf "$out" && mkdir -p "$out"
baseline=$(peak "$work/none" 1)
one=$(peak "$work/one" 1)
four=$(peak "$big" 4)
pipeline=$( { /usr/bin/time -f %M djpeg "$big/photo0.jpg" | /usr/bin/time -f %M cjpeg -quality 78 -progressive -optimize > /dev/null; } 2>&1 | paste -sd+ | bc)
printf '%-46s %7d MB\n' "engine process, nothing compressed" $((baseline / 1024)) \
  "engine, one re-encode" $((one / 1024)) "engine, four re-encodes at once" $((four / 1024)) \
  "djpeg | cjpeg, one re-encode (both processes)" $((pipeline / 1024))
