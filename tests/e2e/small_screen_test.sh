#!/usr/bin/env bash
# A small or scaled screen (SCREEN, QT_SCALE_FACTOR): every window fits the screen, and whatever
# its client area cannot show scrolls into view, every control at its design place within. A run
# that clicks the controls a small screen hides at first: "Далее " at the welcome window's bottom,
# an option button, "Тест окончен", "Подробнее", the details window's "Скрыть", "Выход".
set -euo pipefail
source "$(dirname "$0")/lib.sh"

report="$FILES/Зайцева Ева 8А.doc"
if [ -n "${TASK_BAR:-}" ]; then
    openbox --sm-disable >/dev/null 2>&1 &
    end_with_script $!
    poll "openbox did not start" wmctrl -m >/dev/null
    QT_SCALE_FACTOR=1 "$TASK_BAR" 40 &
    end_with_script $!
    work_area() { xprop -root _NET_WORKAREA | grep -q ', 728$\|, 728,'; }
    poll "no task bar in the work area" work_area
fi
read -r screen_width screen_height <<<"$(xdotool getdisplaygeometry)"
[ -z "${TASK_BAR:-}" ] || screen_height=$((screen_height - 40))

# The window with the caption that is not WINDOW_ID, once it shows.
other_window() {
    local caption=$1 old=$2 id
    for id in $(visible_windows); do
        if [ "$id" != "$old" ] && [ "$(xdotool getwindowname "$id" 2>/dev/null)" = "$caption" ] &&
            ! is_sizeless "$id"; then
            echo "$id"
            return 0
        fi
    done
    return 1
}

# The window lies on the screen whole, its frame too (a window manager frames it a moment after it
# shows).
is_on_screen() {
    local x y w h
    read -r x y w h <<<"$(frame_geometry "$1")"
    [ "$x" -ge 0 ] && [ "$y" -ge 0 ] && [ $((x + w)) -le "$screen_width" ] &&
        [ $((y + h)) -le "$screen_height" ]
}
expect_on_screen() {
    poll "window $1 is not on the $screen_width x $screen_height screen" is_on_screen "$1"
}

# Clicks a control where the student can see it: with the client area scrolled to its end if it
# shows there, else scrolled back to its start.
click_in_view() {
    local form=$1 item=$2 window=$3 dx dy x y w h
    scroll_to_end "$form" "$window"
    read -r dx dy <<<"$(scrolled_at_end "$form" "$window")"
    read -r x y w h <<<"$(place_of "$form" "$item")"
    read -r cx cy _ _ <<<"$(place_of "$form" client)"
    if [ $((x - dx)) -ge "$cx" ] && [ $((y - dy)) -ge "$cy" ]; then
        click "$form" "$item" "$window" "$dx" "$dy"
    else
        xdotool click --repeat 40 --delay 5 4 click --repeat 40 --delay 5 6
        click "$form" "$item" "$window"
    fi
}

start_program
welcome=$(wait_window "$APP_CAPTION")
expect_on_screen "$welcome"
click_in_view Form2 Button1 "$welcome"
wait_closed "$welcome"
poll "no test window" other_window "$APP_CAPTION" "$welcome" >/dev/null
test_window=$(other_window "$APP_CAPTION" "$welcome")
expect_on_screen "$test_window"

register "$test_window" "Зайцева" "Ева" "Игоревна" "8А"
start_test_1 "$test_window"
click_in_view Form1 RadioButton4 "$test_window"  # the right answer to question 1
sleep "$DELIBERATE_PAUSE"
click_in_view Form1 Button2 "$test_window"
answer_dialog "$SAVE_CAPTION" "$(path_for_program "$report")"
dismiss Warning
click_in_view Form1 Button1 "$test_window"
details=$(wait_window "$DETAILS_CAPTION")
expect_on_screen "$details"
click_in_view Form4 Button1 "$details"
wait_closed "$details"
click_in_view Form1 Button3 "$test_window"
expect_exit_0

expect_report "$report" 1 "Зайцева" "Ева" "Игоревна" "8А"  4
echo "small screen ${SCREEN:-} ${QT_SCALE_FACTOR:-}: passed"
