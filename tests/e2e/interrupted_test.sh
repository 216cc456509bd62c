#!/usr/bin/env bash
# The system ends the program (a session ending, a teacher's script): SIGTERM, SIGINT and SIGHUP
# end it as "Выход" does, leaving nothing behind; asked while a report is being written, it ends
# once the new report is in place. Killed (SIGKILL) while writing, the report it would have
# replaced stays as it was; what a kill leaves (a temporary file beside the report on a file
# system without unnamed files, the save dialog's settings folder) goes at the next save or start.
# A save reaches the disk with the folder's entry.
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

# The new report is open while its fsync is held up: unnamed, or under a hidden name.
writing_new_file() {
    ls -l "/proc/$(traced_program)/fd" 2>/dev/null | grep -q "$1/\(#.* (deleted)\|\.ege-physics-.*\.tmp\)"
}

# Finishes the test with the report's fsync held for 2.5 s, sends SIGNAL during it; the report
# folder is FOLDER. The program then ends, at once or once the report is in place.
signal_during_save() {
    local signal=$1 folder=$2
    printf 'the report saved before\r\n' >"$folder/orlov.doc"
    strace -f -qq -o /dev/null -e trace=fsync -e inject=fsync:delay_enter=2500000 "$EGE" &
    watch_program
    test_window=$(open_test_window)
    finish_test "$test_window" "$folder/orlov.doc"
    poll "the report is not being written" writing_new_file "$folder"
    kill -s "$signal" "$(traced_program)"
    TIMEOUT_TENTHS=300 poll "the program did not end" has_ended
}

# The report of a test finished at once, all 31 lines of it.
expect_whole_report() {
    [ "$(wc -l <"$1")" -eq 31 ] || fail "the report was not finished before the program ended ($2)"
}

# An unnamed report (the usual file system): SIGTERM waits for it, SIGKILL leaves the old one.
signal_during_save TERM "$reports"
expect_whole_report "$report" TERM
[ "$(ls -A "$reports")" = "$(basename "$report")" ] || fail "left beside it: $(ls -A "$reports")"
signal_during_save KILL "$reports"
[ "$(cat "$report")" = $'the report saved before\r' ] || fail "the report changed (KILL)"
[ "$(ls -A "$reports")" = "$(basename "$report")" ] || fail "left beside it: $(ls -A "$reports")"

# Killed while its save dialog is open, the program leaves the dialog's settings folder; the next
# start removes it.
left_settings() {
    ls -d "$TMPDIR"/ege-physics-* 2>/dev/null
}
start_program
test_window=$(open_test_window)
click Form1 Button2 "$test_window"
wait_window "$SAVE_CAPTION" >/dev/null
kill -s KILL "$PROGRAM_PID"
poll "the program did not end" has_ended
[ -n "$(left_settings)" ] || fail "the killed run left no settings folder to clean up"
start_program
wait_window "$APP_CAPTION" "$WELCOME_SIZE" >/dev/null
[ -z "$(left_settings)" ] || fail "the killed run's settings folder is still there: $(left_settings)"
kill -s TERM "$PROGRAM_PID"
expect_exit_0

# Where the file system makes no unnamed files (a FUSE mount): a hidden name from the start.
if command -v bindfs >/dev/null && [ -e /dev/fuse ] && mkdir "$FILES/fuse" "$FILES/fuse-mount" &&
    bindfs "$FILES/fuse" "$FILES/fuse-mount"; then
    fuse_reports=$FILES/fuse-mount
    at_exit 'fusermount -u "$fuse_reports" 2>/dev/null || umount "$fuse_reports"'
    for signal in TERM HUP; do
        signal_during_save "$signal" "$fuse_reports"
        expect_whole_report "$fuse_reports/orlov.doc" "$signal"
        [ "$(ls -A "$fuse_reports")" = orlov.doc ] || fail "left beside it ($signal): $(ls -A "$fuse_reports")"
    done
    signal_during_save KILL "$fuse_reports"
    [ "$(cat "$fuse_reports/orlov.doc")" = $'the report saved before\r' ] || fail "the report changed (KILL)"
    ls -A "$fuse_reports" | grep -q '^\.ege-physics-.*\.tmp$' || fail "the kill left no hidden file to clean up"
    # The next save in the folder removes what the killed one left.
    start_program
    test_window=$(open_test_window)
    finish_test "$test_window" "$fuse_reports/orlov.doc"
    dismiss Warning
    click Form1 Button3 "$test_window"
    expect_exit_0
    [ "$(ls -A "$fuse_reports")" = orlov.doc ] || fail "left beside it after the next save: $(ls -A "$fuse_reports")"
else
    echo "no bindfs mount here: the hidden-name saves are left to the kill loop"
fi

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
