#!/usr/bin/env bash
# What a screen reader gets of a whole test, through the accessibility bus (AT-SPI) that Orca reads:
# a private session bus and accessibility bus, the program made accessible as with a screen reader
# running. Each question is read as it is shown, from the focus the window takes (the event a
# screen reader speaks), with its number, text, figure, options and how to answer; the option
# buttons by their texts within their frame; the result and the details' fields with their heads.
set -euo pipefail
source "$(dirname "$0")/lib.sh"
ACCESSIBLE=$(dirname "$0")/accessible_tree.py

eval "$(dbus-launch --sh-syntax)"
end_with_script "$DBUS_SESSION_BUS_PID"
/usr/libexec/at-spi-bus-launcher --launch-immediately &
end_with_script $!
has_accessibility_bus() {
    dbus-send --session --dest=org.a11y.Bus --print-reply /org/a11y/bus org.a11y.Bus.GetAddress \
        >/dev/null 2>&1
}
poll "no accessibility bus" has_accessibility_bus
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1

events=$FILES/focus-events
"$ACCESSIBLE" events >"$events" &
end_with_script $!
poll "the focus events are not listened to" grep -qx listening "$events"

tree=$FILES/tree
read_tree() {
    "$ACCESSIBLE" tree ege-physics >"$tree"
}
# The lines of the objects of a role that a student sees, as accessible_tree.py prints them.
showing() {
    awk -F '\t' -v role="$1" '$1 == role && $6 == "showing"' "$tree"
}
# expect_line ROLE LINE: a showing object of the role is LINE exactly (role and state left out).
expect_line() {
    showing "$1" | cut -f 2-5 | grep -qxF "$2" ||
        fail "no showing $1 '$2'; there are: $(showing "$1" | cut -f 2-5 | cut -c 1-300)"
}
# The description of the showing window (frame) named NAME.
window_description() {
    showing frame | awk -F '\t' -v name="$1" '$2 == name { print $3 }'
}
# Waits for the focus event of the window itself named NAME, the window or its client area (which
# take the focus in turns, so that each focus is a new one to a screen reader), after COUNT focus
# events seen before.
wait_focus() {
    local name=$1 after=$2
    focused() {
        tail -n +"$((after + 1))" "$events" |
            awk -F '\t' -v name="$name" '($1 == "frame" || $1 == "filler") && $2 == name { found = 1 }
                                         END { exit !found }'
    }
    poll "the window was not read as '$name'" focused
}
seen() { wc -l <"$events"; }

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

# "Подробнее": every field with its row and column.
click Form1 Button1 "$test_window"
details=$(wait_window "$DETAILS_CAPTION" "$DETAILS_SIZE")
read_tree
expect_line text "Вопрос 7, выбранный ответ"$'\t\t'3$'\t'
expect_line text "Вопрос 7, правильный ответ"$'\t\t'3$'\t'
expect_line text "Вопрос 1, выбранный ответ"$'\t\t'4$'\t'
expect_line text "Вопрос 1, правильный ответ"$'\t\t'4$'\t'
click Form4 Button1 "$details"  # "Скрыть": the details window covers "Выход"
wait_closed "$details"
click Form1 Button3 "$test_window"
expect_exit_0
echo "screen reader: passed"
