/*
 * Turns a teacher's marked-up text into glyph outlines in three stages. chunks() parses the markup
 * into runs, splits them at spaces into words of measured pieces, and glue() joins words that
 * Russian print keeps together into unbreakable chunks. wrap() places those chunks greedily on
 * lines, and draw() or path() turn their pieces into a QPainterPath. That path is filled, and
 * draw() also strokes it with the thickening pen. All fonts, the line height and the space width
 * are fixed in the constructor, so measuring and drawing always agree. A Line points into the
 * chunk vector, so that vector must outlive its lines and stay unchanged while they are used.
 */
#include "tools/bank/typesetter.h"

#include <QFontMetricsF>
#include <QStringList>
#include <algorithm>
#include <cmath>

#include "tools/bank/markup.h"
#include "tools/bank/print.h"

namespace bank::source {
namespace {

// An index's Cyrillic letters abbreviate a word (U_{з}, T_{н}, F_{тр}): printed larger than
// other indices (IndexWordRatio).
bool isIndexWord(const Piece& piece) {
    // Only the first character is checked, against lowercase а..я. Italic or raised pieces never
    // count.
    return piece.role == Role::Sub && !piece.italic && !piece.text.isEmpty() &&
           piece.text.front() >= u'а' && piece.text.front() <= u'я';
}

QFont font(int px, bool bold, bool italic) {
    // Italic pieces take the quantity font and ignore `bold`, so there is no bold italic.
    return italic ? quantityFont(px) : textFont(px, bold);
}

Role roleOf(Script script) {
    switch (script) {
        case Script::Super:
            return Role::Super;
        case Script::Sub:
            return Role::Sub;
        case Script::Normal:
            break;
    }
    return Role::Normal;
}

QString textOf(const std::vector<Piece>& word) {
    QString text;
    for (const Piece& piece : word) {
        text += piece.text;
    }
    return text;
}

// The whole word must be a single listed character; both the minus sign and the hyphen count.
bool isSign(const std::vector<Piece>& word) {
    static const QString signs = QStringLiteral("=+−-·×/<>≈");
    const QString text = textOf(word);
    return text.size() == 1 && signs.contains(text);
}

// Russian print keeps a number with its unit, a short word or a sign with the next word.
bool holdsNext(const std::vector<Piece>& word) {
    // Examples: "10" ends in a digit and holds the unit after it; "в" or "на" are two letters or
    // fewer and hold the next word.
    const QString text = textOf(word);
    const bool number = text.back().isDigit();
    const bool shortWord = text.size() <= 2 && text.front().isLetter();
    return number || shortWord || isSign(word);
}

}  // namespace

// The body size is textPx·unit rounded; for example, 14 and 2 give 28 px. Script, index and line
// sizes all derive from that rounded size.
Typesetter::Typesetter(double unit, double textPx) : unit_(unit) {
    const int px = static_cast<int>(std::lround(textPx * unit));
    normal_ = font(px, false, false);
    italic_ = font(px, false, true);
    bold_ = font(px, true, false);
    const int scriptPx = static_cast<int>(std::lround(px * ScriptRatio));
    script_ = font(scriptPx, false, false);
    scriptItalic_ = font(scriptPx, false, true);
    index_ = font(static_cast<int>(std::lround(px * IndexWordRatio)), false, false);
    lineHeight_ = px * LineSpacing;
    space_ = QFontMetricsF(normal_).horizontalAdvance(' ');
}

double Typesetter::ascent() const {
    return QFontMetricsF(normal_).ascent();
}

// The label enters as a bold first word of its own. A space closes a word only between parts of a
// run (i > 0). A change of run without a space keeps building the same word, so "U" followed by a
// lowered "з" stays one word. Consecutive spaces leave `word` empty, so no empty word is pushed.
std::vector<Chunk> Typesetter::chunks(std::string_view text, const QString& label) const {
    std::vector<std::vector<Piece>> words;
    if (!label.isEmpty()) {
        words.push_back({measure({label, Role::Bold, 0})});
    }
    std::vector<Piece> word;
    const std::vector<Run> runs = parseMarkup(text);
    for (std::size_t r = 0; r < runs.size(); ++r) {
        const Run& run = runs[r];
        // Two adjacent prescript runs make one Stack piece, and ++r consumes the second. A lone
        // prescript run falls through to ordinary handling.
        if (run.prescript && r + 1 < runs.size() && runs[r + 1].prescript) {
            // The mass number over the charge number, whichever the teacher wrote first.
            const bool superFirst = run.script == Script::Super;
            const Run& upper = superFirst ? run : runs[r + 1];
            const Run& lower = superFirst ? runs[r + 1] : run;
            word.push_back(measure({QString::fromStdString(upper.text), Role::Stack, 0, false,
                                    QString::fromStdString(lower.text)}));
            ++r;
            continue;
        }
        const QStringList parts = QString::fromStdString(run.text).split(' ');
        for (qsizetype i = 0; i < parts.size(); ++i) {
            if (i > 0 && !word.empty()) {
                words.push_back(std::move(word));
                word.clear();
            }
            // Upright runs bypass italicSpans, so none of their letters are set in italics. Empty
            // upright parts add no piece.
            if (run.upright) {
                if (!parts[i].isEmpty()) {
                    word.push_back(measure({parts[i], roleOf(run.script), 0, false}));
                }
                continue;
            }
            for (const auto& [span, italic] : italicSpans(parts[i])) {
                word.push_back(measure({span, roleOf(run.script), 0, italic}));
            }
        }
    }
    if (!word.empty()) {
        words.push_back(std::move(word));
    }
    return glue(words, !label.isEmpty());
}

// Each line's first chunk takes no leading space. A chunk moves to a new line only if the current
// line is non-empty, so a chunk wider than `width` still sits alone on its line and overflows.
// Example: width 100, space 5, chunks 60 and 40: the second needs 60 + 5 + 40 = 105 > 100, so it
// starts a new line at `indent`. Empty input gives one empty line.
std::vector<Line> Typesetter::wrap(const std::vector<Chunk>& chunks, double width,
                                   double indent) const {
    std::vector<Line> lines(1);
    double x = 0;
    for (const Chunk& chunk : chunks) {
        if (!lines.back().empty() && x + space_ + chunk.width > width) {
            lines.emplace_back();
            x = indent;
        } else if (!lines.back().empty()) {
            x += space_;
        }
        lines.back().push_back({x, &chunk});
        x += chunk.width;
    }
    return lines;
}

void Typesetter::draw(QPainter& painter, const Line& line, double left, double baseline) const {
    QPainterPath print;
    for (const PlacedChunk& placed : line) {
        double x = left + placed.x;
        for (const Piece& piece : placed.chunk->pieces) {
            addPiece(print, piece, x, baseline);
            x += piece.width;
        }
    }
    // The stroke adds TextPenPx·unit of thickness around every outline, on top of the fill.
    painter.fillPath(print, Qt::black);
    painter.strokePath(print, thickening());
}

QPainterPath Typesetter::path(std::string_view text, double& width) const {
    const std::vector<Chunk> words = chunks(text, QString());
    QPainterPath print;
    width = 0;
    for (const Chunk& chunk : words) {
        // `width` doubles as the pen position. A space goes before every chunk once something has
        // been laid down.
        width += width > 0 ? space_ : 0;
        for (const Piece& piece : chunk.pieces) {
            addPiece(print, piece, width, 0);
            width += piece.width;
        }
    }
    return print;
}

QPen Typesetter::thickening() const {
    return QPen(Qt::black, TextPenPx * unit_);
}

// Index words take the larger index font; other lowered pieces, raised pieces and stacks take the
// script fonts. Bold pieces ignore `italic`.
const QFont& Typesetter::fontOf(const Piece& piece) const {
    switch (piece.role) {
        case Role::Bold:
            return bold_;
        case Role::Sub:
            if (isIndexWord(piece)) {
                return index_;
            }
            [[fallthrough]];
        case Role::Super:
        case Role::Stack:
            return piece.italic ? scriptItalic_ : script_;
        case Role::Normal:
            break;
    }
    return piece.italic ? italic_ : normal_;
}

Piece Typesetter::measure(Piece piece) const {
    const QFontMetricsF metrics(fontOf(piece));
    // For a non-stack piece `lower` is empty, so the width is that of `text`.
    piece.width =
        std::max(metrics.horizontalAdvance(piece.text), metrics.horizontalAdvance(piece.lower));
    return piece;
}

void Typesetter::addPiece(QPainterPath& path, const Piece& piece, double x, double baseline) const {
    // Shifts are fractions of the body size, not the script size. At 28 px, a raised piece sits
    // 10.64 px up and a lowered one 4.48 px down, since y grows downwards.
    const double px = normal_.pixelSize();
    const QFont& font = fontOf(piece);
    if (piece.role == Role::Stack) {
        // Both numbers end where the symbol begins, the lower clear of the upper.
        const QFontMetricsF metrics(font);
        path.addText(
            QPointF(x + piece.width - metrics.horizontalAdvance(piece.text), baseline - 0.42 * px),
            font, piece.text);
        path.addText(
            QPointF(x + piece.width - metrics.horizontalAdvance(piece.lower), baseline + 0.3 * px),
            font, piece.lower);
        return;
    }
    const double shift = piece.role == Role::Super ? -0.38 * px
                         : piece.role == Role::Sub ? 0.16 * px
                                                   : 0;
    path.addText(QPointF(x, baseline + shift), font, piece.text);
}

std::vector<Chunk> Typesetter::glue(const std::vector<std::vector<Piece>>& words,
                                    bool labelled) const {
    std::vector<Chunk> chunks;
    for (std::size_t i = 0; i < words.size(); ++i) {
        // A word joins the previous chunk if any of these hold: it is the first word after a
        // label, the previous word holds it, it is a sign itself, or it starts with an em dash. A
        // sign therefore binds to the word before it and, through holdsNext, to the word after it.
        // The glued space is an ordinary piece inside the chunk, so wrap() never breaks there.
        const bool glued = i > 0 && ((i == 1 && labelled) || holdsNext(words[i - 1]) ||
                                     isSign(words[i]) || words[i].front().text == u"—");
        if (glued) {
            Chunk& last = chunks.back();
            last.pieces.push_back(measure({" ", Role::Normal, 0}));
            last.width += last.pieces.back().width;
        } else {
            chunks.emplace_back();
        }
        Chunk& chunk = chunks.back();
        for (const Piece& piece : words[i]) {
            chunk.pieces.push_back(piece);
            chunk.width += piece.width;
        }
    }
    return chunks;
}

}  // namespace bank::source
