#!/usr/bin/env bash
# The Windows executable needs nothing but what every Windows installation has: it imports only
# system DLLs (no C++ run-time, thread or JPEG library beside it).
#   imports_test.sh OBJDUMP EXECUTABLE
set -euo pipefail
system_dlls="kernel32.dll user32.dll gdi32.dll msimg32.dll msvcrt.dll comdlg32.dll comctl32.dll
shell32.dll ole32.dll oleaut32.dll oleacc.dll advapi32.dll shlwapi.dll"
imports=$("$1" -p "$2" | awk '/DLL Name:/ { print tolower($3) }')
[ -n "$imports" ] || { echo "FAIL: no imports read from $2" >&2; exit 1; }
for dll in $imports; do
    if ! tr -s ' ' '\n' <<<"$system_dlls" | grep -qxF "$dll"; then
        echo "FAIL: $2 imports $dll, which is not a system DLL" >&2
        exit 1
    fi
done
echo "imports:" $imports
