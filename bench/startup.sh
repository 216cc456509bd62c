#!/usr/bin/env bash
# Starts the bare Qt program, the bare Qt program with its button and the program in turn, RUNS
# times each, on the current display; prints "NAME main_ms=T qt_ms=T windows_ms=T painted_ms=T
# peak_rss_kb=R" for every start (see first_paint.h), NAME being "bare", "button" or "program".
# Usage: startup.sh BARE_PROGRAM PROGRAM RUNS
set -euo pipefail
bare=$1 program=$2 runs=$3

# One start: the launch instant goes to the process, which reports its first paint and ends.
start() {
    local name=$1 line
    shift
    line=$(BENCH_LAUNCH_US=${EPOCHREALTIME/./} "$@" 2>/dev/null)
    echo "$name $line"
}

for ((run = 0; run < runs; run++)); do
    start bare "$bare"
    start button "$bare" --button
    start program "$program"
done
