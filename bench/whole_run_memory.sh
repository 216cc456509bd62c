#!/usr/bin/env bash
# A whole run through the real window (the gestures of the end-to-end tests) with the details
# window and the instructions, then the program's peak resident memory, read just before "Выход":
# prints "peak_rss_kb=R".
# Run by tests/e2e/run_under_xvfb.sh, which sets EGE, PLACES and FILES.
set -euo pipefail
source "$(dirname "$0")/../tests/e2e/lib.sh"

start_program
test_window=$(open_test_window)
register "$test_window" "Ёлкина " "Анна" "Сергеевна" "10Б"
start_test_1 "$test_window"
answer "$test_window" 1  4 2 1 3 2  3 4 1 3 4  2 4 1 2 3  2 1 2 2 4  2 3 4 1 2
finish_test "$test_window" "$FILES/report.doc"
dismiss Warning
click Form1 Button1 "$test_window"
wait_window "$DETAILS_CAPTION" "$DETAILS_SIZE" >/dev/null
bring_to_front "$test_window"
# The instructions' box appears only once the details window's painting has been handled.
choose Form1 N8 "$test_window" N9
dismiss Information
echo "peak_rss_kb=$(awk '$1 == "VmHWM:" { print $2 }' "/proc/$PROGRAM_PID/status")"
click Form1 Button3 "$test_window"
expect_exit_0
