#!/usr/bin/env python3
"""The report ege-physics writes, by its layout, for the end-to-end runs to compare with.

  expected_report.py BANK_DIR report TEST SURNAME FIRST PATRONYMIC CLASS [CHOSEN...]
      writes to standard output the report of test TEST (Windows-1251, CR LF): the student's
      line with the percentage of the CHOSEN options (from question 1 on; "-" or none for a
      question left unanswered) that the test's key holds, " Тест TEST", and the rows.
  expected_report.py BANK_DIR key TEST
      prints the test's key, the correct options from question 1 on, separated by spaces.

The key is read from BANK_DIR/testTEST.txt, the bank's source ("Ответ: N" of each question).
"""
import re
import sys

RULE = "-" * 42


def key_of(bank, test):
    with open(f"{bank}/test{test}.txt", encoding="utf-8") as source:
        return [int(m) for m in re.findall(r"^Ответ:\s*(\d)", source.read(), re.MULTILINE)]


def as_text(field):
    # A line break or another control character inside a field is written as a space.
    return "".join(" " if ord(c) < 0x20 or ord(c) == 0x7F else c for c in field)


def report(bank, test, surname, first, patronymic, school_class, chosen):
    key = key_of(bank, test)
    chosen = [("" if c == "-" else c) for c in chosen] + [""] * (len(key) - len(chosen))
    right = sum(1 for c, k in zip(chosen, key) if c == str(k))
    percentage = int(right * 100 / len(key) + 0.5)
    lines = [f"{as_text(surname)} {as_text(first)} {as_text(patronymic)} учащийся "
             f"{as_text(school_class)} класса выполнил {percentage}% работы.",
             " Подробные результаты тестирования:", f" Тест {test}", RULE,
             "| Выбранный вариант | Правильный вариант |"]
    lines += [f"|         {as_text(c)}         |          {k}         |"
              for c, k in zip(chosen, key)]
    lines.append(RULE)
    return "".join(line + "\r\n" for line in lines).encode("cp1251", errors="replace")


def main(argv):
    bank, command, test = argv[1], argv[2], argv[3]
    if command == "key":
        print(" ".join(str(k) for k in key_of(bank, test)))
    else:
        sys.stdout.buffer.write(report(bank, test, *argv[4:8], argv[8:]))


if __name__ == "__main__":
    main(sys.argv)
