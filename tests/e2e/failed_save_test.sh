#!/usr/bin/env bash
# A report saved into a folder that does not exist: the application's error box appears saying
# "Invalid filename." (read where a script can read it, see expect_box_text), the program goes on
# with the test window as it was, and a second "Тест окончен" to a good path writes the report.
set -euo pipefail
source "$(dirname "$0")/lib.sh"

error_title=ege-physics  # the executable's name, as the program sets no title of its own
missing_folder="$FILES/Нет такой папки"
report="$FILES/Кузнецова Мария 11А.doc"

start_program
test_window=$(open_test_window)
register "$test_window" "Кузнецова" "Мария" "Ивановна" "11А"
start_test_1 "$test_window"
answer "$test_window" 1  4 2 3
finish_test "$test_window" "$missing_folder/Кузнецова.doc"
expect_box_text "$error_title" "Invalid filename."
dismiss "$error_title"
expect_running
[ ! -e "$missing_folder" ] || fail "the missing folder was created"
# The window still shows question 4: the test goes on where it was.
find_window "$APP_CAPTION" "$TEST_SIZE" >/dev/null || fail "the test window has gone"
answer "$test_window" 4  3 2
finish_test "$test_window" "$report"
dismiss Warning
click Form1 Button3 "$test_window"
expect_exit_0

expect_report "$report" 1 "Кузнецова" "Мария" "Ивановна" "11А"  4 2 3 3 2
echo "failed save: passed"
