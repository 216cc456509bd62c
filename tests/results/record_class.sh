#!/usr/bin/env bash
# Records the small class of tests/results/class/ from real runs of ege-physics through its real
# window, one student a run, and copies the reports into CLASS_FOLDER:
#   CLASS_FOLDER=DIR tests/e2e/run_under_xvfb.sh build/app/ege-physics \
#       build/tests/e2e/design_places tests/results/record_class.sh
# Not a test: the reports it records are the golden class's input, kept in the repository.
set -euo pipefail
source "$(dirname "$0")/../e2e/lib.sh"
[ -n "${CLASS_FOLDER:-}" ] || fail "set CLASS_FOLDER"

# One run: registration, test TEST with ANSWERS from question 1 on, the report saved as NAME:
# run_student NAME SURNAME FIRST_NAME PATRONYMIC CLASS TEST ANSWER...
run_student() {
    local name=$1 test_window
    shift
    start_program
    test_window=$(open_test_window)
    register "$test_window" "$1" "$2" "$3" "$4"
    start_test "$test_window" "$5"
    shift 5
    answer "$test_window" 1 "$@"
    finish_test "$test_window" "$FILES/$name"
    dismiss Warning
    click Form1 Button3 "$test_window"
    expect_exit_0
}

# Types TEXT over the details window's field: edit_field WINDOW FIELD TEXT.
edit_field() {
    click Form4 "$2" "$1"
    xdotool key ctrl+a
    xdotool type --delay 20 "$3"
}

# Wrong at questions 3, 7, 9, 16, 23 and 25: 19 of 25 right, 76 %.
run_student "Ёлкина Анна 10Б.doc" "Ёлкина" "Анна" "Сергеевна" "10Б" 1 \
    4 2 1 3 2  3 4 1 3 4  2 4 1 2 3  2 1 2 2 4  2 3 4 1 2
# Every answer right.
run_student "Иванов Пётр 10Б.doc" "Иванов" "Пётр" "Сергеевич" "10Б" 1 \
    4 2 3 3 2  3 3 1 2 4  2 4 1 2 3  1 1 2 2 4  2 3 3 1 1
# Wrong at 3, 4, 7, 9, 12, 13, 16, 19, 23 and 24: 15 of 25, 60 %.
run_student "Кузнецова Мария 10Б.doc" "Кузнецова" "Мария" "Андреевна" "10Б" 1 \
    4 2 1 2 2  3 4 1 1 4  2 3 2 2 3  2 1 2 3 4  2 3 4 3 1
# Test 2, wrong at 3, 9, 14, 20 and 22: 20 of 25, 80 %.
run_student "Орлова Вера 10Б, тест 2.doc" "Орлова" "Вера" "Павловна" "10Б" 2 \
    2 4 2 3 1  3 2 4 1 1  4 2 2 1 1  2 3 1 4 4  4 3 1 3 2
# Test 2 again, another student, wrong at 1, 3, 9, 12, 14, 16, 20, 22, 23 and 25: 15 of 25, 60 %.
run_student "Ёлкина Анна 10Б, тест 2.doc" "Ёлкина" "Анна" "Сергеевна" "10Б" 2 \
    3 4 2 3 1  3 2 4 1 1  4 3 2 1 1  3 3 1 4 4  4 3 2 3 3
# Test 4, wrong at 2, 5, 9, 14, 17, 18 and 25: 18 of 25, 72 %.
run_student "Смирнов Антон 10Б, тест 4.doc" "Смирнов" "Антон" "Игоревич" "10Б" 4 \
    3 2 4 2 1  1 2 3 2 4  2 3 1 3 4  3 2 3 4 3  3 1 2 4 1

# Twelve answered, seven of them right, then "Тест окончен": 28 %, saved without an extension.
start_program
test_window=$(open_test_window)
register "$test_window" "Сидоров" "Олег" "Викторович" "10Б"
start_test_1 "$test_window"
answer "$test_window" 1  4 2 3 1 2  1 4 1 2 1  3 4
finish_test "$test_window" "$FILES/Сидоров Олег 10Б"
dismiss Warning
click Form1 Button3 "$test_window"
expect_exit_0

# 16 of 25 right (64 %), then four fields of the details window typed over before saving: the
# chosen options of questions 3 and 7 made the key's, question 9's made "5", and the correct
# option of question 12 made the chosen one.
start_program
test_window=$(open_test_window)
register "$test_window" "Петров" "Илья" "Ильич" "10Б"
start_test_1 "$test_window"
answer "$test_window" 1  4 2 1 3 2  3 4 1 1 4  2 3 1 2 3  2 1 2 3 4  1 3 4 2 1
click Form1 Button1 "$test_window"
details=$(wait_window "$DETAILS_CAPTION" "$DETAILS_SIZE")
edit_field "$details" Edit3 3
edit_field "$details" Edit7 3
edit_field "$details" Edit9 5
edit_field "$details" Edit37 3
click Form4 Button1 "$details"
wait_closed "$details"
finish_test "$test_window" "$FILES/Петров Илья 10Б.doc"
dismiss Warning
click Form1 Button3 "$test_window"
expect_exit_0

# "Тест окончен" at once, with no registration: the name and the class are empty, 0 %.
start_program
test_window=$(open_test_window)
finish_test "$test_window" "$FILES/Результат.doc"
dismiss Warning
click Form1 Button3 "$test_window"
expect_exit_0

mkdir -p "$CLASS_FOLDER"
cp "$FILES"/*.doc "$FILES/Сидоров Олег 10Б" "$CLASS_FOLDER"/
echo "class recorded in $CLASS_FOLDER"
