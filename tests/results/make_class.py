#!/usr/bin/python3
"""A class of 30 students for the tests that open the class results in real programs.

    make_class.py EGE_RESULTS TEMPLATE_REPORT OTHER_TEST_REPORT FOLDER

Writes 30 reports of test 1 into FOLDER (emptied first) as ege-physics writes them, from
TEMPLATE_REPORT, a report of a real run with every answer right (its Correct column is the key),
and a few of another test from OTHER_TEST_REPORT, a real report of that test (its Correct column is
the key as well), then runs EGE_RESULTS on FOLDER. The answers follow each student's ability and
each question's difficulty, drawn from a generator started at a fixed number; question MISKEYED of
test 1 is keyed wrong: the strongest students choose STRONG_OPTION, another option than the key's.
Among the names, the ones that break a careless table: a comma, a quote, a formula, a tab in a
file's name, a surname of 127 letters; one report was edited after the test, one of its answers
typed over with a long word. Beside them a teacher's note and a report saved again by an editor,
which are no reports.
"""
import math
import os
import random
import shutil
import subprocess
import sys

QUESTIONS = 25
MISKEYED = 6
STRONG_OPTION = 1
EDITED = "Петров Илья Ильич"

# (surname, first name, patronymic, class, file name)
STUDENTS = [
    ("Алексеева", "Дарья", "Игоревна", "10А", "Алексеева Дарья 10А.doc"),
    ("Белов", "Артём", "Сергеевич", "10А", "Белов Артём 10А.doc"),
    ("Васильева", "Полина", "Андреевна", "10А", "Васильева Полина 10А.doc"),
    ("Гусев", "Максим", "Олегович", "10А", "Гусев Максим 10А.doc"),
    ("Д\"Артаньян", "Шарль", "Бертранович", "10А", "Д'Артаньян Шарль 10А.doc"),
    ("Егорова", "Алиса", "Викторовна", "10А", "Егорова Алиса 10А.doc"),
    ("Ёлкин", "Степан", "Павлович", "10А", "Ёлкин Степан 10А.doc"),
    ("Жуков", "Матвей", "Романович", "10А", "Жуков Матвей 10А.doc"),
    ("Зайцева", "Виктория", "Денисовна", "10А", "Зайцева Виктория 10А.doc"),
    ("Ильин", "Тимофей", "Антонович", "10А", "Ильин Тимофей 10А.doc"),
    ("Кузнецов,", "Иван", "Андреевич", "10А", "Кузнецов, Иван 10А.doc"),
    ("Лебедева", "София", "Максимовна", "10А", "Лебедева София 10А.doc"),
    ("Морозов", "Кирилл", "Евгеньевич", "10А", "Морозов Кирилл 10А.doc"),
    ("Никитина", "Ева", "Александровна", "10А", "Никитина Ева 10А.doc"),
    ("Орлова", "Вера", "Николаевна", "10А", "Орлова\tВера 10А.doc"),
    ("Павлов", "Глеб", "Дмитриевич", "10А", "Павлов Глеб 10А.doc"),
    ("Петров", "Илья", "Ильич", "10А", "Петров Илья 10А.doc"),
    ("Романова", "Ксения", "Ильинична", "10А", "Романова Ксения 10А.doc"),
    ("Смирнов", "Лев", "Артёмович", "10А", "Смирнов Лев 10А.doc"),
    ("Тихонова", "Мария", "Глебовна", "10А", "Тихонова Мария 10А.doc"),
    ("Ульянов", "Фёдор", "Михайлович", "10А", "Ульянов Фёдор 10А.doc"),
    ("Федорова", "Анна", "Кирилловна", "10А", "Федорова Анна 10А.doc"),
    ("Харитонов", "Егор", "Ильич", "10А", "Харитонов Егор 10А.doc"),
    ("Цветкова", "Алёна", "Юрьевна", "10А", "Цветкова Алёна 10А.doc"),
    ("Чернов", "Даниил", "Васильевич", "10А", "Чернов Даниил 10А.doc"),
    ("Шилова", "Ульяна", "Петровна", "10А", "Шилова Ульяна 10А.doc"),
    ("Щукин", "Марк", "Степанович", "10А", "Щукин Марк 10А.doc"),
    ("Юдина", "Елизавета", "Олеговна", "10А", "Юдина Елизавета 10А.doc"),
    ("Яковлев", "Роман", "Денисович", "10А", "Яковлев Роман 10А.doc"),
    ("=СУММ(1;2)", "", "", "10А", "=СУММ(1;2).doc"),
]
# Students who took another test as well, in the same way.
OTHER_STUDENTS = [
    ("Алексеева", "Дарья", "Игоревна", "10А", "Алексеева Дарья 10А, тест 2.doc"),
    ("Гусев", "Максим", "Олегович", "10А", "Гусев Максим 10А, тест 2.doc"),
    ("Кузнецов,", "Иван", "Андреевич", "10А", "Кузнецов, Иван 10А, тест 2.doc"),
    ("Шилова", "Ульяна", "Петровна", "10А", "Шилова Ульяна 10А, тест 2.doc"),
    ("Щукин", "Марк", "Степанович", "10А", "Щукин Марк 10А, тест 2.doc"),
]
# A surname typed without a space to the input box's limit: no word of it may widen the page.
STUDENTS[-2] = ("Яковлев" + "ш" * 120, "Роман", "Денисович", "10А",
                "Яковлев" + "ш" * 100 + ".doc")


def template_rows(template):
    with open(template, "rb") as report:
        lines = report.read().decode("cp1251").split("\r\n")
    return lines


def key_of(lines):
    return [int(row.split("|")[2]) for row in lines[5:5 + QUESTIONS]]


def answers(rng, ability, key, miskeyed):
    chosen = []
    for k in range(1, QUESTIONS + 1):
        difficulty = -1.5 + 3.0 * ((k * 7) % QUESTIONS) / QUESTIONS
        if k == miskeyed:
            # The option a sound solution gives is not the key's: the stronger the student, the
            # likelier that option; the weaker, the likelier the key's.
            strong = rng.random() < 1 / (1 + math.exp(-1.6 * ability))
            chosen.append(str(STRONG_OPTION if strong else key[k - 1]))
        elif rng.random() < 0.04:
            chosen.append("")
        elif rng.random() < 1 / (1 + math.exp(-(ability - difficulty))):
            chosen.append(str(key[k - 1]))
        else:
            chosen.append(str(rng.choice([o for o in range(1, 5) if o != key[k - 1]])))
    return chosen


def report(lines, name, school_class, chosen, correct, percentage):
    out = [f"{name} учащийся {school_class} класса выполнил {percentage}% работы."]
    out += lines[1:5]
    out += [f"|         {c}         |          {r}         |" for c, r in zip(chosen, correct)]
    out += [lines[5 + QUESTIONS], ""]
    return "\r\n".join(out).encode("cp1251")


def write_class(template, other_template, folder):
    shutil.rmtree(folder, ignore_errors=True)
    os.makedirs(folder)
    write_students(template, STUDENTS, folder, random.Random(22), MISKEYED)
    write_students(other_template, OTHER_STUDENTS, folder, random.Random(2), None)
    with open(os.path.join(folder, "Заметки.txt"), "wb") as out:
        out.write("Проверить отчёты 10А до пятницы.\nВопрос 6 — посмотреть ключ.\n".encode())
    with open(os.path.join(folder, "Белов Артём 10А.doc"), "rb") as saved:
        again = saved.read().replace(b"\r\n", b"\n")
    with open(os.path.join(folder, "Белов Артём 10А (из блокнота).doc"), "wb") as out:
        out.write(again)


def write_students(template, students, folder, rng, miskeyed):
    lines = template_rows(template)
    key = key_of(lines)
    for surname, first, patronymic, school_class, file_name in students:
        ability = -2.2 + 4.4 * rng.random()
        chosen = answers(rng, ability, key, miskeyed)
        correct = [str(option) for option in key]
        right = sum(c == str(o) for c, o in zip(chosen, key))
        percentage = 4 * right
        name = f"{surname} {first} {patronymic}"
        if name == EDITED:
            # Typed over in the details window before saving: two wrong answers made right, the
            # correct column of many questions made the chosen options.
            for k in (3, 8):
                chosen[k - 1] = str(key[k - 1])
            chosen[19] = "четыре" * 12
            for k in (1, 2, 3, 4, 5, 7, 9, 10, 11, 12, 14, 15):
                correct[k - 1] = chosen[k - 1] if chosen[k - 1] != str(key[k - 1]) else "1"
        with open(os.path.join(folder, file_name), "wb") as out:
            out.write(report(lines, name, school_class, chosen, correct, percentage))


def summarise(program, folder):
    subprocess.run([program, folder], check=True, stdout=subprocess.DEVNULL)


def main():
    program, template, other_template, folder = sys.argv[1:5]
    write_class(template, other_template, folder)
    summarise(program, folder)


if __name__ == "__main__":
    main()
