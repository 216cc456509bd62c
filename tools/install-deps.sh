#!/usr/bin/env bash
# Installs the Debian packages the program needs to build, run and test; installs only what is missing.
# With --windows, also what cross-builds the Windows executable and runs it under Wine; with
# --screenshots, the browser that renders the class results page for the README.
set -euo pipefail

packages=(
    cmake make g++ pkg-config python3 python3-html5lib clang-format git
    qt6-base-dev qt6-translations-l10n libjpeg62-turbo-dev libxcb1-dev zlib1g-dev
    libgtest-dev libgmock-dev libbenchmark-dev
    fonts-liberation2 fonts-dejavu-core
    xvfb xauth xdotool x11-utils strace procps openbox wmctrl desktop-file-utils bindfs
    dbus-x11 at-spi2-core python3-pyatspi
)
if [ "${1:-}" = --windows ]; then
    # dpkg-dev unpacks the source package of libjpeg-turbo, which has no mingw build in Debian;
    # zlib has one.
    packages+=(g++-mingw-w64-x86-64 wine wine64 nasm dpkg-dev libz-mingw-w64-dev)
elif [ "${1:-}" = --screenshots ]; then
    packages+=(chromium)
fi

missing=()
for package in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed' || missing+=("$package")
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo=()
[ "$(id -u)" -eq 0 ] || sudo=(sudo)
echo "Installing: ${missing[*]}"
"${sudo[@]}" apt-get update -qq
DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
