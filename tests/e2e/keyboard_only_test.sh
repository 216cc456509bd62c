#!/usr/bin/env bash
# A whole run by keys alone, as a student without a mouse takes it: "Далее " holds the focus, F10
# leads into the menu, the answers are digit keys, Tab reaches the result, "Подробнее", the details
# window's "Скрыть", "Тест окончен", "Разбор ошибок" and "Выход". The details and review windows
# take the keyboard as they open, and give it back to their button as Esc or "Скрыть" hides them:
# the keys after them go to no window named from outside. With SHOTS set to a folder (and SHOT_TOOL
# to tests/e2e's screen_shot), every step leaves a picture of the screen there, to see the focus.
set -euo pipefail
source "$(dirname "$0")/lib.sh"

report="$FILES/Морозов Илья 11Б.doc"
step=0
shot() {
    step=$((step + 1))
    if [ -n "${SHOTS:-}" ]; then
        sleep 0.3
        "$SHOT_TOOL" "$(printf '%s/%02d-%s.png' "$SHOTS" "$step" "$1")"
    fi
}
# Keys pressed one after another in a window: keys WINDOW KEY...
keys() {
    local window=$1 key
    shift
    xdotool windowfocus --sync "$window"
    for key in "$@"; do
        xdotool key "$key"
    done
}
# F10 and the arrow keys to a menu item: F10, Right as often as given, Return; for an item of a
# submenu, Return again once the submenu is open.
menu_item() {
    local window=$1 right=$2 submenu=${3:-}
    keys "$window" F10
    for ((; right > 0; right--)); do
        keys "$window" Right
    done
    shot menu
    keys "$window" Return
    if [ -n "$submenu" ]; then
        poll "no menu opened" find_menu >/dev/null
        shot submenu
        xdotool key Return
    fi
}

start_program
welcome=$(wait_window "$APP_CAPTION" "$WELCOME_SIZE")
shot welcome
keys "$welcome" Return
test_window=$(wait_window "$APP_CAPTION" "$TEST_SIZE")
shot test-window

menu_item "$test_window" 0  # Регистрация
for entry in 1:Морозов 2:Илья 3:Петрович 4:11Б; do
    answer_dialog "Регистрация: ${entry%%:*} шаг из 4" "${entry#*:}"
done
shot confirmation
dismiss Information
dismiss Warning
menu_item "$test_window" 1 submenu  # Выбор теста → Тест 1
shot question-1
# By the key: right but for questions 1 and 2.
keys "$test_window" 1 1 3 3 2  3 3 1 2 4  2 4 1 2 3  1 1 2 2 4  2 3 3 1 1
shot result
keys "$test_window" Tab Tab
shot result-field
keys "$test_window" Tab
shot details-button
keys "$test_window" Return
details=$(wait_window "$DETAILS_CAPTION" "$DETAILS_SIZE")
xdotool key shift+Tab  # from its first field back to "Скрыть"
shot hide-button
xdotool key Return
wait_closed "$details"
xdotool key shift+Tab shift+Tab  # from "Подробнее", which has the focus again
shot finish-button
xdotool key Return
answer_dialog "$SAVE_CAPTION" "$(path_for_program "$report")"
dismiss Warning
keys "$test_window" Tab Tab Tab
shot review-button
keys "$test_window" Return
review=$(wait_window "Разбор ошибок")
shot review
xdotool key Right Escape
wait_closed "$review"
xdotool key Tab  # from "Разбор ошибок", which has the focus again
shot exit-button
xdotool key Return
expect_exit_0

expect_report "$report" 1 "Морозов" "Илья" "Петрович" "11Б"  1 1 $(key_of 1 | cut -d" " -f3-)
echo "keyboard only: passed"
