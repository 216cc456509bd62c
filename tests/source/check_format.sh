#!/usr/bin/env bash
# Fails when a C++ source differs from what the repository's .clang-format makes of it
# (`make format` applies it): the tracked sources of a checkout, every source otherwise.
set -euo pipefail
cd "$1"
if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
    git ls-files -z '*.cpp' '*.h'
else
    find . -path ./build -prune -o -path './build-*' -prune -o \( -name '*.cpp' -o -name '*.h' \) -print0
fi | xargs -0 clang-format --dry-run -Werror
