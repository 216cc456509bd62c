#!/usr/bin/env bash
# The system ends the program (a session ending, a teacher's script): SIGTERM, SIGINT and SIGHUP
# end it as "Выход" does, leaving nothing behind; ended while a report is being written, even by
# SIGKILL, the report it would have replaced stays as it was, with nothing beside it. A save
# reaches the disk with the folder's entry.
set -euo pipefail
source "$(dirname "$0")/lib.sh"

export TMPDIR=$FILES/tmp
mkdir -p "$TMPDIR"
reports=$FILES/reports
mkdir -p "$reports"
report=$reports/orlov.doc  # strace shows other letters as escapes
trace=$FILES/strace.log

expect_nothing_left() {
    [ -z "$(ls -A "$TMPDIR")" ] || fail "left in the temporary folder: $(ls -A "$TMPDIR")"
}

for signal in TERM INT HUP; do
    start_program
    wait_window "$APP_CAPTION" "$WELCOME_SIZE" >/dev/null
    kill -s "$signal" "$PROGRAM_PID"
    expect_exit_0
    expect_nothing_left
done

# Ended while the save dialog is open.
start_program
test_window=$(open_test_window)
click Form1 Button2 "$test_window"
wait_window "$SAVE_CAPTION" >/dev/null
kill -s TERM "$PROGRAM_PID"
expect_exit_0
expect_nothing_left

# The program's own process under strace.
traced_program() {
    pgrep -P "$PROGRAM_PID" -x ege-physics
}

# The new report is open, unnamed, while its fsync is held up.
writing_unnamed_file() {
    ls -l "/proc/$(traced_program)/fd" 2>/dev/null | grep -q "$reports/#.* (deleted)"
}

for signal in TERM KILL; do
    printf 'the report saved before\r\n' >"$report"
    strace -f -qq -o /dev/null -e trace=fsync -e inject=fsync:delay_enter=5000000 "$EGE" &
    watch_program
    test_window=$(open_test_window)
    finish_test "$test_window" "$report"
    poll "the report is not being written" writing_unnamed_file
    kill -s "$signal" "$(traced_program)"
    poll "the program did not end" has_ended
    [ "$(cat "$report")" = $'the report saved before\r' ] || fail "the report changed ($signal)"
    [ "$(ls -A "$reports")" = "$(basename "$report")" ] || fail "left beside it: $(ls -A "$reports")"
    expect_nothing_left
done

# A save seen by strace: the folder's entry is synced after the rename.
strace -f -qq -o "$trace" -e trace=openat,rename,renameat,renameat2,fsync "$EGE" &
watch_program
test_window=$(open_test_window)
finish_test "$test_window" "$report"
dismiss Warning
click Form1 Button3 "$test_window"
poll "the program did not end" has_ended
awk -v folder="\"$reports/\"" '
    /rename(at2?)?\(.*orlov\.doc"/ { renamed = 1 }
    renamed && $2 ~ /^openat\(/ && index($0, folder) && /O_DIRECTORY/ { fd = $NF }
    renamed && fd != "" && $2 == "fsync(" fd ")" { synced = 1 }
    END { exit !synced }' "$trace" || {
    grep -E "reports|fsync" "$trace" >&2
    fail "the folder was not synced after the rename"
}
echo "interrupted: passed"
