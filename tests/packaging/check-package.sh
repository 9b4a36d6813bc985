#!/usr/bin/env bash
# Installs the build into a prefix and builds the Debian package; checks what each holds and what
# the package depends on.
set -euo pipefail
build=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

expected=(
  bin/ostrel-compressor
  bin/ostrel-compress
  bin/ostrel-install-update
  lib/ostrel/libostrel-quick-deflate.so
  share/applications/ostrel-compressor.desktop
  share/metainfo/example.ostrel.Compressor.metainfo.xml
  share/icons/hicolor/scalable/apps/ostrel-compressor.svg
  share/icons/hicolor/16x16/apps/ostrel-compressor.png
  share/icons/hicolor/48x48/apps/ostrel-compressor.png
  share/icons/hicolor/256x256/apps/ostrel-compressor.png
  share/icons/hicolor/512x512/apps/ostrel-compressor.png
)

cmake --install "$build" --prefix "$work/prefix" >/dev/null
for file in "${expected[@]}"; do
  [ -f "$work/prefix/$file" ] || fail "cmake --install did not install $file"
done
[ -x "$work/prefix/bin/ostrel-compressor" ] || fail "ostrel-compressor is not executable"
# Nothing but the program: no tests, benchmarks or static libraries.
installed=$(cd "$work/prefix" && find . -type f | sed 's|^\./||' | sort)
extra=$(comm -23 <(echo "$installed") <(printf '%s\n' "${expected[@]}" | sort) | grep -v '^share/icons/hicolor/[0-9]*x[0-9]*/apps/ostrel-compressor.png$' || true)
[ -z "$extra" ] || fail "unexpected files installed: $extra"

(cd "$work" && cpack -G DEB --config "$build/CPackConfig.cmake" -B "$work/deb" >/dev/null)
package=$(ls "$work"/deb/ostrel-compressor_*_amd64.deb 2>/dev/null || ls "$work"/deb/ostrel-compressor_*.deb)
[ -f "$package" ] || fail "no package built"
contents=$(dpkg-deb -c "$package" | awk '{print $6}')
for file in "${expected[@]}"; do
  grep -qx "./usr/$file" <<<"$contents" || fail "package lacks /usr/$file"
done

depends=$(dpkg-deb -f "$package" Depends)
echo "Depends: $depends"
names=$(tr ',' '\n' <<<"$depends" | awk '{print $1}')
# From dpkg-shlibdeps (libraries linked) and from the list of what is run or loaded by name.
for dependency in libvips42 libqt6quick6 libqt6widgets6 libqt6dbus6 libqt6network6 libcanberra0 libstdc++6 \
                  pngquant qml6-module-qtquick-controls qt6-qpa-plugins; do
  grep -Fqx -- "$dependency" <<<"$names" || fail "package does not depend on $dependency"
done
[ "$(dpkg-deb -f "$package" Package)" = ostrel-compressor ] || fail "wrong package name"
