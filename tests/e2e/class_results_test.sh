#!/usr/bin/env bash
# ege-results.exe as a teacher starts it under Windows: a double-click, the class's folder chosen
# in the system's folder dialog, both files written into it and the page handed to the shell,
# which opens it in the default browser. CLASS is the folder of the class's reports, TABLE the
# table expected of it.
set -euo pipefail
source "$(dirname "$0")/lib.sh"

folder="$FILES/10Б"
cp -r "$CLASS" "$folder"
browser="$FILES/browser.sh"
opened="$FILES/opened"
printf '#!/bin/sh\necho "$@" >>"%s"\n' "$opened" >"$browser"
chmod +x "$browser"
# The shell opens a page by its file type, as on Windows; Wine's browser launcher then runs the
# browser named here, which notes what it was asked to open.
wine reg add 'HKCR\.html' /ve /d htmlfile /f >/dev/null 2>&1
wine reg add 'HKCU\Software\Wine\WineBrowser' /v Browsers /d "$browser" /f >/dev/null 2>&1

start_program
dialog=$(wait_window "Итоги класса: папка с отчётами учеников")
type_into "$dialog" "$(path_for_program "$folder")"
expect_exit_0

cmp "$TABLE" "$folder/Итоги класса.csv" || fail "the table differs from the expected one"
grep -q '<h1>Итоги класса</h1>' "$folder/Итоги класса.html" || fail "no page"
page_url="file://$(python3 -c 'import sys, urllib.parse; print(urllib.parse.quote(sys.argv[1]))' \
    "$folder/Итоги класса.html")"
poll "the browser was not asked to open the page" test -s "$opened"
[ "$(cat "$opened")" = "$page_url" ] || fail "the browser was asked to open: $(cat "$opened")"
echo "class results: passed"
