#!/usr/bin/env bash
# The run whose peak memory the benchmarks measure: a student takes all five tests one after
# another through the real window, each answered whole (a few answers wrong), then saves the
# report of the last, opens the details window and «Разбор ошибок», and leaves.
# Usage: as an end-to-end script, under tests/e2e/run_under_xvfb.sh.
set -euo pipefail
source "$(dirname "$0")/../tests/e2e/lib.sh"

start_program
test_window=$(open_test_window)
register "$test_window" "Ёлкина" "Анна" "Сергеевна" "10Б"
for test in 1 2 3 4 5; do
    start_test "$test_window" "$test"
    read -ra key <<<"$(key_of "$test")"
    # Wrong at every fifth question: the review has mistakes to show.
    for ((question = 5; question <= ${#key[@]}; question += 5)); do
        key[question - 1]=$((key[question - 1] % 4 + 1))
    done
    answer "$test_window" 1 "${key[@]}"
done
finish_test "$test_window" "$FILES/Ёлкина Анна 10Б.doc"
dismiss Warning
click Form1 Button1 "$test_window"
wait_window "$(details_caption 5)" "$DETAILS_SIZE" >/dev/null
bring_to_front "$test_window"
click Form1 Button4 "$test_window"
wait_window "Разбор ошибок" "$(size_of Form5)" >/dev/null
bring_to_front "$test_window"
click Form1 Button3 "$test_window"
expect_exit_0
