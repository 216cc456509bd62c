#!/usr/bin/env bash
# Builds libjpeg-turbo for the Windows executable from Debian's own source package of the library
# the Linux build uses, as a static library installed into PREFIX. Skips the work when PREFIX
# holds it already.
#
#   tools/windows/build-libjpeg.sh WORKDIR PREFIX
set -euo pipefail
mkdir -p "$1"
work=$(cd "$1" && pwd)
prefix=$2
project=$(cd "$(dirname "$0")/../.." && pwd)
[ -f "$prefix/lib/libjpeg.a" ] && exit 0

sudo=()
[ "$(id -u)" -eq 0 ] || sudo=(sudo)

# Source packages come from the archive the machine already installs from, in whichever of apt's
# two formats it is named.
if ! apt-get source --print-uris libjpeg-turbo >/dev/null 2>&1; then
    echo "Adding a deb-src entry to apt's sources (/etc/apt/sources.list.d/ege-physics-source.*):" \
        "libjpeg for Windows is built from Debian's source package of the library"
    if [ -f /etc/apt/sources.list.d/debian.sources ]; then
        sed 's/^Types: deb$/Types: deb-src/' /etc/apt/sources.list.d/debian.sources |
            "${sudo[@]}" tee /etc/apt/sources.list.d/ege-physics-source.sources >/dev/null
    else
        sed -n 's/^deb /deb-src /p' /etc/apt/sources.list |
            "${sudo[@]}" tee /etc/apt/sources.list.d/ege-physics-source.list >/dev/null
    fi
    "${sudo[@]}" apt-get update -qq
fi

cd "$work"
if ! ls -d libjpeg-turbo-*/ >/dev/null 2>&1; then
    apt-get source -qq libjpeg-turbo >/dev/null
fi
source_dir=$(ls -d "$work"/libjpeg-turbo-*/ | head -1)

cmake -S "$source_dir" -B "$work/build" -DCMAKE_TOOLCHAIN_FILE="$project/cmake/mingw-w64.cmake" \
    -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$prefix" -DENABLE_SHARED=OFF \
    -DENABLE_STATIC=ON -DWITH_TURBOJPEG=OFF -DCMAKE_ASM_NASM_COMPILER=nasm >/dev/null
cmake --build "$work/build" -j "$(nproc)" >/dev/null
cmake --install "$work/build" >/dev/null
echo "libjpeg for Windows: $prefix/lib/libjpeg.a"
