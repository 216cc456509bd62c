#!/usr/bin/env bash
# Prepares a Wine prefix for running the Windows executable and its tests without a window
# manager, and starts its server so that every test does not pay for starting one.
#
#   source tools/windows/wine-prefix.sh PREFIX
export WINEPREFIX=$1
export WINEDEBUG=-all
# No installer prompts for .NET or the HTML engine.
export WINEDLLOVERRIDES="mscoree,mshtml="
mkdir -p "$WINEPREFIX"
# A server left by an earlier run would keep its own lifetime; the new one stays until killed. Its
# output is not kept: a test's output pipe it held would keep ctest waiting.
wineserver -k >/dev/null 2>&1 || true
wineserver -p >/dev/null 2>&1 </dev/null
if [ ! -f "$WINEPREFIX/system.reg" ]; then
    wineboot --init >/dev/null 2>&1
    # Unmanaged, undecorated windows: no wait for a window manager on every map and unmap.
    wine reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /d N /f >/dev/null 2>&1
    wine reg add 'HKCU\Software\Wine\X11 Driver' /v Decorated /d N /f >/dev/null 2>&1
fi
wine cmd /c exit 0 >/dev/null 2>&1
