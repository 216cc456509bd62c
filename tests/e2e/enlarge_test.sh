#!/usr/bin/env bash
# A question too small to read is enlarged: a click on its picture, or Ctrl + plus, opens it in a
# window of its own; Esc, Ctrl + minus or a click close it, and the test goes on where it was. The
# second click of a double-click on the picture leaves the window open. With SHOTS set to a
# folder (and SHOT_TOOL to tests/e2e's screen_shot), the enlarged questions are pictured there.
set -euo pipefail
source "$(dirname "$0")/lib.sh"

report="$FILES/Орлов Игорь 11Б.doc"

enlarged_caption() {
    echo "Вопрос $1 — закрыть: Esc или щелчок"
}

shot() {
    [ -z "${SHOTS:-}" ] || "$SHOT_TOOL" "$SHOTS/enlarged-$1.png"
}

start_program
test_window=$(open_test_window)
register "$test_window" "Орлов" "Игорь" "Олегович" "11Б"
start_test_1 "$test_window"

# Question 1: a click on its picture; Esc closes the window.
click Form1 Image1 "$test_window"
enlarged=$(wait_window "$(enlarged_caption 1)")
shot 1
press "$enlarged" Escape
wait_closed "$enlarged"
answer "$test_window" 1 4

# Question 2: Ctrl + plus; Ctrl + minus closes the window.
press "$test_window" ctrl+plus
enlarged=$(wait_window "$(enlarged_caption 2)")
press "$enlarged" ctrl+minus
wait_closed "$enlarged"
answer "$test_window" 2 2

# Question 7 with its figure: a double-click on the picture opens the window and leaves it open;
# a deliberate click closes it.
answer "$test_window" 3 1 1 1 1
read -r x y w h <<<"$(place_of Form1 Imagedp8)"
xdotool mousemove --window "$test_window" "$(device $((x + 100)))" "$(device $((y + h / 2)))" \
    click --repeat 2 --delay 80 1
enlarged=$(wait_window "$(enlarged_caption 7)")
shot 7
sleep "$DELIBERATE_PAUSE"
find_window "$(enlarged_caption 7)" >/dev/null || fail "the double-click closed the window"
xdotool mousemove --window "$enlarged" 40 40 click 1
wait_closed "$enlarged"
answer "$test_window" 7 3

finish_test "$test_window" "$report"
dismiss Warning
click Form1 Button3 "$test_window"
expect_exit_0

expect_report "$report" 1 "Орлов" "Игорь" "Олегович" "11Б"  4 2 1 1 1  1 3
echo "enlarge: passed"
