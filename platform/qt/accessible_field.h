#pragma once

#include <QAccessible>
#include <QString>

namespace platform::qt {

/// A piece of a text, [start, end) in the text's UTF-16 units, as a screen reader asks for it.
struct TextRange {
    int start = 0;
    int end = 0;
    bool operator==(const TextRange&) const = default;
};

/// Which of the pieces next to a place in a text is asked for.
enum class TextPiece { Before, At, After };

/// The piece of `text` of the given boundary's kind (a character, a word or the gap between two,
/// a sentence, a line) at `offset`, or the one before or after it. An offset at the end is at
/// the last word, sentence or line, and after the last character; offsets outside the text have
/// an empty piece at the nearer end. Every answer comes at once, whatever the offset.
TextRange textPiece(const QString& text, int offset, QAccessible::TextBoundaryType boundary,
                    TextPiece piece);

/// Gives every single-line field of the program, in its windows and dialogs alike, an accessible
/// text of its own that answers a screen reader at any offset (Qt 6.4's own spins for ever when
/// asked for the word at the end of a field's text). Called once the application object exists.
void installAccessibleFields();

}  // namespace platform::qt
