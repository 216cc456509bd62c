#!/usr/bin/env bash
# Runs the Windows build's tests under Wine, on a virtual screen of their own.
#
#   tools/windows/run-tests.sh BUILD_DIR [CTEST_ARGUMENTS...]
set -euo pipefail
build=$(cd "$1" && pwd)
here=$(cd "$(dirname "$0")" && pwd)

source "$here/wine-prefix.sh" "$build/wine-prefix"
trap 'wineserver -k >/dev/null 2>&1 || true' EXIT
cd "$build"
xvfb-run -a -s "-screen 0 1280x1024x24" ctest --output-on-failure -j "$(nproc)" "${@:2}"
