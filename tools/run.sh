#!/usr/bin/env bash
# Starts the program in the current desktop session.
set -euo pipefail
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
    echo "ege-physics needs a desktop session (no DISPLAY is set); without one, start it under Xvfb: xvfb-run -a $1" >&2
    exit 1
fi
exec "$1"
