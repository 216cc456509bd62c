#!/usr/bin/env bash
# Runs the Windows build's tests under Wine, on a virtual screen of their own.
#
#   tools/windows/run-tests.sh BUILD_DIR [CTEST_ARGUMENTS...]
set -euo pipefail
# Wine's session starts with the first program of the prefix and keeps the screen it found then:
# the screen comes first.
if [ -z "${EGE_WINE_SCREEN:-}" ]; then
    exec xvfb-run -a -s "-screen 0 1280x1024x24 -nolisten tcp" env EGE_WINE_SCREEN=1 "$0" "$@"
fi
build=$(cd "$1" && pwd)
here=$(cd "$(dirname "$0")" && pwd)

source "$here/wine-prefix.sh" "$build/wine-prefix"
trap 'wineserver -k >/dev/null 2>&1 || true' EXIT
# Wine's desktop process ends a few seconds after its last program and starts again with the
# next one; a program that waits on its input keeps it for the whole run instead. Its input is
# this script's pipe, so it ends with the script.
coproc desktop_keeper { wine cmd >/dev/null 2>&1; }
cd "$build"
ctest --output-on-failure -j "$(nproc)" "${@:2}"
