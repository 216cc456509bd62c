// What a screen reader gets of a single-line field: every piece of its text at every offset, at
// once, as the program's fields and dialogs give it.
#include "platform/qt/accessible_field.h"

#include <gtest/gtest.h>

#include <QAccessible>
#include <QLineEdit>

#include "tests/ui/qt_program.h"

namespace {

using platform::qt::TextPiece;
using platform::qt::textPiece;
using platform::qt::TextRange;

// The boundary kinds for which the coverage test checks every text.
constexpr QAccessible::TextBoundaryType Boundaries[] = {
    QAccessible::CharBoundary,      QAccessible::WordBoundary, QAccessible::SentenceBoundary,
    QAccessible::ParagraphBoundary, QAccessible::LineBoundary, QAccessible::NoBoundary};

// One expectation for textPiece: the text, the boundary kind, which piece relative to the offset
// (At, Before or After), and the range it must give; behaviour labels a failing row.
struct PieceRow {
    const char* behaviour;
    const char* text;
    QAccessible::TextBoundaryType boundary;
    TextPiece piece;
    int offset;
    TextRange expected;
};

// "Иванов" spans 0..6, the space 6..7 and "Пётр" 7..11. So At 3 gives {0,6} and At 6 gives the gap
// {6,7}. At 11, the very end, still gives the last word {7,11}, while 12 gives the empty {11,11}.
TEST(AccessibleFieldText, GivesThePieceOfEachKindAroundAnOffset) {
    using enum TextPiece;
    const char* name = "Иванов Пётр";  // 11 characters
    // Before and After step to the neighbouring piece: Before 11 gives the gap {6,7} because 11
    // belongs to "Пётр". Where no neighbour exists, an empty range at the edge comes back, as with
    // Before 2 giving {0,0} or After 9 giving {11,11}.
    const PieceRow rows[] = {
        {"a word from its start", name, QAccessible::WordBoundary, At, 0, {0, 6}},
        {"a word from its middle", name, QAccessible::WordBoundary, At, 3, {0, 6}},
        {"the gap between two words", name, QAccessible::WordBoundary, At, 6, {6, 7}},
        {"the last word at the end of the text", name, QAccessible::WordBoundary, At, 11, {7, 11}},
        {"nothing past the end", name, QAccessible::WordBoundary, At, 12, {11, 11}},
        {"the gap before a word", name, QAccessible::WordBoundary, Before, 7, {6, 7}},
        {"the gap after a word", name, QAccessible::WordBoundary, After, 0, {6, 7}},
        {"the word before the last, from the end",
         name,
         QAccessible::WordBoundary,
         Before,
         11,
         {6, 7}},
        {"nothing after the last word", name, QAccessible::WordBoundary, After, 9, {11, 11}},
        {"nothing before the first word", name, QAccessible::WordBoundary, Before, 2, {0, 0}},
        {"a character", name, QAccessible::CharBoundary, At, 8, {8, 9}},
        {"no character at the end", name, QAccessible::CharBoundary, At, 11, {11, 11}},
        {"the last character before the end",
         name,
         QAccessible::CharBoundary,
         Before,
         11,
         {10, 11}},
        {"a sentence with the space after it",
         "Верно. Дальше",
         QAccessible::SentenceBoundary,
         At,
         2,
         {0, 7}},
        {"the last sentence at the end",
         "Верно. Дальше",
         QAccessible::SentenceBoundary,
         At,
         13,
         {7, 13}},
        {"a line is the whole field", name, QAccessible::LineBoundary, At, 11, {0, 11}},
        {"a result's whole value", "12", QAccessible::LineBoundary, At, 2, {0, 2}},
        {"an empty field has nothing", "", QAccessible::WordBoundary, At, 0, {0, 0}},
        {"nothing before the text", name, QAccessible::WordBoundary, At, -3, {0, 0}},
    };
    // Every row is checked even after one fails, and behaviour names the row that failed.
    for (const PieceRow& row : rows) {
        EXPECT_EQ(textPiece(QString::fromUtf8(row.text), row.offset, row.boundary, row.piece),
                  row.expected)
            << row.behaviour;
    }
}

// For every kind of piece, the pieces at the offsets of a text lie side by side and make it up
// whole; each holds its offset.
TEST(AccessibleFieldText, ThePiecesAtTheOffsetsMakeUpTheWholeText) {
    // The texts include leading and trailing spaces, punctuation between sentences, a file name
    // and digits run into a letter, so word and sentence breaks fall differently in each.
    for (const char* text : {"Иванов Пётр", " Лев ", "Результат.doc", "11В", "a, b. Ok?"}) {
        const QString field = QString::fromUtf8(text);
        const auto length = static_cast<int>(field.size());
        for (QAccessible::TextBoundaryType boundary : Boundaries) {
            SCOPED_TRACE(std::string(text) + ", boundary " + std::to_string(boundary));
            // covered is where the pieces found so far end. A piece counts only if it starts
            // exactly there, and its After neighbour must begin at its end, so reaching the length
            // proves the At pieces tile the text with no gap.
            int covered = 0;
            for (int offset = 0; offset < length; ++offset) {
                const TextRange at = textPiece(field, offset, boundary, TextPiece::At);
                // Each offset lies inside its own At piece, whose end is exclusive.
                EXPECT_TRUE(at.start <= offset && offset < at.end) << offset;
                if (at.start == covered) {
                    EXPECT_EQ(textPiece(field, offset, boundary, TextPiece::After).start, at.end);
                    covered = at.end;
                }
            }
            EXPECT_EQ(covered, length);
        }
    }
}

// form1(), form4() and child<> give this fixture the program's windows and their fields by name.
class AccessibleFieldTest : public testing::Test, public testsupport::QtProgram {
  protected:
    // Returns the field's accessibility text interface, the one a screen reader reads it through.
    QAccessibleTextInterface& textOf(QLineEdit& field) {
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(&field);
        EXPECT_NE(accessible, nullptr);
        EXPECT_NE(accessible->textInterface(), nullptr);
        return *accessible->textInterface();
    }
};

// The program's own fields and any field of a dialog: the whole value, selected or not; the
// word at the end of the text (where the widget library's own answer never comes).
TEST_F(AccessibleFieldTest, TheProgramsFieldsAndTheDialogsFieldsAnswerEveryOffset) {
    // A bare QLineEdit stands for a dialog's field and is checked alongside two of the program's
    // own fields.
    QLineEdit dialogField;
    for (QLineEdit* field :
         {child<QLineEdit>(form1(), "Edit2"), child<QLineEdit>(form4(), "Edit26"), &dialogField}) {
        field->setText(QStringLiteral("12"));
        field->selectAll();
        QAccessibleTextInterface& text = textOf(*field);
        int start = -1;
        int end = -1;
        // Offset 2 is the end of "12", and the word reported there must still be the whole value.
        EXPECT_EQ(text.textAtOffset(2, QAccessible::WordBoundary, &start, &end), "12");
        EXPECT_EQ(text.textAtOffset(-1, QAccessible::LineBoundary, &start, &end), "12")
            << "-1 is the end";
        text.selection(0, &start, &end);
        EXPECT_EQ(std::pair(start, end), std::pair(0, 2)) << "the selection is the whole value";
        // The text is one run: read run by run, it is read whole.
        text.attributes(1, &start, &end);
        EXPECT_EQ(std::pair(start, end), std::pair(0, 2));
        EXPECT_EQ(QAccessible::queryAccessibleInterface(field)->text(QAccessible::Value), "12");
    }
}

// Edits through the accessibility interface must act on an editable field and leave a read-only
// one untouched.
TEST_F(AccessibleFieldTest, AFieldIsEditedThroughItAsTypingWouldAndAReadOnlyOneIsNot) {
    QLineEdit& result = *child<QLineEdit>(form1(), "Edit2");
    QLineEdit& chosen = *child<QLineEdit>(form4(), "Edit1");
    auto editable = [](QLineEdit& field) {
        return QAccessible::queryAccessibleInterface(&field)->editableTextInterface();
    };
    // Inserting "34" at 0 and then deleting one character from 0 must leave the chosen field
    // holding exactly "4".
    editable(chosen)->insertText(0, QStringLiteral("34"));
    editable(chosen)->deleteText(0, 1);
    EXPECT_EQ(chosen.text(), "4");
    EXPECT_TRUE(QAccessible::queryAccessibleInterface(&chosen)->state().editable);
    result.setText(QStringLiteral("92"));
    // The result field is read-only, so this replacement must leave its "92" as it was.
    editable(result)->replaceText(0, 2, QStringLiteral("100"));
    EXPECT_EQ(result.text(), "92");
    EXPECT_TRUE(QAccessible::queryAccessibleInterface(&result)->state().readOnly);
}

}  // namespace
