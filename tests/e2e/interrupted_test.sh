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

# Saves into a folder held at the fsync of their new file while this file exists
# (hold_fsync.cpp); it creates $hold.held once a save has reached it.
hold=$FILES/hold
# ASan's runtime must be the first library loaded, where the program is built with it.
preload=$(ldd "$EGE" | awk '$1 ~ /^libasan\./ { print $3 " " }')$HOLD_FSYNC

# Starts the program with its saves into FOLDER held.
start_program_holding_saves() {
    touch "$hold"
    rm -f "$hold.held"
    HOLD_FSYNC_FOLDER=$(realpath "$1") HOLD_FSYNC_FLAG=$hold LD_PRELOAD=$preload "$EGE" &
    watch_program
}

save_is_held() {
    [ -e "$hold.held" ]
}

# Whether the program has the signal waiting, not taken yet (it takes termination requests in its
# event loop, which the save keeps busy), or has ended: a program that took the signal at once and
# ended without the save has ended before the save may go on.
signal_waits_or_ended() {
    local pending
    pending=$(awk '$1 == "ShdPnd:" { print $2 }' "/proc/$PROGRAM_PID/status" 2>/dev/null) ||
        return 0
    [ -z "$pending" ] || (((0x$pending >> ($(kill -l "$1") - 1)) & 1))
}

# Finishes the test with the save of the report held at its fsync, sends SIGNAL during it, then
# lets the save go on; the report folder is FOLDER. The program ends, at once or once the report
# is in place.
signal_during_save() {
    local signal=$1 folder=$2 dialog
    printf 'the report saved before\r\n' >"$folder/orlov.doc"
    start_program_holding_saves "$folder"
    test_window=$(open_test_window)
    click Form1 Button2 "$test_window"
    dialog=$(wait_window "$SAVE_CAPTION")
    type_into "$dialog" "$folder/orlov.doc"
    poll "the report's save did not reach its fsync" save_is_held
    kill -s "$signal" "$PROGRAM_PID"
    if [ "$signal" = KILL ]; then
        # Gone before the save could go on.
        poll "the program did not end" has_ended
        rm "$hold"
    else
        poll "SIG$signal is not waiting in the program" signal_waits_or_ended "$signal"
        rm "$hold"
        TIMEOUT_TENTHS=300 expect_exit_0
    fi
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
