#!/usr/bin/env bash
# Times the engine's batch path for PNG -> PNG against pngquant run directly with the same arguments
# on the same files, in the same run: one file at a time, then two at a time.
#   bench/pngquant_bench.sh        (PHOTOS=4 SCREENSHOTS=6 RUNS=3, photos 2400x1600 by default)
set -euo pipefail
source "$(dirname "$0")/common.sh"
photos=${PHOTOS:-4}
screenshots=${SCREENSHOTS:-6}
export TMPDIR="$work"

"$root/scripts/build.sh" --target engine_bench make_corpus >/dev/null
# Screenshot-like PNGs as they are; camera-like photos re-saved as PNG.
"$build/bin/make_corpus" "$work/corpus" "$photos" "$screenshots" 2400 1600
src="$work/png"
mkdir -p "$src"
mv "$work/corpus"/*.png "$src"/
for photo in "$work/corpus"/*.jpg; do vips copy "$photo" "$src/$(basename "$photo" .jpg).png"; done
echo "corpus: $(ls "$src" | wc -l) PNGs, $(du -sb "$src" | cut -f1) bytes, $(nproc) CPUs"

# The arguments our engine passes for the default options. Status 99 (minimum quality out of reach,
# nothing written) is an outcome here, as it is for the engine.
pngquant_direct() {
  pngquant --force --strip --speed 4 --quality 65-80 --output "$2/$(basename "$1" .png)-min.png" 256 -- "$1" \
    || [ $? -eq 99 ]
}
export -f pngquant_direct
direct() { # files in flight
  find "$src" -name '*.png' -print0 | sort -z | xargs -0 -P"$1" -I{} bash -c "pngquant_direct \"\$0\" \"$out\"" {}
}
direct_one_thread_each() { OMP_NUM_THREADS=1 direct "$@"; }
engine() { "$build/bin/engine_bench" "$src" "$out" "$1" .png 2>/dev/null; }

time_variants "direct 1" "engine 1" "direct 2" "direct_one_thread_each 2" "engine 2"
echo "outputs written: $(ls "$out" | wc -l) of $(ls "$src" | wc -l) (the rest: minimum quality out of reach)"
echo "== one file at a time (ratio against pngquant direct)"
report "pngquant direct" "direct 1" "direct 1"
report "engine" "engine 1" "direct 1"
echo "== two files at a time (ratio against two pngquant processes, default threads)"
report "pngquant direct" "direct 2" "direct 2"
report "pngquant direct, OMP_NUM_THREADS=1 each" "direct_one_thread_each 2" "direct 2"
report "engine" "engine 2" "direct 2"
