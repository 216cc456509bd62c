#!/usr/bin/env bash
# Runs a Windows program under Wine for ctest. Wine may start its desktop process from the
# program, and that process inherits the program's output and outlives it by many seconds: with
# ctest's pipe as the output, ctest would wait for it. So the output goes through a file.
output=$(mktemp)
wine "$@" >"$output" 2>&1
status=$?
cat "$output"
rm -f "$output"
exit "$status"
