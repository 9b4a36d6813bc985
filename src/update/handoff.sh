#!/bin/bash
# Hand-off from a running Ostrel Compressor to the verified new version: waits until the old process
# has exited, replaces the installed bundle, removes the update's temporary files and starts the
# bundle again. Every path arrives as an argument and is only ever used quoted.
PID=$1
NEW_APP="$2"
TARGET_APP="$3"
WORK_DIR="$4"
PACKAGE="$5"

# The new bundle is copied beside the target first and swapped in by renaming, so that a failed copy
# leaves the installed application as it was. Run as the user, or through pkexec when the target needs
# an administrator; either way the paths are its arguments $1 (new) and $2 (target), so the text is
# single-quoted on purpose.
# shellcheck disable=SC2016
REPLACE='
staged="$2.ostrel-new"
old="$2.ostrel-old"
mkdir -p -- "$(dirname -- "$2")" || exit 1
rm -rf -- "$staged" "$old"
if ! cp -R -- "$1" "$staged"; then
    rm -rf -- "$staged"
    exit 1
fi
if [ -e "$2" ] && ! mv -T -- "$2" "$old"; then
    rm -rf -- "$staged"
    exit 1
fi
if ! mv -T -- "$staged" "$2"; then
    if [ -e "$old" ]; then mv -T -- "$old" "$2"; fi
    rm -rf -- "$staged"
    exit 1
fi
rm -rf -- "$old"
'

# 1. Wait for the old instance to terminate
while kill -0 "$PID" 2>/dev/null; do
    sleep 0.1
done

# 2. Replace the target bundle
if [ ! -w "$(dirname "$TARGET_APP")" ] || { [ -e "$TARGET_APP" ] && [ ! -w "$TARGET_APP" ]; }; then
    pkexec /bin/bash -c "$REPLACE" ostrel-replace "$NEW_APP" "$TARGET_APP"
else
    /bin/bash -c "$REPLACE" ostrel-replace "$NEW_APP" "$TARGET_APP"
fi

# 3. Remove the update's temporary files
rm -rf -- "$WORK_DIR"
rm -f -- "$PACKAGE"
rm -f -- "$0"

# 4. Start the application again: the new version, or the old one if the replacement failed
setsid "$TARGET_APP/Contents/bin/launch" </dev/null >/dev/null 2>&1 &
