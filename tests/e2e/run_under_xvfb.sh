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

# The output goes through a file: Wine's desktop process, which a program may start, inherits it
# and outlives the script by many seconds, and ctest would wait for it on a pipe.
status=0
run "$@" >"$RUN_DIR/output" 2>&1 || status=$?
cat "$RUN_DIR/output"
exit "$status"
