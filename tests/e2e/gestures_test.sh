#!/usr/bin/env bash
# What a student's hands do besides deliberate clicks: a double-click on "Тест 1" starts the test
# and the second click opens nothing on the question it shows, a held digit key answers once, the
# second click of a double-click answers nothing, Space and Return while answering by keys end
# nothing, "Тест 1" in the middle of a test asks before it throws the answers away, and after
# registering again in the middle of a test an answer by the mouse leaves the focus to the window
# itself, where Space ends nothing.
set -euo pipefail
source "$(dirname "$0")/lib.sh"

report="$FILES/Сидорова Ольга 10В.doc"

start_program
test_window=$(open_test_window)
register "$test_window" "Сидорова" "Ольга" "Павловна" "10В"

# "Тест 1" double-clicked: the second click lands on question 1's picture, which a click enlarges.
click Form1 N2 "$test_window"
poll "no menu opened by N2" find_menu >/dev/null
menu=$(find_menu)
read -r x y w h <<<"$(place_of Form1 N3)"
xdotool mousemove --window "$test_window" "$(device $((x + w / 2)))" "$(device $((y + h / 2)))" \
    click --repeat 2 --delay 80 1
wait_closed "$menu"
sleep "$DELIBERATE_PAUSE"
is_gone "Вопрос 1 — закрыть: Esc или щелчок" || fail "the double-click on Тест 1 enlarged question 1"

# Question 1: "3" held for 1.5 s, long enough for many repeats of the key.
xdotool windowfocus --sync "$test_window"
xdotool keydown 3
sleep 1.5
xdotool keyup 3
# Question 2: option 2 double-clicked; question 3's option 2 appears under the second click.
read -r x y w h <<<"$(place_of Form1 RadioButton6)"
xdotool mousemove --window "$test_window" $((x + w / 2)) $((y + h / 2)) click --repeat 2 --delay 80 1
sleep "$DELIBERATE_PAUSE"
# Questions 3 and 4: two clicks a second apart.
answer "$test_window" 3  1
sleep 0.4
answer "$test_window" 4  4

# Space and Return go to the window itself, not to "Тест окончен".
press "$test_window" space
press "$test_window" Return
sleep 1
is_gone "$SAVE_CAPTION" || fail "a key opened the save dialog"

# "Тест 1" again: the question, answered "&No" (Esc), leaves the test as it was.
start_test_1 "$test_window"
expect_box_text Information "Начать тест 1 заново? Ответы, которые вы уже дали, будут потеряны."
dismiss Information Escape
press "$test_window" 2

# Registering again while question 6 is shown, then an answer by the mouse.
register "$test_window" "Сидорова" "Ольга" "Павловна" "10В"
answer "$test_window" 6  3
press "$test_window" space
sleep 1
expect_running
is_gone "$SAVE_CAPTION" || fail "Space after an answer opened the save dialog"

finish_test "$test_window" "$report"
dismiss Warning
click Form1 Button3 "$test_window"
expect_exit_0

expect_report "$report" 1 "Сидорова" "Ольга" "Павловна" "10В"  3 2 1 4 2 3
echo "gestures: passed"
