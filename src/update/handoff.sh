#!/bin/bash
# Hand-off from a running Ostrel Compressor to the verified new version: waits until the old process
# has exited, has the installation's own install command replace the bundle, removes the update's
# temporary files and starts the bundle again. Every path arrives as an argument and is only ever used
# quoted.
PID=$1
NEW_APP="$2"
TARGET_APP="$3"
WORK_DIR="$4"
PACKAGE="$5"
INSTALL_TOOL="$6"
VERSION="$7"
RUN_AS="$8"

# 1. Wait for the old instance to terminate
while kill -0 "$PID" 2>/dev/null; do
    sleep 0.1
done

# 2. Replace the installed bundle. The install command replaces the bundle it is installed in: it copies
# the new bundle beside it where only it can write, checks that copy with the key built into it, and
# swaps it in by renaming. A bundle that belongs to an administrator is replaced through pkexec; the
# application ran it so only after finding the command and every folder above it root's alone.
if [ "$RUN_AS" = administrator ]; then
    pkexec "$INSTALL_TOOL" "$NEW_APP" "$VERSION"
else
    "$INSTALL_TOOL" "$NEW_APP" "$VERSION"
fi

# 3. Remove the update's temporary files, this script among them
rm -rf -- "$WORK_DIR"
rm -f -- "$PACKAGE"

# 4. Start the application again: the new version, or the old one if the replacement failed
setsid "$TARGET_APP/Contents/bin/launch" </dev/null >/dev/null 2>&1 &
