#!/usr/bin/env bash
# Under a real window manager (openbox): every window's frame is centred on the work area; the
# test window has no sizing border but can be maximised, its controls keep their places, and it
# comes back at its design size; a resize asked from outside is taken back; the details window
# has no task-bar entry of its own; the details, review and practice windows, opened by keys,
# become the active window, and Esc gives the keyboard back to the button that opened them.
set -euo pipefail
source "$(dirname "$0")/lib.sh"

openbox --sm-disable >/dev/null 2>&1 &
end_with_script $!
poll "openbox did not start" wmctrl -m >/dev/null

# The frame of the window (not its client area) is centred on the work area, with 1/DIVISOR of
# the spare height above it: is_centred WINDOW_ID [DIVISOR].
is_centred() {
    local x y w h ax ay aw ah
    read -r x y w h <<<"$(frame_geometry "$1")"
    # The work area of the first desktop: while openbox starts it may list one for each.
    read -r ax ay aw ah _ <<<"$(xprop -root -notype _NET_WORKAREA | sed 's/.*= //; s/,//g')"
    [ "$x" -eq $((ax + (aw - w) / 2)) ] && [ "$y" -eq $((ay + (ah - h) / ${2:-2})) ]
}
expect_centred() {
    poll "the frame of window $1 ($(xdotool getwindowname "$1")) is not centred: $(frame_geometry "$1")" \
        is_centred "$@"
}

start_program
expect_centred "$(wait_window "$APP_CAPTION" "$WELCOME_SIZE")"
test_window=$(open_test_window)
expect_centred "$test_window"
choose Form1 N1 "$test_window"
expect_centred "$(wait_window "Регистрация: 1 шаг из 4")"
for step in 1 2 3 4; do
    dismiss "Регистрация: $step шаг из 4" Escape
done
expect_centred "$(wait_window Information)"
dismiss Information Escape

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
expect_centred "$(wait_window "$SAVE_CAPTION")" 3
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
    [ "$showing" = again ] || expect_centred "$details"
    skips_task_bar "$details" || fail "the details window, shown $showing, has a task-bar entry"
    click Form4 Button1 "$details"
    wait_closed "$details"
done

# By keys, with no window focused from outside: "Скрыть" gave the focus back to "Подробнее".
is_active() {
    [ "$(xdotool getactivewindow 2>/dev/null)" = "$1" ]
}
xdotool key Return
details=$(wait_window "$DETAILS_CAPTION")
poll "the details window opened by keys is not the active window" is_active "$details"
xdotool key Escape
wait_closed "$details"
poll "the test window is not active again after Esc" is_active "$test_window"
xdotool key Tab Return  # "Разбор ошибок", next after "Подробнее"
review=$(wait_window "Разбор ошибок")
expect_centred "$review"
poll "the review window opened by keys is not the active window" is_active "$review"
xdotool key Right Escape
wait_closed "$review"
poll "the test window is not active again after Esc" is_active "$test_window"
xdotool key Tab Return  # "Работа над ошибками", next after "Разбор ошибок", which has the focus again
practice=$(wait_window "Работа над ошибками")
expect_centred "$practice"
poll "the practice window opened by keys is not the active window" is_active "$practice"
xdotool key Escape
wait_closed "$practice"
poll "the test window is not active again after Esc" is_active "$test_window"
xdotool key Tab Return  # "Выход", next after "Работа над ошибками"
expect_exit_0
echo "window manager: passed"
