#!/usr/bin/python3
"""The class results' item analysis worked out again, from the reports alone.

    item_analysis_test.py EGE_RESULTS TEMPLATE_REPORT OTHER_TEST_REPORT

A class of 30 (make_class.py), one question of test 1 keyed wrong, and a few reports of test 2,
summarised by ege-results; this test reads the reports itself and computes each test's questions'
figures with exact fractions: the facility, the discrimination index (the correlation of the
question's score with the rest of the test's), the upper and lower thirds (ties at a third's
edge sharing its places) and the flags; the page must show the same in each test's section.
"""
import math
import os
import re
import shutil
import sys
import tempfile
import unittest
from fractions import Fraction

import html5lib

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import make_class  # noqa: E402

PROGRAM = None
TEMPLATE = None
OTHER_TEMPLATE = None
HTML = "{http://www.w3.org/1999/xhtml}"
QUESTIONS = 25
NBSP = "\u00a0"
ROW = re.compile(r"^\|         (.*)         \|          (.*)         \|$")
LINE_ONE = re.compile(r"^.* учащийся .* класса выполнил \d+% работы\.$")


def read_reports(folder):
    """The Chosen texts of every file of the folder in the report's form, by test."""
    reports = {}
    for name in sorted(os.listdir(folder)):
        with open(os.path.join(folder, name), "rb") as file:
            data = file.read()
        lines = data.decode("cp1251", errors="replace").split("\r\n")
        if len(lines) != 32 or not LINE_ONE.match(lines[0]):
            continue
        reports.setdefault(test_of(lines), []).append(
            [ROW.match(line).group(1) for line in lines[5:5 + QUESTIONS]])
    return reports


def test_of(lines):
    return int(re.fullmatch(r" Тест (\d)", lines[2]).group(1))


def key_of(template):
    """The test of a report and its key, the report's Correct column."""
    with open(template, "rb") as file:
        lines = file.read().decode("cp1251").split("\r\n")
    return test_of(lines), [ROW.match(line).group(2) for line in lines[5:5 + QUESTIONS]]


def third(totals, strongest_first):
    """Each report's share of a place in the third at one end: ties at its edge share equally."""
    order = sorted(range(len(totals)), key=lambda s: totals[s], reverse=strongest_first)
    places = Fraction(len(totals), 3)
    weights = [Fraction(0)] * len(totals)
    taken = Fraction(0)
    for score in sorted(set(totals), reverse=strongest_first):
        if taken >= places:
            break
        group = [s for s in order if totals[s] == score]
        weight = min(Fraction(1), (places - taken) / len(group))
        for s in group:
            weights[s] = weight
        taken += weight * len(group)
    return weights


def correlation(xs, ys):
    n = len(xs)
    sxy = n * sum(x * y for x, y in zip(xs, ys)) - sum(xs) * sum(ys)
    sxx = n * sum(x * x for x in xs) - sum(xs) ** 2
    syy = n * sum(y * y for y in ys) - sum(ys) ** 2
    return None if sxx == 0 or syy == 0 else sxy / math.sqrt(sxx * syy)


def index_text(value):
    if value is None:
        return "—"
    text = f"{abs(value):.2f}".replace(".", ",")
    return ("−" if value < -0.005 else "") + text


def percent(share):
    """A whole percentage, halves rounded up."""
    return f"{math.floor(share * 100 + Fraction(1, 2))}{NBSP}%"


def expected_analysis(reports, key):
    totals = [sum(c == k for c, k in zip(chosen, key)) for chosen in reports]
    upper, lower = third(totals, True), third(totals, False)
    analysis = {}
    for q in range(QUESTIONS):
        scores = [1 if chosen[q] == key[q] else 0 for chosen in reports]
        right = sum(scores)
        facility = Fraction(right, len(reports))
        r = correlation(scores, [t - s for t, s in zip(totals, scores)])
        flags = []
        if facility <= Fraction(5, 100):
            flags.append(f"очень трудный: верно ответили не больше 5{NBSP}%")
        if facility >= Fraction(95, 100):
            flags.append(f"очень лёгкий: верно ответили не меньше 95{NBSP}%")
        if r is not None and 0 <= r < 0.30:
            flags.append("индекс различения ниже 0,30 — стоит проверить")
        if r is not None and r < 0:
            flags.append("индекс различения отрицательный — вероятно, ошибка в ключе или в вопросе")
        for option in "1234":
            if option == key[q]:
                continue
            up = sum(w for w, c in zip(upper, reports) if c[q] == option) / sum(upper)
            low = sum(w for w, c in zip(lower, reports) if c[q] == option) / sum(lower)
            if up > low:
                flags.append(f"вариант {option} сильная треть выбирала чаще слабой "
                             f"({percent(up)} и {percent(low)}) — проверьте ключ")
        analysis[q + 1] = {
            "heading": f"Вопрос {q + 1} — верно ответили {right} из {len(reports)} "
                       f"({percent(facility)}), индекс различения {index_text(r)}",
            "flags": flags,
            "right": right,
        }
    return analysis


def text_of(element):
    return re.sub(r"[ \t\r\n]+", " ", "".join(element.itertext())).strip(" ")


def by_class(page, tag, name):
    return [e for e in page.iter(HTML + tag) if name in (e.get("class") or "").split()]


class ItemAnalysis(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.work = tempfile.mkdtemp(prefix="ege-results-items-")
        cls.folder = os.path.join(cls.work, "10А")
        make_class.write_class(TEMPLATE, OTHER_TEMPLATE, cls.folder)
        make_class.summarise(PROGRAM, cls.folder)
        with open(os.path.join(cls.folder, "Итоги класса.html"), "rb") as page:
            cls.page = html5lib.HTMLParser(strict=True, namespaceHTMLElements=True).parse(page)
        cls.reports = read_reports(cls.folder)
        cls.expected = {}
        for template in (TEMPLATE, OTHER_TEMPLATE):
            test, key = key_of(template)
            cls.expected[test] = expected_analysis(cls.reports[test], key)

    @classmethod
    def tearDownClass(cls):
        shutil.rmtree(cls.work)

    def test_every_question_shows_the_figures_and_flags_worked_out_again(self):
        self.assertEqual({test: len(reports) for test, reports in self.reports.items()},
                         {1: len(make_class.STUDENTS), 2: len(make_class.OTHER_STUDENTS)})
        blocks = by_class(self.page, "section", "question")
        self.assertEqual(sorted(b.get("id") for b in blocks),
                         sorted(f"t{test}-q{k}" for test in self.expected
                                for k in range(1, QUESTIONS + 1)))
        for block in blocks:
            test, question = map(int, re.fullmatch(r"t(\d)-q(\d+)", block.get("id")).groups())
            with self.subTest(test=test, question=question):
                expected = self.expected[test][question]
                self.assertEqual(text_of(block.find(HTML + "h4")), expected["heading"])
                flags = block.find(HTML + "ul")
                shown = [] if flags is None else [text_of(li) for li in flags]
                self.assertEqual(shown, expected["flags"])

    def test_the_miskeyed_question_is_flagged(self):
        flags = self.expected[1][make_class.MISKEYED]["flags"]
        self.assertIn("индекс различения отрицательный — вероятно, ошибка в ключе или в вопросе",
                      flags)
        self.assertTrue(any(f.startswith(f"вариант {make_class.STRONG_OPTION} сильная треть")
                            and f.endswith("проверьте ключ") for f in flags), flags)

    def test_each_tests_chart_lists_the_most_missed_first_with_the_same_figures(self):
        charts = by_class(self.page, "table", "facility")
        self.assertEqual([chart.get("aria-labelledby") for chart in charts], ["t1-chart", "t2-chart"])
        for test, chart in zip((1, 2), charts):
            expected = self.expected[test]
            rows = [[text_of(cell) for cell in row] for row in chart.find(HTML + "tbody")]
            order = sorted(expected, key=lambda q: (expected[q]["right"], q))
            self.assertEqual([row[0] for row in rows], [f"Вопрос {q}" for q in order])
            for row, question in zip(rows, order):
                heading = expected[question]["heading"]
                self.assertIn(f"({row[1]})", heading)
                self.assertTrue(heading.endswith(f"индекс различения {row[2]}"), heading)

    def test_a_note_is_no_report_and_a_report_saved_again_says_what_changed(self):
        (others,) = by_class(self.page, "table", "others")
        reasons = {text_of(row[0]): text_of(row[1]) for row in others.find(HTML + "tbody")}
        self.assertEqual(reasons["Заметки.txt"], "не отчёт программы: в тексте нет строк отчёта")
        self.assertTrue(reasons["Белов Артём 10А (из блокнота).doc"].startswith(
            "строка 1: конец строки LF без CR"))


if __name__ == "__main__":
    PROGRAM, TEMPLATE, OTHER_TEMPLATE = sys.argv[1:4]
    unittest.main(argv=sys.argv[:1], verbosity=2)
