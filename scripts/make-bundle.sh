#!/usr/bin/env bash
# Builds the portable folder "Ostrel Compressor.app" from a build tree:
#   Contents/bin/      ostrel-compressor, ostrel-compress, ostrel-install-update (the updater's
#                      verifying install command) and the launcher
#   Contents/Resources/pngquant and the icon
#   Contents/lib/ostrel/libostrel-quick-deflate.so, which the engine preloads into pngquant
#   Contents/VERSION   the version of the build
# It runs against the distribution's Qt and libvips. With a key file the bundle is signed last
# (Contents/MANIFEST, naming the product and Contents/VERSION, and MANIFEST.sig), so that the updater
# accepts it as that version.
#
# usage: scripts/make-bundle.sh OUTPUT_FOLDER [KEYFILE]
#   OSTREL_BUILD_DIR  the build tree (default build/); the executables are built if needed
#   PNGQUANT          the quantizer to include (default: the one on the PATH)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build="${OSTREL_BUILD_DIR:-$root/build}"
[ $# -ge 1 ] || { echo "usage: $0 OUTPUT_FOLDER [KEYFILE]" >&2; exit 2; }
output=$1
keyfile=${2:-}
pngquant=${PNGQUANT:-$(command -v pngquant || true)}
[ -n "$pngquant" ] && [ -x "$pngquant" ] || { echo "pngquant not found; set PNGQUANT" >&2; exit 1; }

"$root/scripts/build.sh" --target ostrel-compressor ostrel-compress ostrel-install-update ostrel_quick_deflate

bundle="$output/Ostrel Compressor.app"
rm -rf "$bundle"
mkdir -p "$bundle/Contents/bin" "$bundle/Contents/Resources" "$bundle/Contents/lib/ostrel"
install -m 755 "$build/bin/ostrel-compressor" "$build/bin/ostrel-compress" "$build/bin/ostrel-install-update" \
  "$bundle/Contents/bin/"
install -m 755 "$pngquant" "$bundle/Contents/Resources/pngquant"
install -m 644 "$build/lib/ostrel/libostrel-quick-deflate.so" "$bundle/Contents/lib/ostrel/"
install -m 644 "$root/packaging/ostrel-compressor.svg" "$bundle/Contents/Resources/"
sed -n 's/^project(OstrelCompressor VERSION \([0-9.]*\).*/\1/p' "$root/CMakeLists.txt" > "$bundle/Contents/VERSION"
cat > "$bundle/Contents/bin/launch" <<'LAUNCH'
#!/bin/sh
# Starts the application of this bundle, wherever the bundle was put.
here=$(dirname "$(readlink -f "$0")")
exec "$here/ostrel-compressor" "$@"
LAUNCH
chmod 755 "$bundle/Contents/bin/launch"

if [ -n "$keyfile" ]; then
  "$root/scripts/sign-bundle.sh" "$bundle" "$keyfile"
fi
echo "$bundle"
