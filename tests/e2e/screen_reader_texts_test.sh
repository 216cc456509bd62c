#!/usr/bin/env bash
# What a screen reader gets of what the student types and of the messages, through the
# accessibility bus (AT-SPI) that Orca reads: the input boxes' fields and the save dialog's name
# answer every question about their text at once, at every offset, and a word at a time as
# Ctrl + Left and Right move through a Cyrillic entry; the confirmation, the instructions and the
# about message are read exactly, every space kept.
set -euo pipefail
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/screen_reader_lib.sh"

# Types into a box's field, leaving the box open.
type_into_field() {
    xdotool windowfocus --sync "$1"
    xdotool type --delay 20 "$2"
}

start_program
test_window=$(open_test_window)

# Registration: the surname with a space before and after, a first name of two words.
choose Form1 N1 "$test_window"
box=$(wait_window "Регистрация: 1 шаг из 4")
type_into_field "$box" " Лев "
poll "the surname is not in its field" caret_at $'5\t '
read_fields
expect_field "Введите Фамилию"$'\t Лев \t |Лев| '
press "$box" Return
box=$(wait_window "Регистрация: 2 шаг из 4")
type_into_field "$box" "Анна Мария"
poll "the first name is not in its field" caret_at $'10\tМария'
read_fields
expect_field "Введите Имя"$'\tАнна Мария\tАнна| |Мария'
for step in Left:$'5\tМария' Left:$'0\tАнна' Right:$'5\tМария' Right:$'10\tМария'; do
    word_key "${step%%:*}"
    poll "Ctrl + ${step%%:*} does not move a word on to '${step#*:}'" caret_at "${step#*:}"
done
press "$box" Return
answer_dialog "Регистрация: 3 шаг из 4" Игоревна
answer_dialog "Регистрация: 4 шаг из 4" 11В
expect_message Information \
    " Лев  Анна Мария Игоревна учащийся 11В класса. Вы зарегистрировались. Начнем тестирование?"
expect_message Warning "Выберите тест для решения"
choose Form1 N8 "$test_window" N9
expect_message Information 'Для начала тестирования нажмите кнопку "Регистрация". Введите Фамилию Имя Отчество Класс. Следуйте подсказкам. Затем выберите тест для решения. В каждом тесте по 25 вопросов. Выберите вариант ответа. После выбора ответа программа автоматически перейдёт к новому вопросу. Для досрочного окончания нажмите "Тест окончен". В диалоговом окне сохранения результата введите свою Фамилию Имя Класс'
choose Form1 N8 "$test_window" N10
about=$(wait_window Information)
read_tree
showing label | cut -f 2 | grep -q '^Автор программы .* класса  .*\. $' ||
    fail "the about box is read without its spaces: $(showing label | cut -f 2)"
press "$about" Return
wait_closed "$about"

# The save dialog's name, offered selected, read whole.
click Form1 Button2 "$test_window"
save=$(wait_window "$SAVE_CAPTION")
read_fields
grep -q $'\tРезультат.doc\tРезультат|.|doc$' "$fields" ||
    fail "the offered name is read as: $(cut -f 2- "$fields")"
press "$save" Escape
wait_closed "$save"
dismiss Warning
click Form1 Button3 "$test_window"
expect_exit_0
echo "screen reader texts: passed"
