#!/usr/bin/env bash
# The main window against `ostrel-compress` on the same photos, alternately, RUNS rounds: wall time of
# the run (window: from start to the last result; command line: the whole process), CPU seconds of
# each, and the window's CPU split by thread (GUI, rendering, the rest: compression workers and
# helpers). The window is shown and draws as on a desktop without a GPU: under Xvfb (started here
# when no display is set) with Qt Quick's default backend, OpenGL through Mesa's software rasteriser;
# QT_QUICK_BACKEND=software selects Qt's own software renderer instead, which draws on the GUI thread.
#   bench/window_vs_cli.sh        (PHOTOS=12 RUNS=3 by default)
set -euo pipefail
if [ -z "${DISPLAY:-}" ] && [ -z "${QT_QPA_PLATFORM:-}" ]; then
  exec xvfb-run -a -s "-screen 0 1440x900x24" "$0" "$@"
fi
source "$(dirname "$0")/common.sh"
photos=${PHOTOS:-12}

"$root/scripts/build.sh" --target ostrel-compress window_run_bench make_corpus >/dev/null
"$build/bin/make_corpus" "$work/photos" "$photos" 0
files=("$work/photos"/*.jpg)
echo "corpus: $photos photos of 6 MP, $(nproc) CPUs, Qt Quick backend: ${QT_QUICK_BACKEND:-default}"

clean() { rm -f "$work/photos"/*-min.*; }
outputBytes() { cat "$work/photos"/*-min.* 2>/dev/null | wc -c; }
printf '%-6s %-12s %8s %8s %8s %8s %8s %7s %12s\n' round variant wall-s CPU-s GUI render rest frames bytes
rows=()
for round in $(seq "$runs"); do
  clean
  read -r wall user system < <(/usr/bin/time -f '%e %U %S' "$build/bin/ostrel-compress" --quiet "${files[@]}" 2>&1 >/dev/null | tail -1)
  cli="$round cli $wall $(echo "$user + $system" | bc -l) - - - - $(outputBytes)"
  clean
  window="$round window $("$build/bin/window_run_bench" "${files[@]}" 2>/dev/null | awk '{print $2}' | paste -sd' ') $(outputBytes)"
  for row in "$cli" "$window"; do
    rows+=("$row")
    printf '%-6s %-12s %8.2f %8.2f %8s %8s %8s %7s %12s\n' $row
  done
done
clean
printf '%s\n' "${rows[@]}" | awk '
  { wall[$2] += $3; cpu[$2] += $4; if ($2 == "window") { gui += $5; render += $6; rest += $7; frames += $8 } n[$2]++ }
  END {
    printf "mean of %d rounds\n", n["cli"]
    printf "  ostrel-compress   %6.2f s  %6.2f CPU-s\n", wall["cli"] / n["cli"], cpu["cli"] / n["cli"]
    printf "  window            %6.2f s  %6.2f CPU-s   (GUI %.2f = %.1f %%, rendering %.2f = %.1f %%, rest %.2f; %.0f frames)\n",
      wall["window"] / n["window"], cpu["window"] / n["window"], gui / n["window"], 100 * gui / cpu["window"],
      render / n["window"], 100 * render / cpu["window"], rest / n["window"], frames / n["window"]
    printf "  window / command line: wall %.3fx, CPU %.3fx\n", wall["window"] / wall["cli"], cpu["window"] / cpu["cli"]
  }'
