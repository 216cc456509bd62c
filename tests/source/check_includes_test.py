#!/usr/bin/env python3
"""The include check on a small tree of its own: what a row allows passes, anything else fails."""
import os
import sys
import tempfile
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import check_includes  # noqa: E402

README = """# A project

## Layers

| folder | namespace | may include | what it holds |
|---|---|---|---|
| `app/` | `app` | `core/` `core/gui/` | start-up |
| `core/` | `core` | | the logic |
| `core/gui/` | `core::gui` | `core/` | the windows |

Tools:

| folder | may include |
|---|---|
| `other/` | `app/` |
| `tools/bank/` | `core/` |

## Elsewhere: a table of another section is no layer table

| folder | may include |
|---|---|
| `core/` | `app/` |
"""


class IncludeCheckTest(unittest.TestCase):
    def check(self, files):
        with tempfile.TemporaryDirectory() as root:
            with open(os.path.join(root, "README.md"), "w", encoding="utf-8") as readme:
                readme.write(README)
            for path, text in files.items():
                os.makedirs(os.path.join(root, os.path.dirname(path)), exist_ok=True)
                with open(os.path.join(root, path), "w", encoding="utf-8") as source:
                    source.write(text)
            return check_includes.check(root)

    def test_allowed_edges_pass(self):
        self.assertEqual(self.check({
            "app/main.cpp": '#include "core/gui/window.h"\n#include "core/logic.h"\n#include <vector>\n',
            "core/gui/window.h": '#include "core/logic.h"\n#include "core/gui/other.h"\n',
            "core/logic.h": '#include "generated/table.h"\n',
        }), [])

    def test_an_edge_outside_the_row_names_file_and_line(self):
        self.assertEqual(self.check({
            "core/logic.cpp": '#include "core/logic.h"\n\n  #  include "core/gui/window.h"\n',
        }), ["core/logic.cpp:3: core/ may not include core/gui/window.h "
             "(core/gui/ is not in its row)"])

    def test_a_relative_include_is_taken_from_the_including_file(self):
        self.assertEqual(self.check({"core/logic.cpp": '#include "../core/gui/window.h"\n'}),
                         ["core/logic.cpp:1: core/ may not include ../core/gui/window.h "
                          "(core/gui/ is not in its row)"])

    def test_a_subfolder_has_only_its_own_row(self):
        faults = self.check({"core/gui/window.cpp": '#include "app/main.h"\n'})
        self.assertEqual(len(faults), 1)
        self.assertIn("core/gui/window.cpp:1", faults[0])

    def test_a_file_belongs_to_the_longest_row_that_holds_it(self):
        self.assertEqual(self.check({
            "app/extra/x.cpp": '#include "core/logic.h"\n',
            "tools/bank/render.cpp": '#include "core/logic.h"\n',
        }), [])
        self.assertEqual(self.check({"other/deep/y.cpp": '#include "core/logic.h"\n'}),
                         ["other/deep/y.cpp:1: other/ may not include core/logic.h "
                          "(core/ is not in its row)"])

    def test_a_folder_without_a_row_fails(self):
        self.assertEqual(self.check({"tools/run.cpp": ""}),
                         ["tools/run.cpp: its folder has no row in the README's layer tables"])

if __name__ == "__main__":
    unittest.main()
