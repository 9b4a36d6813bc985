#!/usr/bin/env bash
# Installs what is missing, builds, and starts Ostrel Compressor with the given files or folders queued.
set -euo pipefail
root=$(cd "$(dirname "$0")" && pwd)
"$root/scripts/install-deps.sh"
"$root/scripts/build.sh" --target ostrel-compressor
exec "${OSTREL_BUILD_DIR:-$root/build}/bin/ostrel-compressor" "$@"
