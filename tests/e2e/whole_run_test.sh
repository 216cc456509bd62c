#!/usr/bin/env bash
# A whole run as a student takes it: registration with Cyrillic entries (the surname with a
# trailing space), test 1 answered by clicking, with six wrong answers among the 25, the report
# saved through the save dialog, the details window, and "Выход".
set -euo pipefail
source "$(dirname "$0")/lib.sh"

report="$FILES/Ёлкина Анна 10Б.doc"

start_program
test_window=$(open_test_window)
register "$test_window" "Ёлкина " "Анна" "Сергеевна" "10Б"
start_test_1 "$test_window"
# Wrong at questions 3, 7 and 9 (those with figures), 16, 23 and 25: 19 of 25 right.
answer "$test_window" 1  4 2 1 3 2  3 4 1 3 4  2 4 1 2 3  2 1 2 2 4  2 3 4 1 2
finish_test "$test_window" "$report"
dismiss Warning
click Form1 Button1 "$test_window"
wait_window "$DETAILS_CAPTION" "$DETAILS_SIZE" >/dev/null
# The details window lies over "Выход"; "Выход" closes it along with the other two.
bring_to_front "$test_window"
click Form1 Button3 "$test_window"
expect_exit_0

expect_report "$report" 1 "Ёлкина " "Анна" "Сергеевна" "10Б" \
    4 2 1 3 2  3 4 1 3 4  2 4 1 2 3  2 1 2 2 4  2 3 4 1 2
echo "whole run: passed"
