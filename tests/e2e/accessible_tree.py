#!/usr/bin/python3
"""What a screen reader gets of a program through AT-SPI, as text lines for the end-to-end scripts.

    accessible_tree.py tree APPLICATION    every object of the program's showing windows, one a line:
                                            role, name, description, text, the name of its parent
                                            and whether it is showing, separated by tabs
    accessible_tree.py events              every focus an object takes in any program from now on,
                                            one a line as `tree` prints an object, until ended
    accessible_tree.py texts APPLICATION   every showing text field of the program, one a line: its
                                            name, its text and its words (the pieces at its offsets
                                            by word, in order, joined by |), once every piece of
                                            every kind before, at and after every offset from 0 to
                                            the length + 1 has come within a second and is right
                                            (exit status 1, with what is wrong, where one is not)
    accessible_tree.py caret APPLICATION   the focused text field's caret offset and the word at it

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


# Each call to the program answers within a second, or fails.
pyatspi.setTimeout(1000, 1000)

BOUNDARIES = {
    "character": pyatspi.TEXT_BOUNDARY_CHAR,
    "word start": pyatspi.TEXT_BOUNDARY_WORD_START,
    "word end": pyatspi.TEXT_BOUNDARY_WORD_END,
    "sentence start": pyatspi.TEXT_BOUNDARY_SENTENCE_START,
    "sentence end": pyatspi.TEXT_BOUNDARY_SENTENCE_END,
    "line start": pyatspi.TEXT_BOUNDARY_LINE_START,
    "line end": pyatspi.TEXT_BOUNDARY_LINE_END,
}


def piece_faults(text, whole):
    """What is wrong with the pieces of a text field at its offsets, one line each."""
    length = len(whole)
    faults = []

    def ask(what, offset, kind, call):
        try:
            piece, start, end = call(offset, BOUNDARIES[kind])
        except Exception as error:  # a late or missing answer
            faults.append(f"{what} offset {offset}, {kind}: {error}")
            return None
        if not 0 <= start <= end <= length or piece != whole[start:end]:
            faults.append(f"{what} offset {offset}, {kind}: {piece!r} at {start}-{end}")
            return None
        return start, end

    for kind in BOUNDARIES:
        for offset in range(length + 2):
            at = ask("at", offset, kind, text.getTextAtOffset)
            before = ask("before", offset, kind, text.getTextBeforeOffset)
            after = ask("after", offset, kind, text.getTextAfterOffset)
            if at is None or before is None or after is None:
                continue
            if offset > length:
                right = at == (length, length)
            elif offset == length and (kind == "character" or length == 0):
                right = at == (length, length)
            else:
                right = at[0] <= min(offset, length - 1) < at[1]
            # The pieces before and after lie right beside it.
            right = right and before[1] == at[0] and after[0] == at[1]
            if not right:
                faults.append(f"offset {offset}, {kind}: at {at}, before {before}, after {after}")
        for offset in range(length):
            # A screen reader reads the field's line run by run.
            _, start, end = text.getAttributeRun(offset, False)
            if (start, end) != (0, length):
                faults.append(f"offset {offset}: attribute run {start}-{end}")
    return faults


def words(text, whole):
    pieces = []
    for offset in range(len(whole)):
        _, start, end = text.getTextAtOffset(offset, pyatspi.TEXT_BOUNDARY_WORD_START)
        if not pieces or pieces[-1] != (start, end):
            pieces.append((start, end))
    return "|".join(whole[start:end] for start, end in pieces)


def showing_fields(application):
    for program in pyatspi.Registry.getDesktop(0):
        if program is not None and program.name == application:
            for obj in walk(program):
                if obj.getRole() == pyatspi.ROLE_TEXT and obj.getState().contains(
                        pyatspi.STATE_SHOWING):
                    yield obj


def texts(application):
    status = 0
    for field in showing_fields(application):
        text = field.queryText()
        whole = text.getText(0, text.characterCount)
        for fault in piece_faults(text, whole):
            print(f"{field.name}: {fault}", file=sys.stderr)
            status = 1
        print("\t".join([flat(field.name), flat(whole), flat(words(text, whole))]), flush=True)
    return status


def caret(application):
    for field in showing_fields(application):
        if field.getState().contains(pyatspi.STATE_FOCUSED):
            text = field.queryText()
            offset = text.caretOffset
            word = text.getTextAtOffset(offset, pyatspi.TEXT_BOUNDARY_WORD_START)[0]
            print(f"{offset}\t{flat(word)}")
            return 0
    print(f"no focused text field in {application}", file=sys.stderr)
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
    if len(sys.argv) == 3 and sys.argv[1] in ("tree", "texts", "caret"):
        sys.exit({"tree": tree, "texts": texts, "caret": caret}[sys.argv[1]](sys.argv[2]))
    if len(sys.argv) == 2 and sys.argv[1] == "events":
        sys.exit(events())
    print(__doc__, file=sys.stderr)
    sys.exit(2)
