#!/usr/bin/env bash
# "Тест окончен" after ten answers, four of them right: 16 %, and the rows of the fifteen questions
# not reached have empty Chosen texts.
set -euo pipefail
source "$(dirname "$0")/lib.sh"

report="$FILES/Петров Иван 9А.doc"

start_program
test_window=$(open_test_window)
register "$test_window" "Петров" "Иван" "Ильич" "9А"
start_test_1 "$test_window"
# Right at questions 2, 3, 6 and 8.
answer "$test_window" 1  1 2 3 4 1  3 4 1 1 1
finish_test "$test_window" "$report"
dismiss Warning
click Form1 Button3 "$test_window"
expect_exit_0

expect_report "$report" 1 "Петров" "Иван" "Ильич" "9А"  1 2 3 4 1  3 4 1 1 1
echo "early finish: passed"
