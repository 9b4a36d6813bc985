# Shared by the benchmark scripts: sourced, not run.
# Sets root, build and an emptied-on-exit work folder; times variants interleaved, best of RUNS.
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build="${OSTREL_BUILD_DIR:-$root/build}"
runs=${RUNS:-3}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
out="$work/out"
declare -A best bytes

# Runs every variant (a command line) once per round, RUNS rounds, each into an empty $out, so
# that load from elsewhere hits every variant alike. Keeps each one's best time and output bytes.
time_variants() {
  local variant start end seconds
  for _ in $(seq "$runs"); do
    for variant in "$@"; do
      rm -rf "$out" && mkdir -p "$out"
      start=$(date +%s.%N); $variant; end=$(date +%s.%N)
      seconds=$(echo "$end - $start" | bc -l)
      if [ -z "${best[$variant]:-}" ] || (( $(echo "$seconds < ${best[$variant]}" | bc -l) )); then
        best[$variant]=$seconds
      fi
      bytes[$variant]=$( (du -cb "$out"/* 2>/dev/null || true) | tail -1 | cut -f1)
    done
  done
}

# label, variant, reference variant
report() {
  printf '%-46s %7.2f s %11d bytes   %.3fx\n' "$1" "${best[$2]}" "${bytes[$2]:-0}" \
    "$(echo "${best[$2]} / ${best[$3]}" | bc -l)"
}
