#!/usr/bin/env bash
# make install's rules, under a prefix of their own: the executable stripped of its debug
# information, an entry in the desktop's menu that starts it, and its icon in every size of the
# icon theme.
#   install_test.sh BUILD_DIR
set -euo pipefail
export LC_ALL=C.UTF-8  # Cyrillic letters read as letters
build=$1
prefix=$(mktemp -d "${TMPDIR:-/tmp}/ege install.XXXXXX")  # a space, as a home folder may have
trap 'rm -rf "$prefix"' EXIT

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

cmake --install "$build" --prefix "$prefix" --strip >/dev/null

executable=$prefix/bin/ege-physics
[ -x "$executable" ] || fail "no executable $executable"
if readelf -S "$executable" | grep -qE '\.(symtab|debug_info)'; then
    fail "$executable keeps its symbols or debug information"
fi

entry=$prefix/share/applications/ege-physics.desktop
desktop-file-validate "$entry" || fail "$entry is not a valid desktop entry"
grep -qxF "Exec=\"$executable\"" "$entry" || fail "$entry does not start $executable"
grep -qx 'Icon=ege-physics' "$entry" || fail "$entry names another icon"
grep -qx 'Name=Подготовка к ЕГЭ по физике' "$entry" || fail "$entry has another name"
grep -qP '^Comment=.*\p{Cyrillic}' "$entry" || fail "$entry has no Russian comment"
grep -q '^Categories=\(.*;\)\?Education;' "$entry" || fail "$entry is not in the category Education"

# A PNG's width and height are the big-endian words at bytes 16 and 20.
for size in 16 24 32 48 64 128 256; do
    icon=$prefix/share/icons/hicolor/${size}x${size}/apps/ege-physics.png
    [ -f "$icon" ] || fail "no icon $icon"
    read -r width height < <(od -An -tu1 -j16 -N8 "$icon" |
        awk '{ print $1 * 16777216 + $2 * 65536 + $3 * 256 + $4, $5 * 16777216 + $6 * 65536 + $7 * 256 + $8 }')
    [ "$width x $height" = "$size x $size" ] || fail "$icon is $width x $height"
done
echo "install: passed"
