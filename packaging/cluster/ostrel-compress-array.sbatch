#!/bin/sh
# One Slurm array task per shard of a photo library. Submit with N tasks (N = shards):
#
#   sbatch --array=0-3 --export=ALL,LIBRARY=/srv/photos,OUT=/srv/photos-small,JOURNALS=/srv/journals \
#       packaging/cluster/ostrel-compress-array.sbatch
#
# Task K of N compresses shard K/N (a stable hash of each file's path below LIBRARY, so nodes that mount
# the library at different places agree) and records each finished file in its own journal: a task
# that is requeued or resubmitted skips what it finished and redoes only what was in flight.
# OSTREL_OPTIONS adds compression options (e.g. "--quality 70"); OSTREL_COMPRESS names the program.
#SBATCH --job-name=ostrel-compress
#SBATCH --cpus-per-task=2
#SBATCH --output=ostrel-compress-%A_%a.log
set -eu
shards=${SLURM_ARRAY_TASK_COUNT:?submit as an array: sbatch --array=0-N-1}
# shellcheck disable=SC2086 # OSTREL_OPTIONS is a list of options
exec "${OSTREL_COMPRESS:-ostrel-compress}" --quiet ${OSTREL_OPTIONS:-} \
    --shard "$SLURM_ARRAY_TASK_ID/$shards" \
    --journal "$JOURNALS/shard-$SLURM_ARRAY_TASK_ID-of-$shards.jsonl" \
    --keep-folders --out "$OUT" "$LIBRARY"
