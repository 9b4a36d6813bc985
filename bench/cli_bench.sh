#!/usr/bin/env bash
# Times ostrel-compress against the tools that do the same work directly, on the same files, in the
# same run, two files at a time (xargs -P2). Prints seconds (best of RUNS), output bytes and ratios.
#   bench/cli_bench.sh            (PHOTOS=12 SCREENSHOTS=12 RUNS=3 by default)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build="${OSTREL_BUILD_DIR:-$root/build}"
photos=${PHOTOS:-12}
screenshots=${SCREENSHOTS:-12}
runs=${RUNS:-3}

"$root/scripts/build.sh" --target ostrel-compress make_corpus >/dev/null
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
"$build/bin/make_corpus" "$work/jpeg" "$photos" 0
"$build/bin/make_corpus" "$work/png" 0 "$screenshots"
out="$work/out"

# Direct tools, one file each; $1 is the source, $2 the output folder.
pngquant_direct() { pngquant --force --strip --speed 4 --quality 65-80 --output "$2/$(basename "$1" .png)-min.png" 256 -- "$1"; }
libjpeg_direct() { djpeg "$1" | cjpeg -quality 78 -progressive -optimize > "$2/$(basename "$1" .jpg)-min.jpg"; }
vips_direct() { vips copy "$1" "$2/$(basename "$1" .jpg)-min.jpg[Q=78,interlace,optimize_coding,strip]"; }
magick_direct() { convert "$1" -quality 78 -interlace JPEG -strip "$2/$(basename "$1" .jpg)-min.jpg"; }
export -f pngquant_direct libjpeg_direct vips_direct magick_direct

two_at_a_time() { # function, source folder, extension
  find "$2" -name "*.$3" -print0 | xargs -0 -P2 -I{} bash -c "$1 \"\$0\" \"$out\"" {}
}
ours() { "$build/bin/ostrel-compress" --quiet --no-skip-if-larger --out "$out" "$1" >/dev/null; }

# Best wall time of $runs runs of a command, each into an empty output folder.
best_seconds() {
  local best="" start end seconds
  for _ in $(seq "$runs"); do
    rm -rf "$out" && mkdir -p "$out"
    start=$(date +%s.%N); "$@"; end=$(date +%s.%N)
    seconds=$(echo "$end - $start" | bc -l)
    if [ -z "$best" ] || (( $(echo "$seconds < $best" | bc -l) )); then best=$seconds; fi
  done
  echo "$best"
}
output_bytes() { du -cb "$out"/* | tail -1 | cut -f1; }

report() { # label, seconds, bytes, reference seconds
  printf '%-34s %8.2f s %12d bytes   %.3fx\n' "$1" "$2" "$3" "$(echo "$2 / $4" | bc -l)"
}

echo "== PNG: $screenshots screenshots, two at a time (ratio against pngquant)"
pq=$(best_seconds two_at_a_time pngquant_direct "$work/png" png); pq_bytes=$(output_bytes)
mine=$(best_seconds ours "$work/png"); mine_bytes=$(output_bytes)
report "pngquant (direct)" "$pq" "$pq_bytes" "$pq"
report "ostrel-compress" "$mine" "$mine_bytes" "$pq"

echo "== JPEG: $photos photos, quality 78, progressive, stripped, two at a time (ratio against libjpeg-turbo)"
lj=$(best_seconds two_at_a_time libjpeg_direct "$work/jpeg" jpg); lj_bytes=$(output_bytes)
mine=$(best_seconds ours "$work/jpeg"); mine_bytes=$(output_bytes)
vp=$(best_seconds two_at_a_time vips_direct "$work/jpeg" jpg); vp_bytes=$(output_bytes)
im=$(best_seconds two_at_a_time magick_direct "$work/jpeg" jpg); im_bytes=$(output_bytes)
report "djpeg | cjpeg (direct)" "$lj" "$lj_bytes" "$lj"
report "ostrel-compress" "$mine" "$mine_bytes" "$lj"
report "vips command line" "$vp" "$vp_bytes" "$lj"
report "ImageMagick convert" "$im" "$im_bytes" "$lj"
