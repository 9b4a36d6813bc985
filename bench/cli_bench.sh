#!/usr/bin/env bash
# Times ostrel-compress against the tools that do the same work directly, on the same files, in the
# same run, two files at a time (xargs -P2). Prints seconds (best of RUNS), output bytes and ratios.
#   bench/cli_bench.sh            (PHOTOS=12 SCREENSHOTS=12 RUNS=3 by default)
set -euo pipefail
source "$(dirname "$0")/common.sh"
photos=${PHOTOS:-12}
screenshots=${SCREENSHOTS:-12}

"$root/scripts/build.sh" --target ostrel-compress make_corpus >/dev/null
"$build/bin/make_corpus" "$work/jpg" "$photos" 0
"$build/bin/make_corpus" "$work/png" 0 "$screenshots"
echo "corpus: $photos photos of 6 MP, $screenshots screenshots, $(nproc) CPUs"

# Direct tools, one file each; $1 is the source, $2 the output folder.
pngquant_direct() {
  pngquant --force --strip --speed 4 --quality 65-80 --output "$2/$(basename "$1" .png)-min.png" 256 -- "$1" \
    || [ $? -eq 99 ]
}
libjpeg_direct() { djpeg "$1" | cjpeg -quality 78 -progressive -optimize > "$2/$(basename "$1" .jpg)-min.jpg"; }
vips_direct() { vips copy "$1" "$2/$(basename "$1" .jpg)-min.jpg[Q=78,interlace,optimize_coding,strip]"; }
magick_direct() { convert "$1" -quality 78 -interlace JPEG -strip "$2/$(basename "$1" .jpg)-min.jpg"; }
export -f pngquant_direct libjpeg_direct vips_direct magick_direct

two_at_a_time() { # function, extension
  find "$work/$2" -name "*.$2" -print0 | sort -z | xargs -0 -P2 -I{} bash -c "$1 \"\$0\" \"$out\"" {}
}
ours() { "$build/bin/ostrel-compress" --quiet --no-skip-if-larger --out "$out" "$work/$1" >/dev/null; }

time_variants "two_at_a_time pngquant_direct png" "ours png"
echo "== PNG screenshots (ratio against pngquant)"
report "pngquant (direct)" "two_at_a_time pngquant_direct png" "two_at_a_time pngquant_direct png"
report "ostrel-compress" "ours png" "two_at_a_time pngquant_direct png"

time_variants "two_at_a_time libjpeg_direct jpg" "ours jpg" "two_at_a_time vips_direct jpg" \
  "two_at_a_time magick_direct jpg"
echo "== JPEG photos, quality 78, progressive, stripped (ratio against libjpeg-turbo)"
report "djpeg | cjpeg (direct)" "two_at_a_time libjpeg_direct jpg" "two_at_a_time libjpeg_direct jpg"
report "ostrel-compress" "ours jpg" "two_at_a_time libjpeg_direct jpg"
report "vips command line" "two_at_a_time vips_direct jpg" "two_at_a_time libjpeg_direct jpg"
report "ImageMagick convert" "two_at_a_time magick_direct jpg" "two_at_a_time libjpeg_direct jpg"
