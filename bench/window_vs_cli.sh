#!/usr/bin/env bash
# The main window against `ostrel-compress` on the same photos, alternately, RUNS rounds (5 by default).
#   app:    the application as a person runs it: started with the files, Ctrl+Return pressed once its
#           window is up, timed from the key press until the last result file exists;
#   cli:    `ostrel-compress` on the same files, timed from its start until the last result file exists;
#   window: the window loaded in-process (bench/window_run_bench.cpp), from the start of the run to its
#           last result, with its CPU split by thread.
# For each: wall seconds to the first and the last result, CPU seconds meanwhile, and for the two window
# variants the GUI thread's and the rendering threads' share (scene-graph render thread, Mesa's software
# rasteriser). The window is shown and draws as on a desktop without a GPU: under Xvfb (started here
# when no display is set) with Qt Quick's default backend; QT_QUICK_BACKEND=software selects Qt's own
# software renderer instead. Needs xdotool (`apt-get install xdotool`).
#   bench/window_vs_cli.sh [FOLDER]   the JPEGs in FOLDER (real photos), else PHOTOS=12 synthetic 6 MP ones
#   CPUS=0,1 bench/window_vs_cli.sh   every variant pinned to those processors (taskset), as on 2 cores
set -euo pipefail
if [ -z "${DISPLAY:-}" ] && [ -z "${QT_QPA_PLATFORM:-}" ]; then
  exec xvfb-run -a -s "-screen 0 1440x900x24" "$0" "$@"
fi
RUNS=${RUNS:-5}
source "$(dirname "$0")/common.sh"
shopt -s nullglob
photos=${PHOTOS:-12}
pin=()
[ -n "${CPUS:-}" ] && pin=(taskset -c "$CPUS")

"$root/scripts/build.sh" --target ostrel-compress ostrel-compressor window_run_bench make_corpus >/dev/null
mkdir -p "$work/photos"
if [ $# -gt 0 ]; then
  cp "$1"/*.jpg "$1"/*.jpeg "$work/photos"/
  corpus="$(ls "$work/photos" | wc -l) photos from $1"
else
  "$build/bin/make_corpus" "$work/photos" "$photos" 0
  corpus="$photos synthetic photos of 6 MP"
fi
files=("$work/photos"/*.jpg "$work/photos"/*.jpeg)
echo "corpus: $corpus, CPUs: ${CPUS:-all $(nproc)}, Qt Quick backend: ${QT_QUICK_BACKEND:-default}"
# The application's own settings and single-instance socket, apart from any copy the user runs.
export XDG_CONFIG_HOME="$work/config" XDG_RUNTIME_DIR="$work/runtime"
mkdir -m 700 -p "$XDG_RUNTIME_DIR"

clean() { rm -f "$work/photos"/*-min.*; }
outputBytes() { cat "$work/photos"/*-min.* 2>/dev/null | wc -c; }
seconds() { printf '%.3f' "$(echo "$2 - $1" | bc -l)"; }
# Ticks as seconds.
cpuSeconds() { printf '%.2f' "$(echo "($1) / $(getconf CLK_TCK)" | bc -l)"; }
# CPU ticks of a process, its dead threads included.
processTicks() { awk '{print $14 + $15}' "/proc/$1/stat"; }
# "GUI RENDER" ticks of a process's live threads: its main thread, and the scene-graph and rasteriser ones.
guiAndRenderTicks() {
  local task stat name fields gui=0 render=0
  for task in /proc/"$1"/task/*; do
    stat=$(<"$task/stat") || continue
    name=${stat#*(}; name=${name%%)*}
    read -ra fields <<<"${stat##*) }"
    if [ "${task##*/}" = "$1" ]; then gui=$((gui + fields[11] + fields[12]))
    elif [[ $name == QSGRender* || $name == llvmpipe* || $name == QSGSoftware* ]]; then render=$((render + fields[11] + fields[12])); fi
  done
  echo "$gui $render"
}
# Waits until `expected` result files exist; prints the times of the first and the last, in seconds
# after `from` ($EPOCHREALTIME).
awaitResults() {
  local from=$1 expected=$2 first="" results
  while :; do
    results=("$work/photos"/*-min.*)
    [ -z "$first" ] && [ ${#results[@]} -gt 0 ] && first=$EPOCHREALTIME
    [ ${#results[@]} -ge "$expected" ] && break
    sleep 0.005
  done
  echo "$(seconds "$from" "$first") $(seconds "$from" "$EPOCHREALTIME")"
}

runCli() {
  local start=$EPOCHREALTIME pid timing user system
  "${pin[@]}" /usr/bin/time -f '%U %S' -o "$work/cli-time" "$build/bin/ostrel-compress" --quiet "${files[@]}" \
    >/dev/null 2>&1 &
  pid=$!
  timing=$(awaitResults "$start" "$expected")
  wait "$pid" || true
  read -r user system <"$work/cli-time"
  echo "$timing $(printf '%.2f' "$(echo "$user + $system" | bc -l)") - - -"
}

runApp() {
  local pid window start timing ticks0 ticks1 split0 split1 gui0 gui1 render0 render1
  "${pin[@]}" "$build/bin/ostrel-compressor" "${files[@]}" >/dev/null 2>&1 &
  pid=$!
  window=$(xdotool search --sync --onlyvisible --name '^Ostrel Compressor$' | head -1)
  sleep 1 # the rows are in and the first frames drawn, as before a person's key press
  xdotool windowfocus --sync "$window"
  ticks0=$(processTicks "$pid"); split0=$(guiAndRenderTicks "$pid")
  start=$EPOCHREALTIME
  xdotool key ctrl+Return
  timing=$(awaitResults "$start" "$expected")
  ticks1=$(processTicks "$pid"); split1=$(guiAndRenderTicks "$pid")
  kill "$pid"; wait "$pid" 2>/dev/null || true
  read -r gui0 render0 <<<"$split0"; read -r gui1 render1 <<<"$split1"
  echo "$timing $(cpuSeconds "$ticks1 - $ticks0") $(cpuSeconds "$gui1 - $gui0") $(cpuSeconds "$render1 - $render0") -"
}

runInProcess() {
  # window_run_bench prints wall, cpu, gui, render, rest, frames; it reports no first result.
  "${pin[@]}" "$build/bin/window_run_bench" "${files[@]}" 2>/dev/null | awk '{v[NR] = $2}
    END {print "-", v[1], v[2], v[3], v[4], v[6]}'
}

# The number of results a run leaves (skipped files leave none), from one run of the command line.
clean
"$build/bin/ostrel-compress" --quiet "${files[@]}" >/dev/null 2>&1 || true
expected=$(ls "$work/photos"/*-min.* | wc -l)
printf '%-6s %-8s %8s %8s %8s %8s %8s %7s %12s\n' round variant first-s last-s CPU-s GUI render frames bytes
rows=()
for round in $(seq "$runs"); do
  for variant in cli app window; do
    clean
    case $variant in
      cli) row=$(runCli) ;;
      app) row=$(runApp) ;;
      window) row=$(runInProcess) ;;
    esac
    row="$round $variant $row $(outputBytes)"
    rows+=("$row")
    printf '%-6s %-8s %8s %8s %8s %8s %8s %7s %12s\n' $row
  done
done
clean
printf '%s\n' "${rows[@]}" | awk '
  { last[$2] += $4; cpu[$2] += $5; n[$2]++; if ($3 != "-") first[$2] += $3
    if ($6 != "-") { gui[$2] += $6; render[$2] += $7 } }
  END {
    printf "mean of %d rounds (seconds to the last result; CPU-s meanwhile)\n", n["cli"]
    printf "  ostrel-compress      %6.2f s (first %.2f s)  %6.2f CPU-s\n", last["cli"] / n["cli"], first["cli"] / n["cli"], cpu["cli"] / n["cli"]
    printf "  app, Ctrl+Return     %6.2f s (first %.2f s)  %6.2f CPU-s  (GUI %.2f, rendering %.2f)\n", last["app"] / n["app"],
      first["app"] / n["app"], cpu["app"] / n["app"], gui["app"] / n["app"], render["app"] / n["app"]
    printf "  window in-process    %6.2f s                 %6.2f CPU-s  (GUI %.2f, rendering %.2f)\n", last["window"] / n["window"],
      cpu["window"] / n["window"], gui["window"] / n["window"], render["window"] / n["window"]
    printf "  app / command line: wall %.3fx, CPU %.3fx\n", last["app"] / last["cli"], cpu["app"] / cpu["cli"]
    printf "  in-process window / command line: wall %.3fx, CPU %.3fx\n", last["window"] / last["cli"], cpu["window"] / cpu["cli"]
  }'
