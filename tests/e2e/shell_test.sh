#!/usr/bin/env bash
# The welcome window leads to the test window, and "Выход" ends the program.
set -euo pipefail
source "$(dirname "$0")/lib.sh"

start_program
test_window=$(open_test_window)
click Form1 Button3 "$test_window"
expect_exit_0
echo "shell: passed"
