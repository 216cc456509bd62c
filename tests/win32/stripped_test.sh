#!/usr/bin/env bash
# The file a school hands out carries no symbol table and no debug information.
#   stripped_test.sh OBJDUMP EXECUTABLE
set -euo pipefail
sections=$("$1" -h "$2")
[ -n "$sections" ] || { echo "FAIL: no sections read from $2" >&2; exit 1; }
if grep -q '\.debug_' <<<"$sections"; then
    echo "FAIL: $2 carries debug sections:" $(grep -o '\.debug_[a-z_]*' <<<"$sections") >&2
    exit 1
fi
if ! "$1" -t "$2" | grep -qx 'no symbols'; then
    echo "FAIL: $2 carries a symbol table" >&2
    exit 1
fi
echo "stripped: $2"
