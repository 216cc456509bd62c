#!/usr/bin/env bash
# Under a real window manager (openbox): the test window has no sizing border but can be
# maximised, its controls keep their places, and it comes back at its design size; a resize asked
# from outside is taken back; the details window has no task-bar entry of its own.
set -euo pipefail
source "$(dirname "$0")/lib.sh"

openbox --sm-disable >/dev/null 2>&1 &
end_with_script $!
poll "openbox did not start" wmctrl -m >/dev/null

start_program
test_window=$(open_test_window)

# Title, border, menu, minimise and maximise, but no sizing handles; resizing stays among the
# functions, without which openbox would not maximise either.
xprop -id "$test_window" _MOTIF_WM_HINTS | grep -q '= 0x3, 0x3e, 0x7a,' ||
    fail "frame hints: $(xprop -id "$test_window" _MOTIF_WM_HINTS)"

size_is() {
    [ "$(window_size "$1")" = "$2" ]
}
is_wider_than() {
    local WIDTH HEIGHT
    eval "$(xdotool getwindowgeometry --shell "$1" | grep -E '^(WIDTH|HEIGHT)=')"
    [ "$WIDTH" -gt "$2" ]
}

xdotool windowsize "$test_window" 1000 700
poll "a resize from outside was not taken back" size_is "$test_window" "$TEST_SIZE"

wmctrl -i -r "$test_window" -b add,maximized_vert,maximized_horz
poll "the test window was not maximised" is_wider_than "$test_window" 1200
# "Тест окончен" where the design puts it: the save dialog opens (and is cancelled).
click Form1 Button2 "$test_window"
dismiss "$SAVE_CAPTION" Escape
dismiss Warning
wmctrl -i -r "$test_window" -b remove,maximized_vert,maximized_horz
poll "the test window did not come back at its design size" size_is "$test_window" "$TEST_SIZE"

skips_task_bar() {
    xprop -id "$1" _NET_WM_STATE | grep -q _NET_WM_STATE_SKIP_TASKBAR
}
! skips_task_bar "$test_window" || fail "the test window has no task-bar entry"
for showing in first again; do
    click Form1 Button1 "$test_window"
    details=$(wait_window "$DETAILS_CAPTION")
    skips_task_bar "$details" || fail "the details window, shown $showing, has a task-bar entry"
    click Form4 Button1 "$details"
    wait_closed "$details"
done

click Form1 Button3 "$test_window"
expect_exit_0
echo "window manager: passed"
