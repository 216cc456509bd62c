#!/usr/bin/env bash
# Renders the windows into docs/ for the README.
set -euo pipefail
build=${1:-build}
"$build/tools/screenshots/window_shots" "$(dirname "$0")/../docs"
