#!/usr/bin/env bash
# "Разбор ошибок" after an early finish with three wrong answers (questions 3, 10 and 18) and one
# unanswered (25): the review steps through exactly those four in order and round again, back and
# forth by its buttons and by the Left and Right keys; with "Только ошибки" off it steps through
# every question. Each step shows its question as
# the test did: the question area's pixels equal the test window's at that question (Linux), or
# the counter and the status line read the question's verdict (Windows, whose controls a script
# can read). The report is the one an early finish writes. With SHOTS set to a folder (and
# SHOT_TOOL to tests/e2e's screen_shot), the review is pictured there at a wrong, an unanswered
# and a right answer.
set -euo pipefail
source "$(dirname "$0")/lib.sh"

REVIEW_CAPTION='Разбор ошибок'
REVIEW_SIZE=$(size_of Form5)
report="$FILES/Соколова Анна 10А.doc"

# The pixels of a design item of a window on the screen, into a PNG: shot FORM ITEM WINDOW FILE.
shot() {
    local X Y place x y w h
    eval "$(xdotool getwindowgeometry --shell "$3" | grep -E '^(X|Y)=')"
    place=$(place_of "$1" "$2")
    read -r x y w h <<<"$place"
    "$SHOT_TOOL" "$4" $((X + $(device "$x"))) $((Y + $(device "$y"))) "$(device "$w")" "$(device "$h")"
}

# The whole screen into SHOTS: picture NAME.
picture() {
    [ -z "${SHOTS:-}" ] || "$SHOT_TOOL" "$SHOTS/review-$1.png"
}

# The test window's question area at question k, for the review to match: question_shot WINDOW K.
question_shot() {
    [ -n "${WINDOW_CONTROL:-}" ] || shot Form1 Panel1 "$1" "$FILES/question-$2.png"
}

shows_question() {
    local window=$1 question=$2 status=$3 texts
    if [ -n "${WINDOW_CONTROL:-}" ]; then
        texts=$(control_texts "$REVIEW_CAPTION") || return 1
        grep -qxF "Вопрос $question из 25" <<<"$texts" && grep -qxF "$status" <<<"$texts"
    else
        shot Form5 Panel1 "$window" "$FILES/review.png" &&
            cmp -s "$FILES/question-$question.png" "$FILES/review.png"
    fi
}

# Waits until the review shows question k with its status line: expect_step WINDOW K STATUS.
expect_step() {
    poll "the review does not show question $2 ($3)" shows_question "$@"
}

start_program
test_window=$(open_test_window)
register "$test_window" "Соколова" "Анна" "Сергеевна" "10А"
start_test_1 "$test_window"
# By the key but for questions 3 (1), 10 (2) and 18 (4); question 25 is left.
answers=(4 2 1 3 2  3 3 1 2 2  2 4 1 2 3  1 1 4 2 4  2 3 3 1)
for question in $(seq 1 24); do
    case $question in 3 | 10 | 18 | 19) question_shot "$test_window" "$question" ;; esac
    answer "$test_window" "$question" "${answers[question - 1]}"
done
question_shot "$test_window" 25
[ -n "${WINDOW_CONTROL:-}" ] || ! cmp -s "$FILES/question-3.png" "$FILES/question-10.png" ||
    fail "the pictures of questions 3 and 10 are alike: the screen is not what the test sees"
finish_test "$test_window" "$report"
dismiss Warning

click Form1 Button4 "$test_window"
review=$(wait_window "$REVIEW_CAPTION" "$REVIEW_SIZE")
expect_step "$review" 3 "Ваш ответ: 1 — неверно. Верный ответ: 3."
picture wrong
click Form5 Button2 "$review"
expect_step "$review" 10 "Ваш ответ: 2 — неверно. Верный ответ: 4."
click Form5 Button2 "$review"
expect_step "$review" 18 "Ваш ответ: 4 — неверно. Верный ответ: 2."
click Form5 Button2 "$review"
expect_step "$review" 25 "Ответа нет. Верный ответ: 1."
picture unanswered
click Form5 Button2 "$review"
expect_step "$review" 3 "Ваш ответ: 1 — неверно. Верный ответ: 3."
click Form5 Button1 "$review"
expect_step "$review" 25 "Ответа нет. Верный ответ: 1."
click Form5 Button1 "$review"
expect_step "$review" 18 "Ваш ответ: 4 — неверно. Верный ответ: 2."
# The keys step as the buttons do.
press "$review" Right
expect_step "$review" 25 "Ответа нет. Верный ответ: 1."
press "$review" Left
expect_step "$review" 18 "Ваш ответ: 4 — неверно. Верный ответ: 2."

# "Только ошибки" off: from question 18 on through the right answers too.
click Form5 CheckBox1 "$review"
click Form5 Button2 "$review"
expect_step "$review" 19 "Ваш ответ: 2 — верно."
picture right

# "Выход" closes the review with the other windows (the review, shown last, lies over it).
bring_to_front "$test_window"
click Form1 Button3 "$test_window"
expect_exit_0

expect_report "$report" 1 "Соколова" "Анна" "Сергеевна" "10А" \
    4 2 1 3 2  3 3 1 2 2  2 4 1 2 3  1 1 4 2 4  2 3 3 1
echo "review: passed"
