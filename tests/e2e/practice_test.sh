#!/usr/bin/env bash
# «Работа над ошибками» after test 1 ended early at question 23 with question 5 wrong: three topics
# (5, 24 and 25), practised on test 2, which has not been taken, first. Topic 5 is answered wrongly
# by a click, then, after «Дальше», rightly on test 3 by key; topics 24 and 25 rightly at once, by a
# click and by key, going on with Right. The summary's lines are read back: from the window's
# controls (Windows), or as a screen reader gets them (Linux), where each question is read as the
# window takes the focus and each answer's verdict and solution as «Дальше» takes it. The report
# written after the practice is the test's, as the one written before it.
set -euo pipefail
source "$(dirname "$0")/lib.sh"
[ -n "${WINDOW_CONTROL:-}" ] || source "$(dirname "$0")/screen_reader_lib.sh"

PRACTICE_CAPTION='Работа над ошибками'
PRACTICE_SIZE=$(size_of Form6)
report="$FILES/Никитин Павел 11Б.doc"
report_after="$FILES/Никитин Павел 11Б, после работы над ошибками.doc"

# Whether the practice window shows a line of text exactly (Windows: a line of a control's text).
shows() {
    control_texts "$PRACTICE_CAPTION" | grep -qxF "$1"
}

# A focus event after COUNT seen before, of an object of the role and name whose description
# holds TEXT (its line breaks written \n) from its start: is_read ROLE COUNT NAME TEXT (Linux).
is_read() {
    focus_lines "$1" "$2" "$3" | cut -f 3 |
        TEXT=$4 awk 'index($0, ENVIRON["TEXT"]) == 1 { found = 1 } END { exit !found }'
}
# The window itself, which takes the focus in turns with its client area: COUNT NAME TEXT.
is_question_read() {
    is_read frame "$@" || is_read filler "$@"
}
before() {
    if [ -n "${WINDOW_CONTROL:-}" ]; then echo 0; else seen; fi
}

# The question of a step shows, and is read as the window takes the focus, with its counter, its
# topic and its text: expect_question COUNT COUNTER TOPIC QUESTION_NUMBER.
expect_question() {
    if [ -n "${WINDOW_CONTROL:-}" ]; then
        poll "the practice does not show '$2'" shows "$2"
        poll "the practice does not show '$3'" shows "$3"
    else
        poll "the question is not read as '$2. $3'" is_question_read "$1" "$2. $3" "$4. "
    fi
}
# An answer's verdict shows, and is read with the solution as «Дальше» takes the focus:
# expect_verdict COUNT VERDICT.
expect_verdict() {
    if [ -n "${WINDOW_CONTROL:-}" ]; then
        poll "the practice does not show '$2'" shows "$2"
    else
        poll "«Дальше» is not read with '$2'" is_read "push button" "$1" "Дальше" "$2\nРешение."
    fi
}

read -ra key1 <<<"$(key_of 1)"
read -ra key2 <<<"$(key_of 2)"
read -ra key3 <<<"$(key_of 3)"
answers=("${key1[@]:0:23}")
answers[4]=$((key1[4] % 4 + 1))

start_program
test_window=$(open_test_window)
register "$test_window" "Никитин" "Павел" "Олегович" "11Б"
start_test_1 "$test_window"
answer "$test_window" 1 "${answers[@]}"
finish_test "$test_window" "$report"
dismiss Warning
expect_report "$report" 1 "Никитин" "Павел" "Олегович" "11Б" "${answers[@]}"

# Topic 5 on test 2: wrong, by a click. The window takes the keyboard as it opens.
count=$(before)
click Form1 Button5 "$test_window"
practice=$(wait_window "$PRACTICE_CAPTION" "$PRACTICE_SIZE")
expect_question "$count" "Тема 1 из 3, вариант 1" "Импульс и закон сохранения импульса" 5
count=$(before)
click Form6 "RadioButton$((key2[4] % 4 + 1))" "$practice"
expect_verdict "$count" "Неверно. Верный ответ: ${key2[4]}."

# «Дальше»: topic 5 on test 3, right by key.
count=$(before)
click Form6 Button1 "$practice"
expect_question "$count" "Тема 1 из 3, вариант 2" "Импульс и закон сохранения импульса" 5
count=$(before)
press "$practice" "${key3[4]}"
expect_verdict "$count" "Верно."

# Right: topics 24 and 25 on test 2, right at once, by a click and by key.
count=$(before)
press "$practice" Right
expect_question "$count" "Тема 2 из 3, вариант 1" "Количество теплоты и тепловой баланс" 24
sleep "$DELIBERATE_PAUSE"
count=$(before)
click Form6 "RadioButton${key2[23]}" "$practice"
expect_verdict "$count" "Верно."
count=$(before)
click Form6 Button1 "$practice"
expect_question "$count" "Тема 3 из 3, вариант 1" "Фотоны, атом и теория относительности" 25
count=$(before)
press "$practice" "${key2[24]}"
expect_verdict "$count" "Верно."
count=$(before)
press "$practice" Right

# The summary, read back; on Linux as a screen reader gets it, with «Закрыть», which has the focus.
summary=("Импульс и закон сохранения импульса — со второй попытки"
    "Количество теплоты и тепловой баланс — с первой попытки"
    "Фотоны, атом и теория относительности — с первой попытки"
    "Повторите: импульс и закон сохранения импульса")
summary_read() {
    local lines line
    if [ -n "${WINDOW_CONTROL:-}" ]; then
        lines=$(control_texts "$PRACTICE_CAPTION")
    else
        is_read "push button" "$count" "Закрыть" \
            "${summary[0]}\n${summary[1]}\n${summary[2]}\n\n${summary[3]}" || return 1
        read_tree
        lines=$(showing label | cut -f 2 | sed 's/\\n/\n/g')
    fi
    for line in "${summary[@]}"; do
        grep -qxF "$line" <<<"$lines" || return 1
    done
}
poll "the summary does not read: ${summary[*]}" summary_read

# The test's result and report are as the test left them.
bring_to_front "$test_window"
finish_test "$test_window" "$report_after"
dismiss Warning
expect_report "$report_after" 1 "Никитин" "Павел" "Олегович" "11Б" "${answers[@]}"

# "Выход" closes the practice with the other windows.
bring_to_front "$test_window"
click Form1 Button3 "$test_window"
expect_exit_0
echo "practice: passed"
