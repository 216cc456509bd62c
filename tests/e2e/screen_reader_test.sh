#!/usr/bin/env bash
# What a screen reader gets of a whole test, through the accessibility bus (AT-SPI) that Orca reads.
# Each question is read as it is shown, from the focus the window takes (the event a screen reader
# speaks), with its number, text, figure, options and how to answer; the option buttons by their
# texts within their frame; the result and the details' fields with their heads and values, every
# piece of their texts at every offset answered at once; the review's steps in order as the review
# window takes the focus; the details and review windows, opened by keys, take the focus, and Esc
# gives it back to their button.
set -euo pipefail
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/screen_reader_lib.sh"

start_program
welcome=$(wait_window "$APP_CAPTION" "$WELCOME_SIZE")
read_tree
expect_line filler "$APP_CAPTION"$'\t\t\t'  # the title picture carries its title
press "$welcome" Return
test_window=$(wait_window "$APP_CAPTION" "$TEST_SIZE")

register "$test_window" Соколова Анна Игоревна 11В

# "Тест 1": question 1 is read as the window takes the focus.
before=$(seen)
start_test_1 "$test_window"
wait_focus "Вопрос 1 из 25" "$before"
read_tree
description=$(window_description "Вопрос 1 из 25")
case $description in
    "1. Координата тела, движущегося вдоль оси Ox,"*'\n1) 8 м/с\n2) −2 м/с\n3) −1 м/с\n4) −8 м/с\nОтвет — клавиши 1–4') ;;
    *) fail "question 1 is read as: $description" ;;
esac
for option in "1) 8 м/с" "2) −2 м/с" "3) −1 м/с" "4) −8 м/с"; do
    expect_line "radio button" "$option"$'\t\t\t'"Выберите ответ"
done

# Answers by key, the window keeping the focus; the same key twice answers twice.
before=$(seen)
press "$test_window" 4
wait_focus "Вопрос 2 из 25" "$before"
for question in 3 4; do
    before=$(seen)
    press "$test_window" 3
    wait_focus "Вопрос $question из 25" "$before"
done
# Answers by clicks, to question 7 and its figure: 4 wrong, 5 and 6 right.
for answer in 4:2 5:2 6:3; do
    before=$(seen)
    answer "$test_window" "${answer%:*}" "${answer#*:}"
    wait_focus "Вопрос $((${answer%:*} + 1)) из 25" "$before"
done
read_tree
case $(window_description "Вопрос 7 из 25") in
    *'\nРисунок к вопросу 7: График профиля волны.'*'гребня y = 3 см при x = 0,5 м'*'\n1) 8 Гц\n'*) ;;
    *) fail "question 7 is read without its figure: $(window_description "Вопрос 7 из 25")" ;;
esac
showing filler | cut -f 2,3 |
    grep -q "^Рисунок к вопросу 7"$'\t'"График профиля волны\. По горизонтальной оси — координата x" ||
    fail "the figure of question 7 has no text: $(showing filler | cut -f 2,3 | cut -c 1-200)"
press "$test_window" 3
press "$test_window" 1
wait_focus "Вопрос 9 из 25" 0
read_tree
for graph in "График 1): по горизонтальной оси — объём V" "График 2): по горизонтальной оси — температура T" \
    "График 3): по горизонтальной оси — объём V" "График 4): по горизонтальной оси — температура T"; do
    showing filler | grep -qF "$graph" || fail "the figure of question 9 does not tell '$graph'"
done

# The rest by key, all right: 23 of 25, 92.
keys_left=(2 4 2 4 1 2 3 1 1 2 2 4 2 3 3 1 1)
for key in "${keys_left[@]}"; do
    press "$test_window" "$key"
done
poll "no result" find_window "$APP_CAPTION" "$TEST_SIZE" >/dev/null
result_read() {
    read_tree
    showing text | cut -f 2,4 | grep -qxF "Тест 1, процент выполнения"$'\t'92
}
poll "the result field is not read with its heads: $(showing text 2>/dev/null | cut -f 2,4)" result_read
[ "$(window_description "$APP_CAPTION")" = "Тест 1, процент выполнения: 92" ] ||
    fail "the window is read after the test as: $(window_description "$APP_CAPTION")"

read_fields
expect_field "Тест 1, процент выполнения"$'\t92\t92'

# "Разбор ошибок" by keys: each step read as the window itself takes the focus, in the order the
# window shows it; wrong answers at questions 2 and 4.
xdotool windowfocus --sync "$test_window"
tab_to "push button" "Разбор ошибок"
before=$(seen)
xdotool key Return
wait_focus "Вопрос 2 из 25" "$before"
review=$(wait_window "Разбор ошибок")
step_reading() {
    tail -n +"$(($2 + 1))" "$events" | awk -F '\t' -v name="$1" '($1 == "frame" || $1 == "filler") && $2 == name { text = $3 }
                                                                END { print text }'
}
case $(step_reading "Вопрос 2 из 25" "$before") in
    'Ваш ответ: 3 — неверно. Верный ответ: 2.\n2. '*'\n1) '*'\n4) '*'\nРешение. '*'\nПочему не 3: '*) ;;
    *) fail "the step of question 2 is read as: $(step_reading "Вопрос 2 из 25" "$before")" ;;
esac
for question in 4 2; do
    before=$(seen)
    xdotool key Right
    wait_focus "Вопрос $question из 25" "$before"
done
[ -n "$(step_reading "Вопрос 2 из 25" "$before" | grep -v '_')" ] || fail "markup is read"
before=$(seen)
xdotool key Escape
wait_closed "$review"
poll "Esc does not give the focus back to «Разбор ошибок»" has_focus_event "push button" "$before" "Разбор ошибок"

# "Подробнее" by keys: its first field takes the focus, read with its value; every field with
# its row, column and value.
before=$(seen)
xdotool key shift+Tab Return
details=$(wait_window "$DETAILS_CAPTION" "$DETAILS_SIZE")
poll "the details window's first field does not take the focus" \
    has_focus_event text "$before" "Вопрос 1, выбранный ответ"
read_fields
expect_field "Вопрос 7, выбранный ответ"$'\t3\t3'
expect_field "Вопрос 7, правильный ответ"$'\t3\t3'
expect_field "Вопрос 1, выбранный ответ"$'\t4\t4'
expect_field "Вопрос 25, правильный ответ"$'\t1\t1'
before=$(seen)
xdotool key Escape
wait_closed "$details"
poll "Esc does not give the focus back to «Подробнее»" has_focus_event "push button" "$before" "Подробнее"

click Form1 Button3 "$test_window"
expect_exit_0
echo "screen reader: passed"
