#!/usr/bin/python3
"""What a screen reader gets of a program through AT-SPI, as text lines for the end-to-end scripts.

    accessible_tree.py tree APPLICATION    every object of the program's showing windows, one a line:
                                            role, name, description, text, the name of its parent
                                            and whether it is showing, separated by tabs
    accessible_tree.py events              every focus an object takes in any program from now on,
                                            one a line as `tree` prints an object, until ended

Line breaks within a name, description or text are written as \\n.
"""
import sys

import pyatspi


def flat(text):
    return (text or "").replace("\\", "\\\\").replace("\n", "\\n").replace("\t", " ")


def text_of(obj):
    try:
        text = obj.queryText()
    except NotImplementedError:
        return ""
    return text.getText(0, text.characterCount)


def line(obj):
    parent = obj.parent
    showing = obj.getState().contains(pyatspi.STATE_SHOWING)
    return "\t".join([
        obj.getRoleName(),
        flat(obj.name),
        flat(obj.description),
        flat(text_of(obj)),
        flat(parent.name if parent is not None else ""),
        "showing" if showing else "hidden",
    ])


def walk(obj):
    yield obj
    for child in obj:
        if child is not None:
            yield from walk(child)


def tree(application):
    for program in pyatspi.Registry.getDesktop(0):
        if program is not None and program.name == application:
            for obj in walk(program):
                print(line(obj))
            return 0
    print(f"no program {application} on the accessibility bus", file=sys.stderr)
    return 1


def events():
    def focused(event):
        if event.detail1:
            # Read afresh: the bus's cache may hold a name from before the focus.
            event.source.clearCache()
            print(line(event.source), flush=True)

    pyatspi.Registry.registerEventListener(focused, "object:state-changed:focused")
    print("listening", flush=True)
    pyatspi.Registry.start()
    return 0


if __name__ == "__main__":
    if len(sys.argv) == 3 and sys.argv[1] == "tree":
        sys.exit(tree(sys.argv[2]))
    if len(sys.argv) == 2 and sys.argv[1] == "events":
        sys.exit(events())
    print(__doc__, file=sys.stderr)
    sys.exit(2)
