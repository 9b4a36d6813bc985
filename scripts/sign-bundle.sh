#!/usr/bin/env bash
# Signs a finished bundle for release: writes BUNDLE/Contents/MANIFEST (the product id, the version in
# BUNDLE/Contents/VERSION, and every file with its SHA-256, kind and link target) and
# BUNDLE/Contents/MANIFEST.sig (Ed25519) with the secret key in KEYFILE, and prints the matching public
# key (the value of the build setting OSTREL_UPDATE_PUBLIC_KEY). The installer takes the bundle only as
# that version, and only where it is newer than the running one and the version the release document
# advertises: keep Contents/VERSION right.
# Sign last: any change to the bundle afterwards makes the installer refuse it.
#   scripts/sign-bundle.sh BUNDLE KEYFILE
# Make a key once with "ostrel-sign-bundle keygen KEYFILE" and keep KEYFILE out of the repository.
set -euo pipefail
if [ $# -ne 2 ]; then
    echo "usage: $0 BUNDLE KEYFILE" >&2
    exit 2
fi
root=$(cd "$(dirname "$0")/.." && pwd)
tool="${OSTREL_SIGN_TOOL:-${OSTREL_BUILD_DIR:-$root/build}/bin/ostrel-sign-bundle}"
if [ ! -x "$tool" ]; then
    "$root/scripts/build.sh" --target ostrel-sign-bundle >&2
fi
exec "$tool" sign "$1" "$2"
