#!/usr/bin/env bash
# Builds the threaded layers' tests with a sanitizer in a folder of their own and runs them, as often
# as asked: scripts/sanitize.sh thread|address [runs]. Not part of CI; see the README.
#   thread   ThreadSanitizer (data races, lock order), with scripts/tsan.supp
#   address  AddressSanitizer with UndefinedBehaviorSanitizer (use after free, overflows, UB)
# OSTREL_SANITIZE_BUILD_DIR overrides the folder (default: build-<kind>), OSTREL_SANITIZE_TARGETS the
# test targets (default: all six below); extra arguments after the
# run count go to ctest (for example -R 'BatchRun').
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
kind=${1:-}
runs=${2:-1}
shift $(($# < 2 ? $# : 2))

case "$kind" in
thread) flags="-fsanitize=thread" ;;
address) flags="-fsanitize=address,undefined -fno-sanitize-recover=undefined" ;;
*)
    echo "usage: $0 thread|address [runs] [ctest arguments...]" >&2
    exit 2
    ;;
esac

build="${OSTREL_SANITIZE_BUILD_DIR:-$root/build-$kind}"
targets=(${OSTREL_SANITIZE_TARGETS:-queue_tests ostrel_ui_tests preview_model_tests preview_sheet_tests update_tests update_window_tests})
launcher=()
command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)

cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "${launcher[@]}" \
    -DCMAKE_CXX_FLAGS="$flags -fno-omit-frame-pointer" \
    -DCMAKE_EXE_LINKER_FLAGS="$flags" -DCMAKE_SHARED_LINKER_FLAGS="$flags" >/dev/null
cmake --build "$build" --target "${targets[@]}"

# Any report fails its test. Leak checking is off: Qt, fontconfig and the GL stack keep process-wide
# caches until exit, and use after free is what this run is for. The distribution's libraries are
# not instrumented: memory functions they call are not checked (see scripts/tsan.supp).
# Qt starts children (the private session bus, file choosers, pngquant) by fork and exec from
# threaded test processes; the sanitizer would stop each child at its first thread before it execs.
export TSAN_OPTIONS="suppressions=$root/scripts/tsan.supp ignore_noninstrumented_modules=1 halt_on_error=1 second_deadlock_stack=1 die_after_fork=0 ${TSAN_OPTIONS:-}"
export ASAN_OPTIONS="detect_leaks=0 abort_on_error=1 ${ASAN_OPTIONS:-}"
export UBSAN_OPTIONS="print_stacktrace=1 halt_on_error=1 ${UBSAN_OPTIONS:-}"

# Only these targets are built; the other entries of the suite are placeholders or need the rest
# (the screen reader test runs the application itself).
not_ours='_NOT_BUILT$|^qmllint$|^packaging\.|^ScreenReaderView'
# gcc's TSan cannot map its shadow memory with the kernel's default address randomisation
# (vm.mmap_rnd_bits above 28): run without it.
run=(ctest --test-dir "$build" -j "$(nproc)" --timeout 900 --output-on-failure -E "$not_ours" "$@")
[ "$kind" = thread ] && run=(setarch "$(uname -m)" -R "${run[@]}")

for ((i = 1; i <= runs; i++)); do
    echo "== $kind run $i of $runs"
    "${run[@]}"
done
