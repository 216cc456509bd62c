#!/usr/bin/env bash
# Renders the windows into docs/ for the README, and the class results page of the tests' small
# class as headless Chromium shows it at a laptop's width and at a phone's.
set -euo pipefail
build=${1:-build}
here=$(cd "$(dirname "$0")" && pwd)
docs=$here/../docs
"$build/tools/screenshots/window_shots" "$docs"

class=$(mktemp -d)
trap 'rm -rf "$class"' EXIT
cp "$here/../tests/results/class/"* "$class/"
"$build/results/app/ege-results" "$class" >/dev/null
# The page's first screen on a laptop and on a phone. A profile of its own and no background
# connections (the machine may have no network); the sandbox off only for root.
sandbox=()
[ "$(id -u)" -ne 0 ] || sandbox=(--no-sandbox)
shot() {
    chromium --headless "${sandbox[@]}" --disable-gpu --disable-quic --no-first-run \
        --disable-background-networking --disable-component-update --disable-sync \
        --user-data-dir="$class/profile" --hide-scrollbars --window-size="$2" \
        --screenshot="$docs/$1" "file://$class/Итоги класса.html" >/dev/null 2>&1
    echo "docs/$1"
}
shot class-results.png 1366,1300
shot class-results-phone.png 390,1300
