#!/usr/bin/env bash
# The build stops when a picture cannot hold what it must: the bank's source with one mistake made
# too long for its picture, with one solution left empty, and (as test 2) with a drawing that is
# missing, too wide or too tall for its question's picture; each names the question and the line
# to fix. Usage: render_fault_test.sh RENDERER SOURCE
set -euo pipefail
renderer=$1
source=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
printf 'Автор\n2026\n' >"$work/credit.txt"
cp "$(dirname "$source")/topics.txt" "$work/"
mkdir -p "$work/out" "$work/test2"

# Renders EDITED (a sed script applied to the source) as TEST (test1 or test2) and checks that it
# fails saying MESSAGE.
expect_fault() {
    local test=$1 edited=$2 message=$3 status=0
    sed -e "$edited" "$source" >"$work/$test.txt"
    "$renderer" "$work/credit.txt" "$work/out" "$work/$test.txt" 2>"$work/error" || status=$?
    [ "$status" -eq 1 ] || { echo "FAIL: rendered with status $status: $edited" >&2; exit 1; }
    grep -qF "$message" "$work/error" || { echo "FAIL: said $(cat "$work/error")" >&2; exit 1; }
}

# An SVG drawing of WIDTH × HEIGHT screen pixels.
drawing() {
    printf '<svg xmlns="http://www.w3.org/2000/svg" width="%s" height="%s">' "$1" "$2"
    printf '<rect x="2" y="2" width="10" height="10" fill="black"/></svg>\n'
}

long=$(printf 'Это объяснение слишком длинное для своей картинки. %.0s' $(seq 12))
expect_fault test1 "s|а не частота\\.|а не частота. $long|" \
    "Вопрос 7, строка «Ошибки:», вариант 4): текст не помещается в картинку"
expect_fault test1 's|^Решение: Закон электромагнитной индукции.*|Решение:|' \
    "Вопрос 17, строка «Решение:»: нет решения"

# Question 2's picture (1262 × 380) shows 681 × 205 screen pixels.
with_drawing='/^Вопрос 2$/,/^Ответ/s|^Ответ:|Рисунок: test2/q02.svg\nОписание: Брусок.\nОтвет:|'
line=$(sed -e "$with_drawing" "$source" | grep -n '^Рисунок: test2/q02.svg' | cut -d: -f1)
expect_fault test2 "$with_drawing" "Вопрос 2, строка $line: рисунок test2/q02.svg не найден"
drawing 420 100 >"$work/test2/q02.svg"
expect_fault test2 "$with_drawing" "тексту слева от рисунка остаётся меньше 300 пикселей экрана"
drawing 200 250 >"$work/test2/q02.svg"
expect_fault test2 "$with_drawing" "Вопрос 2: рисунок 200 × 250 пикселей экрана не помещается"
echo "render faults: passed"
