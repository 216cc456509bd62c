#!/usr/bin/env bash
# Installs the Debian packages the program needs to build, run and test; installs only what is missing.
# With --windows, also what cross-builds the Windows executable and runs it under Wine; with
# --office, LibreOffice, which the class results are tested in. Then the browser tests' packages
# from the npm registry, as tests/browser/package-lock.json pins them.
set -euo pipefail

# qt6-svg-dev draws the question bank's SVG drawings at build time; the Windows executable carries
# the pictures this machine's renderer made, so it needs no Qt SVG.
packages=(
    cmake make g++ pkg-config python3 python3-html5lib clang-format git
    qt6-base-dev qt6-svg-dev qt6-translations-l10n libjpeg62-turbo-dev libxcb1-dev zlib1g-dev
    libgtest-dev libgmock-dev libbenchmark-dev
    fonts-liberation2 fonts-dejavu-core
    xvfb xauth xdotool x11-utils strace procps openbox wmctrl desktop-file-utils bindfs
    dbus-x11 at-spi2-core python3-pyatspi
    chromium nodejs poppler-utils
)
command -v npm >/dev/null || packages+=(npm)
if [ "${1:-}" = --windows ]; then
    # dpkg-dev unpacks the source package of libjpeg-turbo, which has no mingw build in Debian;
    # zlib has one. fonts-wine holds the fonts a Windows system has (Tahoma, the symbols of the
    # caption buttons), which Wine installed without its recommends lacks.
    packages+=(g++-mingw-w64-x86-64 wine wine64 fonts-wine nasm dpkg-dev libz-mingw-w64-dev)
elif [ "${1:-}" = --office ]; then
    packages+=(libreoffice-calc libreoffice-writer libreoffice-l10n-ru python3-openpyxl)
fi

missing=()
for package in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed' || missing+=("$package")
done
sudo=()
[ "$(id -u)" -eq 0 ] || sudo=(sudo)
# On a shared machine another program may hold the package manager's locks for a while: wait up
# to ten minutes rather than fail. apt-get waits for the packages' lock itself; for the lock of
# the package lists it does not, so the update is tried again while another holds that lock.
wait_seconds=600
apt=(apt-get -o DPkg::Lock::Timeout=$wait_seconds)
update_lists() {
    local deadline=$((SECONDS + wait_seconds)) output
    until output=$("${sudo[@]}" "${apt[@]}" update -qq 2>&1); do
        if ! grep -q 'Could not get lock' <<<"$output" || [ "$SECONDS" -ge "$deadline" ]; then
            printf '%s\n' "$output" >&2
            return 1
        fi
        sleep 2
    done
    [ -z "$output" ] || printf '%s\n' "$output"
}

if [ ${#missing[@]} -gt 0 ]; then
    echo "Installing: ${missing[*]}"
    update_lists
    DEBIAN_FRONTEND=noninteractive "${sudo[@]}" "${apt[@]}" install -y -qq --no-install-recommends "${missing[@]}"
fi

# puppeteer-core drives the system's Chromium (it downloads no browser); install scripts are not run.
browser_tests=$(dirname "$0")/../tests/browser
if ! cmp -s "$browser_tests/package-lock.json" "$browser_tests/node_modules/.installed-lock.json"; then
    (cd "$browser_tests" && npm ci --ignore-scripts --no-audit --no-fund --loglevel=error &&
        cp package-lock.json node_modules/.installed-lock.json)
fi
