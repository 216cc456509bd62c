#!/usr/bin/env bash
# The build stops when a review's picture cannot hold its text: the bank's source with one mistake
# made too long for its picture, and with one solution left empty, each names the question and the
# line to fix. Usage: render_fault_test.sh RENDERER SOURCE
set -euo pipefail
renderer=$1
source=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
printf 'Автор\n2026\n' >"$work/credit.txt"

# Renders EDITED (a sed script applied to the source) and checks that it fails saying MESSAGE.
expect_fault() {
    local edited=$1 message=$2 status=0
    sed -e "$edited" "$source" >"$work/test1.txt"
    mkdir -p "$work/out"
    "$renderer" "$work/test1.txt" "$work/credit.txt" "$work/out" 2>"$work/error" || status=$?
    [ "$status" -eq 1 ] || { echo "FAIL: rendered with status $status: $edited" >&2; exit 1; }
    grep -qF "$message" "$work/error" || { echo "FAIL: said $(cat "$work/error")" >&2; exit 1; }
}

long=$(printf 'Это объяснение слишком длинное для своей картинки. %.0s' $(seq 12))
expect_fault "s|а не частота\\.|а не частота. $long|" \
    "Вопрос 7, строка «Ошибки:», вариант 4): текст не помещается в картинку"
expect_fault 's|^Решение: Закон электромагнитной индукции.*|Решение:|' \
    "Вопрос 17, строка «Решение:»: нет решения"
echo "render faults: passed"
