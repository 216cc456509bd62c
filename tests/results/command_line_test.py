#!/usr/bin/python3
"""ege-results on the command line, run as a teacher runs it.

    command_line_test.py EGE_RESULTS CLASS_FOLDER

The table it writes is read back with Python's csv module as a spreadsheet reads it (UTF-8 with a
byte-order mark, ";"), the page with html5lib, an HTML parser that follows the HTML standard and
stops at any parse error.
"""
import csv
import os
import re
import shutil
import socket
import stat
import subprocess
import sys
import tempfile
import unittest
import xml.etree.ElementTree as ElementTree

import html5lib

PROGRAM = None
CLASS = None
TABLE = "Итоги класса.csv"
PAGE = "Итоги класса.html"
HTML = "{http://www.w3.org/1999/xhtml}"
NOBODY = 65534


def run(*arguments, as_nobody=False):
    command = [PROGRAM, *arguments]
    if as_nobody and os.geteuid() == 0:
        command = ["setpriv", f"--reuid={NOBODY}", f"--regid={NOBODY}", "--clear-groups",
                   *command]
    return subprocess.run(command, capture_output=True, text=True, timeout=60)


def text_of(element):
    return "".join(element.itertext())


class Folder(unittest.TestCase):
    def setUp(self):
        self.folder = tempfile.mkdtemp(prefix="ege-results-test-")
        os.chmod(self.folder, 0o755)

    def tearDown(self):
        os.chmod(self.folder, 0o755)
        shutil.rmtree(self.folder)

    def class_folder(self):
        folder = os.path.join(self.folder, "10Б")
        shutil.copytree(CLASS, folder)
        return folder

    def expect_failure(self, result, line):
        self.assertEqual(result.returncode, 2)
        self.assertEqual(result.stdout, "")
        self.assertEqual(result.stderr, f"ege-results: {line}\n")


class Arguments(Folder):
    def test_help_says_how_to_use_it(self):
        for option in ("--help", "-h"):
            result = run(option)
            self.assertEqual(result.returncode, 0)
            self.assertTrue(result.stdout.startswith("Использование: ege-results ПАПКА\n"))
            self.assertEqual(result.stderr, "")

    def test_a_bad_argument_is_one_line_and_status_2(self):
        usage = "укажите одну папку с отчётами: ege-results ПАПКА (см. ege-results --help)"
        self.expect_failure(run(), usage)
        self.expect_failure(run(self.folder, self.folder), usage)
        self.expect_failure(run("--output", self.folder),
                            "неизвестный параметр «--output» (см. ege-results --help)")

    def test_a_folder_named_like_an_option_follows_two_hyphens(self):
        folder = os.path.join(self.folder, "-10Б")
        os.mkdir(folder)
        result = run("--", folder)
        self.assertEqual(result.returncode, 0, result.stderr)
        self.assertEqual(sorted(os.listdir(folder)), [TABLE, PAGE])

    def test_a_folder_that_is_not_there_or_not_a_folder(self):
        missing = os.path.join(self.folder, "нет")
        self.expect_failure(run(missing), f"Папка «{missing}» не найдена.")
        file = os.path.join(self.folder, "отчёт.doc")
        open(file, "w").close()
        self.expect_failure(run(file), f"«{file}» — не папка.")

    def test_a_folder_that_cannot_be_written_or_read(self):
        folder = self.class_folder()
        before = sorted(os.listdir(folder))
        if os.geteuid() != 0:
            os.chmod(folder, 0o555)
        self.expect_failure(run(folder, as_nobody=True),
                            f"Не удалось записать «{folder}/{TABLE}»: нет доступа.")
        self.assertEqual(sorted(os.listdir(folder)), before)
        os.chmod(folder, 0o300 if os.geteuid() != 0 else 0o700)
        self.expect_failure(run(folder, as_nobody=True),
                            f"Папку «{folder}» не удалось прочитать: нет доступа.")


class ClassSummary(Folder):
    """The class of real reports, summarised once for all the checks."""

    def setUp(self):
        super().setUp()
        self.class_path = self.class_folder()
        with open(os.path.join(self.class_path, TABLE), "w") as old:
            old.write("a summary of an earlier run")
        self.result = run(self.class_path)

    def test_prints_the_paths_of_both_files_it_wrote(self):
        self.assertEqual(self.result.returncode, 0, self.result.stderr)
        self.assertEqual(self.result.stderr, "")
        table = os.path.join(self.class_path, TABLE)
        page = os.path.join(self.class_path, PAGE)
        self.assertEqual(self.result.stdout, f"{table}\n{page}\n")
        names = sorted(os.listdir(self.class_path))
        self.assertEqual(names, sorted(os.listdir(CLASS) + [TABLE, PAGE]),
                         "the earlier summary replaced, no other file left")

    def read_table(self):
        with open(os.path.join(self.class_path, TABLE), "rb") as table:
            data = table.read()
        self.assertTrue(data.startswith(b"\xef\xbb\xbf"), "a byte-order mark")
        self.assertIn(b"\r\n", data)
        with open(os.path.join(self.class_path, TABLE), encoding="utf-8-sig", newline="") as table:
            return list(csv.reader(table, delimiter=";"))

    def test_the_table_reads_back_as_a_spreadsheet_reads_it(self):
        rows = self.read_table()
        header = rows[0]
        self.assertEqual(header[:7], ["№", "Файл", "Ученик", "Класс", "Тест", "Процент",
                                      "Верных ответов"])
        self.assertEqual(header[7:32], [f"Вопрос {k}" for k in range(1, 26)])
        self.assertEqual(header[32], "Отчёт изменён")
        self.assertTrue(all(len(row) == 33 for row in rows))
        self.assertEqual([row[4] for row in rows[1:]], ["1"] * 6 + ["2"] * 2 + ["4"],
                         "test by test, as on the page")
        self.assertEqual([row[0] for row in rows[1:7]], ["1", "2", "3", "4", "5", "6"])
        self.assertEqual([row[5] for row in rows[1:7]], ["100", "76", "64", "60", "28", "0"],
                         "by result, as on the page")
        by_file = {row[1]: row[1:] for row in rows[1:]}
        self.assertEqual(sorted(by_file), sorted(os.listdir(CLASS)))
        elkina = by_file["Ёлкина Анна 10Б.doc"]
        self.assertEqual(elkina[1:6], ["Ёлкина Анна Сергеевна", "10Б", "1", "76", "19"])
        self.assertEqual("".join(elkina[6:31]), "4213234134241232122423412")
        sidorov = by_file["Сидоров Олег 10Б"]
        self.assertEqual(sidorov[4:6], ["28", "7"])
        self.assertEqual(sidorov[18:31], [""] * 13, "the unanswered questions are empty")
        petrov = by_file["Петров Илья 10Б.doc"]
        self.assertEqual(petrov[4:6], ["64", "18"])
        self.assertEqual(petrov[14], "5", "a text that is no option, as written")
        self.assertEqual(petrov[31], "в первой строке 64\u00a0%, а по ответам в таблице 72\u00a0%; "
                                     "изменён правильный вариант в вопросе 12")
        self.assertEqual(by_file["Результат.doc"][1:6], ["", "", "1", "0", "0"])
        smirnov = by_file["Смирнов Антон 10Б, тест 4.doc"]
        self.assertEqual(smirnov[3:6], ["4", "72", "18"], "a report of test 4, by its key")

    def read_page(self):
        with open(os.path.join(self.class_path, PAGE), "rb") as page:
            parser = html5lib.HTMLParser(strict=True, namespaceHTMLElements=True)
            return parser.parse(page.read())

    def test_the_page_is_well_formed_and_self_contained(self):
        page = self.read_page()
        self.assertEqual(page.get("lang"), "ru")
        ids = {element.get("id") for element in page.iter() if element.get("id")}
        for element in page.iter():
            self.assertNotEqual(element.tag, HTML + "script")
            self.assertNotEqual(element.tag, HTML + "link")
            # Links only within the page, pictures only in it.
            href = element.get("href")
            if href is not None:
                self.assertTrue(href.startswith("#") and href[1:] in ids, href)
            src = element.get("src")
            self.assertTrue(src is None or src.startswith("data:"), ElementTree.tostring(element))
        styles = [text_of(style) for style in page.iter(HTML + "style")]
        self.assertTrue(any("@page { size: A4" in style for style in styles))
        self.assertFalse(any("url(" in style or "@import" in style for style in styles))

    def test_the_page_lists_the_students_by_result(self):
        page = self.read_page()
        table = next(t for t in page.iter(HTML + "table") if t.get("class") == "students")
        rows = [[text_of(cell) for cell in row] for row in table.find(HTML + "tbody")]
        self.assertEqual([row[3].split("%")[0] for row in rows],
                         ["100\u00a0", "76\u00a0", "64\u00a0", "60\u00a0", "28\u00a0", "0\u00a0"])
        self.assertTrue(rows[2][1].startswith("Петров Илья Ильич отчёт изменён"))

    def test_the_page_has_a_section_for_each_test_taken_and_a_table_of_the_topics(self):
        page = self.read_page()
        headings = [text_of(h) for h in page.iter(HTML + "h2")]
        self.assertEqual(headings[:3], ["Тест 1", "Тест 2", "Тест 4"])
        students = [t for t in page.iter(HTML + "table") if t.get("class") == "students"]
        self.assertEqual([len(t.find(HTML + "tbody")) for t in students], [6, 2, 1])
        topics = next(t for t in page.iter(HTML + "table") if t.get("class") == "topics")
        head = [text_of(cell) for cell in topics.find(HTML + "thead").iter(HTML + "th")]
        self.assertEqual(head, ["№", "Тема", "Тест 1", "Тест 2", "Тест 4", "Всего"])
        rows = [[text_of(cell) for cell in row] for row in topics.find(HTML + "tbody")]
        self.assertEqual([row[0] for row in rows], [str(k) for k in range(1, 26)])
        self.assertEqual(rows[0][1], "Равноускоренное движение и графики движения")

    def test_the_page_shows_the_questions_most_missed_first(self):
        page = self.read_page()
        chart = next(t for t in page.iter(HTML + "table") if t.get("class") == "facility")
        bars = [int(re.fullmatch(r"width: (\d+)%", bar.get("style")).group(1))
                for bar in chart.iter(HTML + "span") if "fill" in bar.get("class", "")]
        self.assertEqual(len(bars), 25)
        self.assertEqual(bars, sorted(bars), "the most missed at the top")
        questions = [section for section in page.iter(HTML + "section")
                     if section.get("class") == "question" and section.get("id").startswith("t1-")]
        self.assertEqual(len(questions), 25)
        self.assertEqual(sorted(section.get("id") for section in questions),
                         sorted(f"t1-q{k}" for k in range(1, 26)))
        for section in questions:
            pictures = list(section.iter(HTML + "img"))
            self.assertTrue(pictures, section.get("id"))
            for picture in pictures:
                self.assertTrue(picture.get("src").startswith("data:image/png;base64,"))
                self.assertTrue(picture.get("alt"), section.get("id"))
        graphs = list(next(s for s in questions if s.get("id") == "t1-q9").iter(HTML + "img"))
        self.assertTrue(graphs[0].get("alt").startswith("9. Какой из графиков"), graphs[0].get("alt"))
        self.assertEqual(len(graphs), 2, "the question's picture and its graphs")
        first = text_of(questions[0].find(HTML + "h4"))
        self.assertTrue(first.startswith("Вопрос 16 — верно ответили 1 из 6"), first)
        rows = questions[0].find(HTML + "table").find(HTML + "tbody")
        mistakes = [text_of(row[2]) for row in rows]
        self.assertEqual(mistakes[0], "", "no mistake beside the right option")
        self.assertTrue(mistakes[1].startswith("В формуле силы Ампера длина проводника стоит"),
                        mistakes[1])


def snapshot(folder):
    """Every entry below FOLDER: its type and mode, a file's bytes, a link's target."""
    entries = {}
    for root, folders, files in os.walk(folder):
        for name in folders + files:
            path = os.path.join(root, name)
            info = os.lstat(path)
            content = None
            if os.path.islink(path):
                content = os.readlink(path)
            elif os.path.isfile(path):
                with open(path, "rb") as file:
                    content = file.read()
            entries[os.path.relpath(path, folder)] = (info.st_mode, content)
    return entries


class HostileFolder(Folder):
    """A class folder that students can write to, with what a student could put there."""

    def setUp(self):
        super().setUp()
        self.outside = os.path.join(self.folder, "учитель")
        os.mkdir(self.outside)
        with open(os.path.join(self.outside, ".bashrc"), "w") as settings:
            settings.write("the teacher's settings\n")
        with open(os.path.join(CLASS, "Иванов Пётр 10Б.doc"), "rb") as report:
            elsewhere = report.read().replace("Иванов".encode("cp1251"), "Чужаков".encode("cp1251"))
        with open(os.path.join(self.outside, "чужой отчёт.doc"), "wb") as report:
            report.write(elsewhere)
        self.class_path = self.class_folder()

    def plant(self, name, target):
        os.symlink(target, os.path.join(self.class_path, name))

    def run_and_check_outside(self):
        before = snapshot(self.outside)
        result = run(self.class_path)
        self.assertEqual(snapshot(self.outside), before, "nothing outside changed or created")
        return result

    def test_links_at_the_summarys_names_are_replaced_not_followed(self):
        for table, page in ((os.path.join(self.outside, ".bashrc"),
                             os.path.join(self.outside, "x.desktop")),
                            (self.outside, "../учитель/.bashrc")):
            with self.subTest(table=table, page=page):
                for name in (TABLE, PAGE):
                    path = os.path.join(self.class_path, name)
                    if os.path.lexists(path):
                        os.remove(path)
                self.plant(TABLE, table)
                self.plant(PAGE, page)
                result = self.run_and_check_outside()
                self.assertEqual(result.returncode, 0, result.stderr)
                for name in (TABLE, PAGE):
                    path = os.path.join(self.class_path, name)
                    self.assertFalse(os.path.islink(path), name)
                    self.assertTrue(os.path.isfile(path), name)

    def test_a_folder_at_the_pages_name_leaves_both_earlier_files(self):
        with open(os.path.join(self.class_path, TABLE), "w") as old:
            old.write("a summary of an earlier run")
        os.mkdir(os.path.join(self.class_path, PAGE))
        before = snapshot(self.class_path)
        result = self.run_and_check_outside()
        self.expect_failure(result, f"Не удалось записать «{self.class_path}/{PAGE}»: нет доступа.")
        self.assertEqual(snapshot(self.class_path), before)

    def test_every_entry_that_is_no_report_is_listed_with_its_reason_and_never_opened(self):
        self.plant("ссылка.doc", os.path.join(self.outside, "чужой отчёт.doc"))
        self.plant("на папку.doc", self.outside)
        self.plant("в никуда.doc", os.path.join(self.outside, "нет.doc"))
        self.plant("по кругу.doc", "по кругу.doc")
        os.mkfifo(os.path.join(self.class_path, "канал.doc"))
        listener = socket.socket(socket.AF_UNIX)
        listener.bind(os.path.join(self.class_path, "сокет.doc"))
        listener.close()
        expected = {
            "ссылка.doc": "ссылка на файл: ссылки не открываются, положите в папку сам отчёт",
            "на папку.doc": "ссылка на папку: ссылки не открываются",
            "в никуда.doc": "ссылка на то, чего нет",
            "по кругу.doc": "ссылка, которая ведёт по кругу",
            "канал.doc": "именованный канал, а не файл",
            "сокет.doc": "сокет, а не файл",
        }
        if os.geteuid() == 0:
            try:
                os.mknod(os.path.join(self.class_path, "устройство.doc"), 0o666 | stat.S_IFCHR,
                         os.makedev(1, 3))
                expected["устройство.doc"] = "устройство, а не файл"
            except PermissionError:
                pass
        result = self.run_and_check_outside()
        self.assertEqual(result.returncode, 0, result.stderr)
        self.assertEqual({name: reason for name, reason in self.other_files()
                          if name in expected}, expected)
        with open(os.path.join(self.class_path, TABLE), encoding="utf-8-sig") as table:
            self.assertNotIn("Чужаков", table.read(), "the linked report is not read")

    def other_files(self):
        with open(os.path.join(self.class_path, PAGE), "rb") as page:
            document = html5lib.HTMLParser(strict=True, namespaceHTMLElements=True).parse(page)
        table = next(t for t in document.iter(HTML + "table") if t.get("class") == "others")
        return [tuple(text_of(cell) for cell in row) for row in table.find(HTML + "tbody")]

    def test_controls_in_names_are_shown_never_applied(self):
        names = {
            "evil\u202egnp.doc".encode(): "evil‹U+202E›gnp.doc",
            "изолят\u2066ор.doc".encode(): "изолят‹U+2066›ор.doc",
            b"bad \xff\xfe.doc": "bad ‹0xFF›‹0xFE›.doc",
            b"line\nbreak.doc": "line‹U+000A›break.doc",
            b"\xe2\x80\x8fmark.doc": "‹U+200F›mark.doc",
        }
        for name in names:
            with open(os.path.join(os.fsencode(self.class_path), name), "wb") as file:
                file.write(b"not a report")
        result = self.run_and_check_outside()
        self.assertEqual(result.returncode, 0, result.stderr)
        shown = {name for name, _ in self.other_files()}
        self.assertTrue(set(names.values()) <= shown, shown)
        with open(os.path.join(self.class_path, PAGE), encoding="utf-8") as page:
            text = page.read()
        for control in ("\u202e", "\u2066", "\u200f", "\ufffd"):
            self.assertNotIn(control, text)

    def test_a_folder_name_in_the_error_is_one_line(self):
        missing = os.path.join(self.folder, "нет\nтакой\u202e")
        result = run(missing)
        self.expect_failure(result, f"Папка «{self.folder}/нет‹U+000A›такой‹U+202E›» не найдена.")


if __name__ == "__main__":
    PROGRAM, CLASS = sys.argv[1], sys.argv[2]
    unittest.main(argv=sys.argv[:1], verbosity=2)
