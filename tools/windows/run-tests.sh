#!/usr/bin/env bash
# Runs the Windows build's tests under Wine, on a virtual screen of their own: all of them with
# Wine's own fonts, then those of texts measured in a font (the label text_fit) again without
# them, as on a Windows whose fonts differ from Wine's.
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
trap 'wineserver -k >/dev/null 2>&1 || true' EXIT
cd "$build"

# One run of ctest in a prepared prefix: run_in PREFIX FONTS [PREFIX_OPTION] -- CTEST_ARGUMENTS...
run_in() {
    local prefix=$1 fonts=$2 option=${3:-}
    shift 3
    # shellcheck source=wine-prefix.sh
    source "$here/wine-prefix.sh" "$prefix" $option
    # Wine's desktop process ends a few seconds after its last program and starts again with the
    # next one; a program that waits on its input keeps it for the whole run instead. Its input
    # is this pipe, closed when the run is over.
    local keeper
    exec {keeper}> >(wine cmd >/dev/null 2>&1)
    local status=0
    EGE_WINE_FONTS=$fonts ctest --output-on-failure -j "$(nproc)" "$@" || status=$?
    exec {keeper}>&-
    wineserver -k >/dev/null 2>&1 || true
    return "$status"
}

status=0
run_in "$build/wine-prefix" with "" "${@:2}" || status=$?
echo "The tests of measured texts again, without Wine's own fonts:"
run_in "$build/wine-prefix-without-wine-fonts" without --without-wine-fonts -L text_fit "${@:2}" ||
    status=$?
exit "$status"
