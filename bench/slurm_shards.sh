#!/usr/bin/env bash
# The Slurm array job of packaging/cluster/ run on this machine's one-node Slurm (start it with
# scripts/slurm-local.sh start) for N = 1, 2 and 4 array tasks over the same library: wall time from
# submission to the last task's end, files written, journal lines, and each task's summary.
#   bench/slurm_shards.sh [FILES]     # default 600 photos of 640x480
set -euo pipefail
source "$(dirname "$0")/common.sh"
files=${1:-600}
export SLURM_CONF=${SLURM_CONF:-/tmp/ostrel-slurm/slurm.conf}
cores=$(nproc)

"$root/scripts/build.sh" --target ostrel-compress >/dev/null
library=$work/library
mkdir -p "$library"
# Ten distinct noisy photos, linked under many names in folders of 100.
for seed in $(seq 0 9); do
  vips gaussnoise "$work/seed$seed.v" 640 480 --mean 128 --sigma 40
  vips colourspace "$work/seed$seed.v" "$work/seed$seed.jpg[Q=92]" srgb --source-space b-w
done
for i in $(seq 0 $((files - 1))); do
  folder=$library/f$((i / 100))
  mkdir -p "$folder"
  ln "$work/seed$((i % 10)).jpg" "$folder/IMG_$i.jpg"
done

printf '%7s %9s %8s %14s\n' tasks "wall s" written "journal lines"
for tasks in 1 2 4; do
  rm -rf "$out" "$work/journals" "$work"/logs && mkdir -p "$out" "$work/journals" "$work/logs"
  start=$(date +%s.%N)
  job=$(sbatch --parsable --array=0-$((tasks - 1)) --cpus-per-task=$(( cores / tasks > 0 ? cores / tasks : 1 )) \
    --output="$work/logs/task-%a.log" \
    --export=ALL,LIBRARY="$library",OUT="$out",JOURNALS="$work/journals",OSTREL_COMPRESS="$build/bin/ostrel-compress" \
    "$root/packaging/cluster/ostrel-compress-array.sbatch")
  while squeue -h -j "$job" 2>/dev/null | grep -q .; do sleep 0.2; done
  end=$(date +%s.%N)
  written=$(find "$out" -type f -name '*-min.jpg' | wc -l)
  lines=$(cat "$work"/journals/*.jsonl | wc -l)
  printf '%7d %9.1f %8d %14d\n' "$tasks" "$(echo "$end - $start" | bc -l)" "$written" "$lines"
  for log in "$work"/logs/task-*.log; do
    echo "    $(basename "$log" .log): $(tr '\n' ' ' <"$log")"
  done
done
