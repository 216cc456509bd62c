#!/usr/bin/env bash
# Runs one end-to-end script against the built program on a private X server.
# Usage: run_under_xvfb.sh EXECUTABLE DESIGN_PLACES SCRIPT
set -euo pipefail
export EGE=$1
PLACES=$(mktemp)
trap 'rm -f "$PLACES"' EXIT
"$2" >"$PLACES"
export PLACES
exec xvfb-run -a -s "-screen 0 1280x1024x24 -nolisten tcp -noreset" "$3"
