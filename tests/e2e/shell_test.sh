#!/usr/bin/env bash
# The welcome window leads to the test window, and "Выход" ends the program.
set -euo pipefail
source "$(dirname "$0")/lib.sh"

start_program
welcome=$(wait_window "$APP_CAPTION" 645x606)
click Form2 Button1 "$welcome"
test_window=$(wait_window "$APP_CAPTION" 857x505)
wait_gone "$APP_CAPTION" 645x606
click Form1 Button3 "$test_window"
expect_exit_0
echo "shell: passed"
