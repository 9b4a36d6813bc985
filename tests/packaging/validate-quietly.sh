#!/usr/bin/env bash
# Runs a validator and fails on its errors and also on its warnings and hints, which it lets pass.
set -uo pipefail
output=$("$@" 2>&1)
status=$?
[ -n "$output" ] && echo "$output"
[ $status -eq 0 ] && [ -z "$output" ]
