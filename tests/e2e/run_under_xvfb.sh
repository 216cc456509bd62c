#!/usr/bin/env bash
# Runs one end-to-end script against the built program on a private X server, with a fresh home
# folder (Qt's file dialog keeps its history there) and a folder FILES for the reports it writes.
# Usage: run_under_xvfb.sh [--wine] EXECUTABLE DESIGN_PLACES SCRIPT
# With --wine, both programs are Windows executables run by Wine (its prefix prepared beforehand).
# SCREEN (WxH) sets the screen's size, 1280x1024 unless given.
set -euo pipefail
export LAUNCHER=
if [ "$1" = --wine ]; then
    LAUNCHER=wine
    shift
fi
RUN_DIR=$(mktemp -d)
trap 'rm -rf "$RUN_DIR"' EXIT
mkdir -m 700 "$RUN_DIR/home" "$RUN_DIR/runtime" "$RUN_DIR/files"
export EGE=$1 PLACES=$RUN_DIR/places FILES=$RUN_DIR/files
export HOME=$RUN_DIR/home XDG_RUNTIME_DIR=$RUN_DIR/runtime

run() {
    $LAUNCHER "$2" >"$PLACES"
    xvfb-run -a -s "-screen 0 ${SCREEN:-1280x1024}x24 -nolisten tcp -noreset" "$3"
}

# Every process of the run carries this mark, so that what a script leaves running is found.
export EGE_E2E_RUN=$RUN_DIR

# The processes of the run still there, but this one: "pid command" one a line. One grep reads
# every process's environment: a process a test ran for each would take seconds on a busy machine.
# That grep marked too, the processes that have ended since are left out.
left_running() {
    local marked environ pid
    marked=$(grep -lszxF "EGE_E2E_RUN=$RUN_DIR" /proc/[0-9]*/environ) || true
    for environ in $marked; do
        pid=${environ#/proc/}
        pid=${pid%/environ}
        [ "$pid" != $$ ] && [ -e "/proc/$pid" ] || continue
        echo "$pid $(tr '\0' ' ' 2>/dev/null <"/proc/$pid/cmdline")"
    done
}

# A script ends every process it started. Wine's own processes outlive each program a while by
# design, so they are left out of the check.
check_nothing_left_running() {
    local left tenth
    [ -z "$LAUNCHER" ] || return 0
    for ((tenth = 0; tenth < 50; tenth++)); do
        left=$(left_running)
        [ -n "$left" ] || return 0
        sleep 0.1
    done
    echo "FAIL: the test left running:" >&2
    echo "$left" >&2
    kill -9 $(cut -d ' ' -f 1 <<<"$left") 2>/dev/null || true
    return 1
}

# The output goes through a file: Wine's desktop process, which a program may start, inherits it
# and outlives the script by many seconds, and ctest would wait for it on a pipe.
status=0
run "$@" >"$RUN_DIR/output" 2>&1 || status=$?
cat "$RUN_DIR/output"
check_nothing_left_running || status=1
exit "$status"
