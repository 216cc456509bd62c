#!/usr/bin/env bash
# Renders the windows into docs/ for the README, and the class results page of the tests' small
# class as headless Chromium shows it.
set -euo pipefail
build=${1:-build}
here=$(cd "$(dirname "$0")" && pwd)
docs=$here/../docs
"$build/tools/screenshots/window_shots" "$docs"

class=$(mktemp -d)
trap 'rm -rf "$class"' EXIT
cp "$here/../tests/results/class/"* "$class/"
"$build/results/app/ege-results" "$class" >/dev/null
# A profile of its own and no background connections: this machine has no network.
chromium --headless --no-sandbox --disable-gpu --disable-quic --no-first-run \
    --disable-background-networking --disable-component-update --disable-sync \
    --user-data-dir="$class/profile" --hide-scrollbars --window-size=900,1500 \
    --screenshot="$docs/class-results.png" "file://$class/Итоги класса.html" >/dev/null 2>&1
echo "docs/class-results.png"
