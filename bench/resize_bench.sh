#!/usr/bin/env bash
# Resize on compress, 12-megapixel photos (4000x3000), every other one tagged EXIF orientation 6 as a
# camera held upright tags it:
# 1. the engine scaling to a 2048 px long edge and saving as JPEG (quality 78, progressive, stripped)
#    against `vips thumbnail` with the same save, per file, in the same run: CPU seconds and bytes,
#    and the bytes of the full-size result for comparison;
# 2. peak resident memory of the whole JPEG batch, two files in flight, full size and resized,
#    for the engine alone and for the `ostrel-compress` process (Qt included).
#   bench/resize_bench.sh        (PHOTOS=6 RUNS=3)
set -euo pipefail
source "$(dirname "$0")/common.sh"
photos=${PHOTOS:-6}
export TMPDIR="$work"

"$root/scripts/build.sh" --target engine_bench make_corpus ostrel-compress >/dev/null
src="$work/photos"
"$build/bin/make_corpus" "$src" "$photos" 0 4000 3000
for file in "$src"/photo[13579].jpg; do
  [ -e "$file" ] && exiftool -q -overwrite_original -n -Orientation=6 "$file"
done
echo "corpus: $photos photos of 12 MP, $(du -sb "$src" | cut -f1) bytes, $(nproc) CPUs"

save='[Q=78,interlace,optimize_coding,strip]'
# CPU seconds (user + system) of a command, on standard output; its own output is discarded.
cpu() { /usr/bin/time -f '%U %S' "$@" 2>&1 >/dev/null | tail -1 | awk '{print $1 + $2}'; }
vips_thumbnails() {
  local total=0 file
  for file in "$src"/*.jpg; do
    total=$(echo "$total + $(cpu vips thumbnail "$file" "$out/$(basename "$file" .jpg)-min.jpg$save" 2048 --size down)" | bc -l)
  done
  echo "$total"
}
declare -A cpuBest bytesOf
measure() { # label command...
  local label=$1; shift
  local seconds
  rm -rf "$out" && mkdir -p "$out"
  seconds=$("$@")
  if [ -z "${cpuBest[$label]:-}" ] || (( $(echo "$seconds < ${cpuBest[$label]}" | bc -l) )); then
    cpuBest[$label]=$seconds
  fi
  bytesOf[$label]=$(du -cb "$out"/* | tail -1 | cut -f1)
}
for _ in $(seq "$runs"); do
  measure "vips thumbnail" vips_thumbnails
  measure "engine, 2048 px" cpu "$build/bin/engine_bench" "$src" "$out" 1 .jpg 2048
  measure "engine, full size" cpu "$build/bin/engine_bench" "$src" "$out" 1 .jpg
done
echo "== resize to a 2048 px long edge, then JPEG (one file at a time; CPU-s per photo, best of $runs)"
for label in "vips thumbnail" "engine, 2048 px" "engine, full size"; do
  printf '%-22s %6.2f CPU-s/photo %11d bytes   %.2fx CPU of vips thumbnail\n' "$label" \
    "$(echo "${cpuBest[$label]} / $photos" | bc -l)" "${bytesOf[$label]}" \
    "$(echo "${cpuBest[$label]} / ${cpuBest["vips thumbnail"]}" | bc -l)"
done
printf 'resized result: %.0f %% fewer bytes than the full-size result\n' \
  "$(echo "100 - 100 * ${bytesOf["engine, 2048 px"]} / ${bytesOf["engine, full size"]}" | bc -l)"

echo "== peak resident memory, the whole batch, two files in flight"
peak() { "$build/bin/engine_bench" "$src" "$out" 2 .jpg "$@" 2>&1 >/dev/null | sed -n 's/peak RSS \([0-9]*\) KB/\1/p'; }
cliPeak() { /usr/bin/time -f %M "$build/bin/ostrel-compress" --quiet --no-skip-if-larger --out "$out" "$@" "$src" 2>&1 >/dev/null | tail -1; }
rm -rf "$out" && mkdir -p "$out"
printf '%-44s %5d MB\n' "engine, full size" $(($(peak) / 1024)) \
  "engine, 2048 px" $(($(peak 2048) / 1024))
rm -rf "$out" && mkdir -p "$out"
printf '%-44s %5d MB\n' "ostrel-compress (cores: $(nproc)), full size" $(($(cliPeak) / 1024))
rm -rf "$out" && mkdir -p "$out"
printf '%-44s %5d MB\n' "ostrel-compress (cores: $(nproc)), 2048 px" $(($(cliPeak --long-edge 2048) / 1024))
