#!/usr/bin/python3
"""The class results and a report in Debian's LibreOffice, headless, as a teacher opens them.

    libreoffice_test.py EGE_RESULTS TEMPLATE_REPORT OTHER_TEST_REPORT

Calc converts the table as a double-click opens it (the text import dialog's defaults: UTF-8 from
the byte-order mark, comma, semicolon and tab ticked, formulas not evaluated, a Russian locale),
and with each separator alone; every cell is read back with openpyxl. Writer opens a report as
the README says, with its encoding chosen.
"""
import csv
import os
import shutil
import subprocess
import sys
import tempfile
import unittest

import openpyxl

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import make_class  # noqa: E402

PROGRAM = None
TEMPLATE = None
OTHER_TEMPLATE = None
TABLE = "Итоги класса.csv"
COMMA, SEMICOLON, TAB = "44", "59", "9"


def calc_filter(separators):
    # Separators, quote, UTF-8, from line 1, no column types, Russian, quoted fields not forced to
    # text, no special numbers, (three export options), formulas not evaluated.
    return f"CSV:{separators},34,76,1,,1049,false,false,false,false,false,,false"


class LibreOffice(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.work = tempfile.mkdtemp(prefix="ege-results-libreoffice-")
        cls.profile = "file://" + os.path.join(cls.work, "profile")
        cls.folder = os.path.join(cls.work, "10А")
        make_class.write_class(TEMPLATE, OTHER_TEMPLATE, cls.folder)
        make_class.summarise(PROGRAM, cls.folder)
        with open(os.path.join(cls.folder, TABLE), encoding="utf-8-sig", newline="") as table:
            cls.written = list(csv.reader(table, delimiter=";"))

    @classmethod
    def tearDownClass(cls):
        shutil.rmtree(cls.work)

    def convert(self, source, infilter, target):
        out = tempfile.mkdtemp(dir=self.work)
        subprocess.run(["soffice", f"-env:UserInstallation={self.profile}", "--headless",
                        f"--infilter={infilter}", "--convert-to", target, "--outdir", out,
                        source], check=True, capture_output=True, timeout=300)
        (converted,) = os.listdir(out)
        return os.path.join(out, converted)

    def cells(self, separators):
        book = openpyxl.load_workbook(
            self.convert(os.path.join(self.folder, TABLE), calc_filter(separators), "xlsx"))
        rows = []
        for row in book.active.iter_rows():
            for cell in row:
                self.assertNotEqual(cell.data_type, "f", f"{cell.coordinate}: {cell.value}")
            rows.append(["" if cell.value is None else str(cell.value) for cell in row])
        width = max(len(row) for row in rows)
        return [row + [""] * (width - len(row)) for row in rows]

    def test_a_double_click_shows_every_cell_as_written(self):
        rows = self.cells("/".join((COMMA, SEMICOLON, TAB)))
        self.assertEqual(rows, self.written)
        self.assertTrue(all(len(row) == 33 for row in self.written))
        others = len(make_class.OTHER_STUDENTS)
        self.assertEqual([(row[4], row[0]) for row in rows[1:]],
                         [("1", str(n)) for n in range(1, 31)] +
                         [("2", str(n)) for n in range(1, others + 1)], "test by test, by result")
        by_name = {(row[2], row[4]): row for row in rows[1:]}
        self.assertEqual(by_name["Кузнецов, Иван Андреевич", "1"][1:4],
                         ["Кузнецов, Иван 10А.doc", "Кузнецов, Иван Андреевич", "10А"])
        self.assertEqual(by_name["Кузнецов, Иван Андреевич", "2"][1],
                         "Кузнецов, Иван 10А, тест 2.doc")
        self.assertIn(("Д\"Артаньян Шарль Бертранович", "1"), by_name)
        self.assertEqual(by_name["'=СУММ(1;2)", "1"][1], "=СУММ(1;2).doc", "the file's real name")
        edited = by_name["Петров Илья Ильич", "1"]
        self.assertEqual(edited[5:7], ["56", "15"])
        self.assertEqual(edited[26], "четыре" * 12, "an answer typed over, whole")
        self.assertEqual(edited[-1], "в первой строке 56\u00a0%, а по ответам в таблице 60\u00a0%; "
                                     "изменён правильный вариант в вопросах 1–5, 7, 9–12, 14, 15")

    def test_the_semicolon_with_or_without_the_others_gives_the_same_cells(self):
        for separators in (SEMICOLON, f"{SEMICOLON}/{COMMA}", f"{SEMICOLON}/{TAB}"):
            with self.subTest(separators=separators):
                self.assertEqual(self.cells(separators), self.written)

    def test_writer_reads_a_report_in_windows_1251_chosen_on_opening(self):
        report = os.path.join(self.folder, "Петров Илья 10А.doc")
        text = self.convert(report, "Text (encoded):MS_1251,CRLF,,ru-RU",
                            "txt:Text (encoded):UTF8,CRLF,,")
        with open(report, "rb") as original, open(text, "rb") as shown:
            self.assertEqual(shown.read().decode("utf-8-sig").splitlines(),
                             original.read().decode("cp1251").splitlines())


if __name__ == "__main__":
    PROGRAM, TEMPLATE, OTHER_TEMPLATE = sys.argv[1:4]
    unittest.main(argv=sys.argv[:1], verbosity=2)
