#!/usr/bin/env bash
# Prepares a Wine prefix for running the Windows executable and its tests without a window
# manager, and starts its server so that every test does not pay for starting one.
#
#   source tools/windows/wine-prefix.sh PREFIX [--without-wine-fonts]
#
# The prefix's Fonts folder holds Wine's own fonts (Debian's fonts-wine: Tahoma, the symbols of
# the caption buttons), as a Windows has its own fonts there: Debian's Wine 8 never reads the
# folder fonts-wine installs them in, and draws Tahoma's texts in Liberation Sans instead. With
# --without-wine-fonts it holds none of them, like a Windows whose fonts differ from them.
export WINEPREFIX=$1
export WINEDEBUG=-all
# No installer prompts for .NET or the HTML engine.
export WINEDLLOVERRIDES="mscoree,mshtml="
wine_fonts=/usr/share/wine/fonts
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
fonts_folder=$WINEPREFIX/drive_c/windows/Fonts
mkdir -p "$fonts_folder"
for font in "$wine_fonts"/*; do
    [ -e "$font" ] || continue
    if [ "${2:-}" = --without-wine-fonts ]; then
        rm -f "$fonts_folder/$(basename "$font")"
    else
        ln -sf "$font" "$fonts_folder/"
    fi
done
wine cmd /c exit 0 >/dev/null 2>&1
