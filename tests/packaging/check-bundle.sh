#!/usr/bin/env bash
# Builds the portable bundle, checks its layout, that its command-line front end runs the bundled
# pngquant, and that its launcher starts the application (a second launch hands over and ends).
set -euo pipefail
build=$1
root=$(cd "$(dirname "$0")/../.." && pwd)
work=$(mktemp -d)
first=""
cleanup() {
  if [ -n "$first" ]; then
    kill "$first" 2>/dev/null || true
    wait "$first" 2>/dev/null || true
  fi
  rm -rf "$work"
}
trap cleanup EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

OSTREL_BUILD_DIR=$build "$root/scripts/make-bundle.sh" "$work" >/dev/null
contents="$work/Ostrel Compressor.app/Contents"
for program in bin/ostrel-compressor bin/ostrel-compress bin/ostrel-install-update bin/launch Resources/pngquant; do
  [ -f "$contents/$program" ] && [ -x "$contents/$program" ] || fail "$program missing or not executable"
done
[ -f "$contents/lib/ostrel/libostrel-quick-deflate.so" ] || fail "the quick deflate library is missing"
[ -f "$contents/Resources/ostrel-compressor.svg" ] || fail "icon missing"
[ "$(cat "$contents/VERSION")" = "$(sed -n 's/^project(OstrelCompressor VERSION \([0-9.]*\).*/\1/p' "$root/CMakeLists.txt")" ] \
  || fail "VERSION does not hold the project's version"

# The engine prefers the quantizer inside the bundle, with the bundle's library preloaded for the
# lossless pass: let the bundled one leave a trace of both.
mv "$contents/Resources/pngquant" "$contents/Resources/pngquant.real"
cat > "$contents/Resources/pngquant" <<SCRIPT
#!/bin/sh
echo "\$LD_PRELOAD" > "$work/bundled-pngquant-ran"
exec "$contents/Resources/pngquant.real" "\$@"
SCRIPT
chmod 755 "$contents/Resources/pngquant"
mkdir "$work/out"
convert -size 64x48 gradient:red-blue "$work/picture.png"
"$contents/bin/ostrel-compress" --quiet --out "$work/out" "$work/picture.png" >/dev/null
[ -f "$work/bundled-pngquant-ran" ] || fail "the bundle's ostrel-compress did not run the bundled pngquant"
[ "$(cat "$work/bundled-pngquant-ran")" = "$(readlink -f "$contents/lib/ostrel/libostrel-quick-deflate.so")" ] \
  || fail "pngquant ran without the bundle's quick deflate library: $(cat "$work/bundled-pngquant-ran")"

# Started from its launcher, the application listens for later launches in the user's runtime folder.
export XDG_RUNTIME_DIR="$work/run" QT_QPA_PLATFORM=offscreen
mkdir -m 700 "$XDG_RUNTIME_DIR"
"$contents/bin/launch" &
first=$!
for _ in $(seq 600); do
  [ -S "$XDG_RUNTIME_DIR/ostrel-compressor.socket" ] && break
  kill -0 "$first" 2>/dev/null || fail "the application started by the launcher ended"
  sleep 0.1
done
[ -S "$XDG_RUNTIME_DIR/ostrel-compressor.socket" ] || fail "the application started by the launcher does not listen"
"$contents/bin/launch" "$work/picture.png" || fail "a second launch did not hand over and end with 0"
kill -0 "$first" 2>/dev/null || fail "the first instance ended"
