#!/usr/bin/env python3
"""Checks that every folder includes only what the README's layer tables allow it.

    check_includes.py SOURCE_ROOT

Each row of the tables under the README's "Layers" heading names a folder and, in its
"may include" column, the folders whose headers it may include besides its own. A file belongs to
the row of the longest folder that holds it; so does an included path. An include of a project
folder that its row does not allow fails the check, with the file and line.
"""
import os
import posixpath
import re
import sys

SOURCE_SUFFIXES = (".cpp", ".h", ".h.in")
INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"')
FOLDER = re.compile(r"`([^`]+/)`")


def cells(line):
    return [cell.strip() for cell in line.strip().strip("|").split("|")]


def read_layers(readme_path):
    """The allowed includes of each folder: {"ui/": {"platform/", ...}}."""
    layers = {}
    in_section = False
    column = None
    with open(readme_path, encoding="utf-8") as readme:
        for line in readme:
            if line.startswith("#"):
                in_section = line.strip() == "## Layers"
                column = None
                continue
            if not in_section or not line.startswith("|"):
                continue
            row = cells(line)
            if "may include" in row:
                column = row.index("may include")
                continue
            if column is None or set(line.strip()) <= set("|-: "):
                continue
            folders = FOLDER.findall(row[0])
            if len(folders) != 1:
                continue
            layers[folders[0]] = set(FOLDER.findall(row[column]))
    return layers


def layer_of(path, layers):
    """The longest folder of the tables that holds `path`; None when no row does."""
    candidates = [folder for folder in layers if path.startswith(folder)]
    return max(candidates, key=len) if candidates else None


def source_files(root, layers):
    tops = {folder.split("/")[0] for folder in layers}
    for top in sorted(tops):
        for folder, subfolders, files in os.walk(os.path.join(root, top)):
            subfolders.sort()
            for name in sorted(files):
                if name.endswith(SOURCE_SUFFIXES):
                    yield os.path.relpath(os.path.join(folder, name), root).replace(os.sep, "/")


def resolved(path, include):
    """An include as a path from the source root: "../x/y.h" is taken from the including file."""
    if include.startswith("./") or include.startswith("../"):
        return posixpath.normpath(posixpath.join(posixpath.dirname(path), include))
    return include


def check(root):
    layers = read_layers(os.path.join(root, "README.md"))
    if not layers:
        return ["README.md: no layer table with a \"may include\" column under \"## Layers\""]
    tops = {folder.split("/")[0] for folder in layers}
    faults = []
    for path in source_files(root, layers):
        own = layer_of(path, layers)
        if own is None:
            faults.append(f"{path}: its folder has no row in the README's layer tables")
            continue
        with open(os.path.join(root, path), encoding="utf-8", errors="replace") as source:
            for number, line in enumerate(source, 1):
                match = INCLUDE.match(line)
                if not match:
                    continue
                target = resolved(path, match.group(1))
                if target.split("/")[0] not in tops:
                    continue
                included = layer_of(target, layers)
                if included is not None and included != own and included not in layers[own]:
                    faults.append(f"{path}:{number}: {own} may not include {match.group(1)} "
                                  f"({included} is not in its row)")
    return faults


def main():
    if len(sys.argv) != 2:
        print(__doc__.strip(), file=sys.stderr)
        return 2
    faults = check(sys.argv[1])
    for fault in faults:
        print(fault)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
