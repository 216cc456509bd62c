#!/usr/bin/env bash
# The welcome window leads to the test window, both carry the program's icon, and "Выход" ends
# the program.
set -euo pipefail
source "$(dirname "$0")/lib.sh"

start_program
expect_icon "$(wait_window "$APP_CAPTION" "$WELCOME_SIZE")"
test_window=$(open_test_window)
expect_icon "$test_window"
click Form1 Button3 "$test_window"
expect_exit_0
echo "shell: passed"
