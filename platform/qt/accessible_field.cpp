/*
 * Replaces Qt's accessible interface for QLineEdit with one that answers a screen reader's text,
 * cursor, selection, geometry and editing queries directly against the field. Every text-piece
 * query goes through textPiece. textPiece builds the sorted boundaries of the requested kind with
 * pieceBounds and picks pieces from them by binary search, so no query loops over offsets. A field
 * not in normal echo mode is read as empty. installAccessibleFields registers the factory that
 * makes this interface for each line edit.
 */
#include "platform/qt/accessible_field.h"

#include <QAccessibleWidget>
#include <QLineEdit>
#include <QStyle>
#include <QTextBoundaryFinder>
#include <algorithm>
#include <vector>

namespace platform::qt {
namespace {

// Keeps bounds strictly increasing: a place not beyond the last one is dropped, such as the text's
// end when it was already added after a final line feed.
void addBound(std::vector<int>& bounds, qsizetype at) {
    if (at > bounds.back()) {
        bounds.push_back(static_cast<int>(at));
    }
}

// The places where the text's words, their gaps, characters or sentences meet (word boundaries
// only where a word starts or ends, as a screen reader counts a word), 0 and the end included.
void addFinderBounds(std::vector<int>& bounds, const QString& text,
                     QTextBoundaryFinder::BoundaryType type) {
    QTextBoundaryFinder finder(type, text);
    constexpr auto ItemEdges = QTextBoundaryFinder::StartOfItem | QTextBoundaryFinder::EndOfItem;
    // toNextBoundary() goes on from each boundary found, and gives -1 after the last.
    for (qsizetype at = finder.toNextBoundary(); at > 0; at = finder.toNextBoundary()) {
        if (type != QTextBoundaryFinder::Word || (finder.boundaryReasons() & ItemEdges) != 0) {
            addBound(bounds, at);
        }
    }
}

// Returns sorted places without duplicates, beginning with 0 and ending with the text's length;
// each two neighbours enclose one piece. For "ab cd" by words, the finder reports word ends at 2
// and 5 and a start at 3, giving {0, 2, 3, 5}: the words [0, 2) and [3, 5) with the gap [2, 3)
// between them.
std::vector<int> pieceBounds(const QString& text, QAccessible::TextBoundaryType boundary) {
    std::vector<int> bounds{0};
    switch (boundary) {
        case QAccessible::CharBoundary:
            addFinderBounds(bounds, text, QTextBoundaryFinder::Grapheme);
            break;
        case QAccessible::WordBoundary:
            addFinderBounds(bounds, text, QTextBoundaryFinder::Word);
            break;
        case QAccessible::SentenceBoundary:
            addFinderBounds(bounds, text, QTextBoundaryFinder::Sentence);
            break;
        case QAccessible::LineBoundary:
        case QAccessible::ParagraphBoundary:
            // A line starts just past each line feed, so a text without one is a single piece.
            for (qsizetype at = text.indexOf(QChar::LineFeed); at >= 0;
                 at = text.indexOf(QChar::LineFeed, at + 1)) {
                addBound(bounds, at + 1);
            }
            break;
        case QAccessible::NoBoundary:  // the whole text
            break;
    }
    // The end closes the last piece; for an empty text it equals 0 and is dropped, leaving {0}.
    addBound(bounds, text.size());
    return bounds;
}

// A single-line field as a screen reader reads and edits it.
class AccessibleField : public QAccessibleWidget,
                        public QAccessibleTextInterface,
                        public QAccessibleEditableTextInterface {
  public:
    explicit AccessibleField(QLineEdit* field)
        : QAccessibleWidget(field, QAccessible::EditableText) {}

    // The value is the field's text only in normal echo mode; a password field or an empty field
    // falls back to the widget's default text for that kind.
    QString text(QAccessible::Text kind) const override {
        QString text;
        if (kind == QAccessible::Value && field()->echoMode() == QLineEdit::Normal) {
            text = field()->text();
        }
        return text.isEmpty() ? QAccessibleWidget::text(kind) : text;
    }

    // Writes are ignored on a read-only field, so a screen reader cannot change what typing
    // cannot.
    void setText(QAccessible::Text kind, const QString& text) override {
        if (kind == QAccessible::Value && !field()->isReadOnly()) {
            field()->setText(text);
        }
    }

    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        state.readOnly = field()->isReadOnly();
        state.editable = !field()->isReadOnly();
        state.passwordEdit = field()->echoMode() != QLineEdit::Normal;
        state.selectableText = true;
        return state;
    }

    // A screen reader reaches the text and editing methods only through this cast; each pointer is
    // adjusted to its own base.
    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::TextInterface) {
            return static_cast<QAccessibleTextInterface*>(this);
        }
        if (type == QAccessible::EditableTextInterface) {
            return static_cast<QAccessibleEditableTextInterface*>(this);
        }
        return QAccessibleWidget::interface_cast(type);
    }

    // The text -------------------------------------------------------------------------------
    QString text(int startOffset, int endOffset) const override {
        // Reads the shown text, so a password field gives an empty string at any offsets.
        return shownText().mid(startOffset, endOffset - startOffset);
    }
    int characterCount() const override { return static_cast<int>(field()->text().size()); }

    QString textBeforeOffset(int offset, QAccessible::TextBoundaryType boundary, int* startOffset,
                             int* endOffset) const override {
        return piece(offset, boundary, TextPiece::Before, startOffset, endOffset);
    }
    QString textAtOffset(int offset, QAccessible::TextBoundaryType boundary, int* startOffset,
                         int* endOffset) const override {
        return piece(offset, boundary, TextPiece::At, startOffset, endOffset);
    }
    QString textAfterOffset(int offset, QAccessible::TextBoundaryType boundary, int* startOffset,
                            int* endOffset) const override {
        return piece(offset, boundary, TextPiece::After, startOffset, endOffset);
    }

    QString attributes(int /*offset*/, int* startOffset, int* endOffset) const override {
        // One run without attributes, the whole text: a screen reader reads a field's line run by
        // run, and runs of no length (Qt's own answer) would lose its last character.
        *startOffset = 0;
        *endOffset = characterCount();
        return {};
    }

    // The cursor and the selection -------------------------------------------------------------
    int cursorPosition() const override { return field()->cursorPosition(); }
    void setCursorPosition(int position) override { field()->setCursorPosition(position); }

    int selectionCount() const override { return field()->hasSelectedText() ? 1 : 0; }
    void selection(int selectionIndex, int* startOffset, int* endOffset) const override {
        *startOffset = *endOffset = 0;
        if (selectionIndex == 0 && field()->hasSelectedText()) {
            *startOffset = field()->selectionStart();
            *endOffset = field()->selectionEnd();
        }
    }
    // Replaces the field's single selection rather than adding a second one.
    void addSelection(int startOffset, int endOffset) override {
        setSelection(0, startOffset, endOffset);
    }
    void removeSelection(int selectionIndex) override {
        if (selectionIndex == 0) {
            field()->deselect();
        }
    }
    void setSelection(int selectionIndex, int startOffset, int endOffset) override {
        if (selectionIndex == 0) {
            field()->setSelection(startOffset, endOffset - startOffset);
        }
    }

    // Places on the screen ---------------------------------------------------------------------
    QRect characterRect(int offset) const override {
        // An offset equal to the length is the place after the last character, measured as the
        // width of a space.
        const QString text = shownText();
        if (offset < 0 || offset > text.size()) {
            return {};
        }
        // Where the field draws a text that fits it, from the left of its contents.
        const QFontMetrics metrics = field()->fontMetrics();
        const int frame =
            field()->hasFrame() ? field()->style()->pixelMetric(QStyle::PM_DefaultFrameWidth) : 0;
        const QRect contents = field()->contentsRect().adjusted(frame, frame, -frame, -frame);
        const int left = contents.left() + field()->textMargins().left() +
                         metrics.horizontalAdvance(text.left(offset));
        const int width = metrics.horizontalAdvance(offset < text.size() ? text.mid(offset, 1)
                                                                         : QStringLiteral(" "));
        // Centres the text vertically in the contents: a contents height of 20 with a font height
        // of 14 puts the top 3 pixels down.
        const int top = contents.top() + (contents.height() - metrics.height()) / 2;
        return {field()->mapToGlobal(QPoint(left, top)), QSize(width, metrics.height())};
    }
    int offsetAtPoint(const QPoint& point) const override {
        return field()->cursorPositionAt(field()->mapFromGlobal(point));
    }
    // Moving the cursor to the end and then to the start makes the field scroll so that the start
    // is visible, followed by as much of the range as fits.
    void scrollToSubstring(int startIndex, int endIndex) override {
        field()->setCursorPosition(endIndex);
        field()->setCursorPosition(startIndex);
    }

    // Editing, as typing would -----------------------------------------------------------------
    void deleteText(int startOffset, int endOffset) override {
        replaceText(startOffset, endOffset, {});
    }
    void insertText(int offset, const QString& text) override { replaceText(offset, offset, text); }
    // Selecting the range and then inserting replaces it as typing would. An empty range inserts
    // at the offset, and an empty text deletes the range. A read-only field stays unchanged.
    void replaceText(int startOffset, int endOffset, const QString& text) override {
        if (field()->isReadOnly()) {
            return;
        }
        field()->setSelection(startOffset, endOffset - startOffset);
        field()->insert(text);  // the field's limits and validator apply
    }

  private:
    // widget() is the line edit given to the constructor, so the cast holds.
    QLineEdit* field() const { return static_cast<QLineEdit*>(widget()); }

    // What the field shows; a password field is read as nothing.
    QString shownText() const {
        return field()->echoMode() == QLineEdit::Normal ? field()->text() : QString();
    }

    QString piece(int offset, QAccessible::TextBoundaryType boundary, TextPiece piece,
                  int* startOffset, int* endOffset) const {
        const QString text = shownText();
        // A screen reader's -1 is the end of the text, -2 the cursor.
        if (offset == -1) {
            offset = static_cast<int>(text.size());
        } else if (offset == -2) {
            offset = cursorPosition();
        }
        const TextRange range = textPiece(text, offset, boundary, piece);
        *startOffset = range.start;
        *endOffset = range.end;
        return text.mid(range.start, range.end - range.start);
    }
};

// Qt's factory callback: it answers only for the class name QLineEdit and an object that really is
// one; returning nullptr lets the next factory answer.
QAccessibleInterface* fieldInterface(const QString& className, QObject* object) {
    auto* field =
        className == QLatin1String("QLineEdit") ? qobject_cast<QLineEdit*>(object) : nullptr;
    return field != nullptr ? new AccessibleField(field) : nullptr;
}

}  // namespace

TextRange textPiece(const QString& text, int offset, QAccessible::TextBoundaryType boundary,
                    TextPiece piece) {
    const auto length = static_cast<int>(text.size());
    if (offset < 0) {
        return {0, 0};
    }
    if (offset > length) {
        return {length, length};
    }
    const std::vector<int> bounds = pieceBounds(text, boundary);
    TextRange at{length, length};  // after the last character
    // At the end of the text, the piece is the last one, except for characters, where it is the
    // empty piece after them. Clamping the search to length - 1, below the last bound, keeps
    // upper_bound off the end, and bounds[0] = 0 keeps next - 1 valid. For "ab cd" by words,
    // offsets 3 and 5 both give [3, 5).
    if (offset < length || (boundary != QAccessible::CharBoundary && length > 0)) {
        const auto next =
            std::upper_bound(bounds.begin(), bounds.end(), std::min(offset, length - 1));
        at = {*(next - 1), *next};
    }
    switch (piece) {
        case TextPiece::Before:
            if (at.start == 0) {
                return {0, 0};
            }
            // at.start is itself a bound above 0, so a bound before it exists: for "ab cd" by
            // words, Before [3, 5) is the gap [2, 3).
            return {*(std::lower_bound(bounds.begin(), bounds.end(), at.start) - 1), at.start};
        case TextPiece::After:
            if (at.end == length) {
                return {length, length};
            }
            // at.end is below length, the last bound, so a greater bound exists: for "ab cd" by
            // words, After [0, 2) is [2, 3).
            return {at.end, *std::upper_bound(bounds.begin(), bounds.end(), at.end)};
        case TextPiece::At:
            break;
    }
    return at;
}

void installAccessibleFields() {
    // Asked before the widget library's own factory, which was installed first.
    QAccessible::installFactory(fieldInterface);
}

}  // namespace platform::qt
