#!/usr/bin/env bash
# The Windows program, traced by Wine from the title window to a saved report, opens no file but
# the report and its temporary file beside it: its pictures are inside it, and it keeps no
# settings, logs or history of its own.
set -euo pipefail
source "$(dirname "$0")/lib.sh"

report="$FILES/report.doc"  # Wine writes other than ASCII letters in its trace as codes
trace="$FILES/opened.log"

start_program_tracing_files "$trace"
test_window=$(open_test_window)
finish_test "$test_window" "$report"
dismiss Warning
click Form1 Button3 "$test_window"
expect_exit_0
[ -f "$report" ] || fail "no report $report"

report_name=$(path_for_program "$report")
folder=${report_name%\\*}
opened=$(files_opened "$trace")
grep -qxF "$report_name" <<<"$opened" || fail "the trace shows no report: nothing was traced"
while IFS= read -r file; do
    [ "$file" = "$report_name" ] && continue
    [[ "$file" == "$folder"\\.ege-physics-*.tmp ]] && continue
    fail "the program opened $file"
done <<<"$opened"
echo "opened files: passed"
