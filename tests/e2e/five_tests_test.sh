#!/usr/bin/env bash
# Two tests one after another, as a student takes them. Test 3 whole, wrong at two questions: its
# report names test 3 on line 3 and holds its key. Then test 2: "Тест 2" in the middle of it asks
# before it starts afresh, and so does "Тест 4", naming both tests; No goes on where it was. After
# its 25th answer the result area shows the rows of both tests and no other, the details window
# names test 2 and «Разбор ошибок» steps through test 2's mistakes.
set -euo pipefail
source "$(dirname "$0")/lib.sh"

REVIEW_CAPTION='Разбор ошибок'
REVIEW_SIZE=$(size_of Form5)
report3="$FILES/Лебедев Кирилл 10А, тест 3.doc"
report2="$FILES/Лебедев Кирилл 10А, тест 2.doc"

# Test N's key from question FIRST on, with the questions WRONG... answered by the next option:
# answers_of N FIRST WRONG...
answers_of() {
    local test=$1 first=$2 question option
    shift 2
    read -ra key <<<"$(key_of "$test")"
    for ((question = first; question <= ${#key[@]}; question++)); do
        option=${key[question - 1]}
        for wrong in "$@"; do
            [ "$wrong" -ne "$question" ] || option=$((option % 4 + 1))
        done
        echo "$option"
    done
}

# The pixels of a design item of the test window, into a PNG: shot ITEM WINDOW FILE (Linux; the
# Windows program's controls are read instead).
shot() {
    local X Y place x y w h
    eval "$(xdotool getwindowgeometry --shell "$2" | grep -E '^(X|Y)=')"
    place=$(place_of Form1 "$1")
    read -r x y w h <<<"$place"
    "$SHOT_TOOL" "$3" $((X + $(device "$x"))) $((Y + $(device "$y"))) "$(device "$w")" "$(device "$h")"
}

# The rows of the result area that show: each test's field against its place before any result.
expect_rows() {
    local window=$1 test field
    shift
    if [ -n "${WINDOW_CONTROL:-}" ]; then
        for field in "$@"; do
            control_texts "$APP_CAPTION" | grep -qxF "$field" || fail "no result $field shows"
        done
        return
    fi
    for test in 1 2 3 4 5; do
        field="Edit$((2 * test))"
        shot "$field" "$window" "$FILES/$field.png"
        if [ -n "${shown[test]:-}" ]; then
            ! cmp -s "$FILES/$field.png" "$FILES/$field-blank.png" || fail "the row of test $test is not shown"
        else
            cmp -s "$FILES/$field.png" "$FILES/$field-blank.png" || fail "the row of test $test shows"
        fi
    done
}

start_program
test_window=$(open_test_window)
register "$test_window" "Лебедев" "Кирилл" "Андреевич" "10А"
if [ -z "${WINDOW_CONTROL:-}" ]; then
    for test in 1 2 3 4 5; do
        shot "Edit$((2 * test))" "$test_window" "$FILES/Edit$((2 * test))-blank.png"
    done
fi

# Test 3, wrong at questions 4 and 21: 23 of 25.
start_test "$test_window" 3
mapfile -t test3 < <(answers_of 3 1 4 21)
answer "$test_window" 1 "${test3[@]}"
finish_test "$test_window" "$report3"
dismiss Warning
expect_report "$report3" 3 "Лебедев" "Кирилл" "Андреевич" "10А" "${test3[@]}"
head -c 200 "$report3" | iconv -f CP1251 -t UTF-8 | grep -qx " Тест 3"$'\r' ||
    fail "line 3 of the report does not name test 3"

# Test 2 starts at once; started again after two answers, and test 4 over it, each asks first.
start_test "$test_window" 2
mapfile -t test2 < <(answers_of 2 1 2 10 17)
answer "$test_window" 1 "${test2[@]:0:2}"
start_test "$test_window" 2
expect_box_text Information "Начать тест 2 заново? Ответы, которые вы уже дали, будут потеряны."
dismiss Information Escape
start_test "$test_window" 4
expect_box_text Information "Начать тест 4? Ответы теста 2, которые вы уже дали, будут потеряны."
dismiss Information Escape
answer "$test_window" 3 "${test2[@]:2}"
shown=([2]=1 [3]=1)
expect_rows "$test_window" 88 92

click Form1 Button1 "$test_window"
details=$(wait_window "$(details_caption 2)" "$DETAILS_SIZE")
bring_to_front "$test_window"
click Form1 Button4 "$test_window"
review=$(wait_window "$REVIEW_CAPTION" "$REVIEW_SIZE")
if [ -n "${WINDOW_CONTROL:-}" ]; then
    read -ra key2 <<<"$(key_of 2)"
    for question in 2 10 17; do
        texts=$(control_texts "$REVIEW_CAPTION")
        grep -qxF "Вопрос $question из 25" <<<"$texts" || fail "the review does not show question $question"
        grep -qxF "Ваш ответ: ${test2[question - 1]} — неверно. Верный ответ: ${key2[question - 1]}." <<<"$texts" ||
            fail "the review's verdict on question $question: $texts"
        click Form5 Button2 "$review"
    done
fi
bring_to_front "$test_window"
finish_test "$test_window" "$report2"
dismiss Warning
expect_report "$report2" 2 "Лебедев" "Кирилл" "Андреевич" "10А" "${test2[@]}"

bring_to_front "$test_window"
click Form1 Button3 "$test_window"
expect_exit_0
echo "five tests: passed"
