#include "tools/bank/page_render.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>

#include "data/question_table.h"
#include "tools/bank/figure_render.h"
#include "tools/bank/markup.h"
#include "tools/bank/placement.h"
#include "tools/bank/print.h"

namespace bank::source {
namespace {

enum class Role { Normal, Bold, Super, Sub };

struct Piece {
    QString text;
    Role role = Role::Normal;
    double width = 0;
    bool italic = false;  ///< A physical quantity's letter, printed in italics.
};

// An index's Cyrillic letters abbreviate a word (U_{з}, T_{н}, F_{тр}): printed larger than
// other indices (IndexWordRatio).
bool isIndexWord(const Piece& piece) {
    return piece.role == Role::Sub && !piece.italic && !piece.text.isEmpty() &&
           piece.text.front() >= u'а' && piece.text.front() <= u'я';
}

// An unbreakable stretch of print: one word, or words held together by a glued space.
struct Chunk {
    std::vector<Piece> pieces;
    double width = 0;
};

struct PlacedChunk {
    double x = 0;
    const Chunk* chunk = nullptr;
};

using Line = std::vector<PlacedChunk>;

class Typesetter {
  public:
    explicit Typesetter(double unit) : unit_(unit) {
        const int px = static_cast<int>(std::lround(TextPx * unit));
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

    int fontPx() const { return normal_.pixelSize(); }
    double lineHeight() const { return lineHeight_; }
    double space() const { return space_; }
    double ascent() const { return QFontMetricsF(normal_).ascent(); }

    // Words of a teacher's text; a leading bold label (the question's "7." or an option's "3)")
    // when given.
    std::vector<Chunk> chunks(std::string_view text, const QString& label) const {
        std::vector<std::vector<Piece>> words;
        if (!label.isEmpty()) {
            words.push_back({measure({label, Role::Bold, 0})});
        }
        std::vector<Piece> word;
        for (const Run& run : parseMarkup(text)) {
            const Role role = run.script == Script::Super ? Role::Super
                              : run.script == Script::Sub ? Role::Sub
                                                          : Role::Normal;
            const QStringList parts = QString::fromStdString(run.text).split(' ');
            for (qsizetype i = 0; i < parts.size(); ++i) {
                if (i > 0 && !word.empty()) {
                    words.push_back(std::move(word));
                    word.clear();
                }
                for (const auto& [span, italic] : italicSpans(parts[i])) {
                    word.push_back(measure({span, role, 0, italic}));
                }
            }
        }
        if (!word.empty()) {
            words.push_back(std::move(word));
        }
        return glue(words, !label.isEmpty());
    }

    // Greedy filling of lines `width` wide; lines after the first start at `indent`.
    std::vector<Line> wrap(const std::vector<Chunk>& chunks, double width, double indent) const {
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

    void draw(QPainter& painter, const Line& line, double left, double baseline) const {
        for (const PlacedChunk& placed : line) {
            double x = left + placed.x;
            for (const Piece& piece : placed.chunk->pieces) {
                drawPiece(painter, piece, x, baseline);
                x += piece.width;
            }
        }
    }

  private:
    static QFont font(int px, bool bold, bool italic) {
        return italic ? quantityFont(px) : textFont(px, bold);
    }

    const QFont& fontOf(const Piece& piece) const {
        switch (piece.role) {
            case Role::Bold:
                return bold_;
            case Role::Sub:
                if (isIndexWord(piece)) {
                    return index_;
                }
                [[fallthrough]];
            case Role::Super:
                return piece.italic ? scriptItalic_ : script_;
            case Role::Normal:
                break;
        }
        return piece.italic ? italic_ : normal_;
    }

    Piece measure(Piece piece) const {
        piece.width = QFontMetricsF(fontOf(piece)).horizontalAdvance(piece.text);
        return piece;
    }

    void drawPiece(QPainter& painter, const Piece& piece, double x, double baseline) const {
        const double px = normal_.pixelSize();
        const double shift = piece.role == Role::Super ? -0.38 * px
                             : piece.role == Role::Sub ? 0.16 * px
                                                       : 0;
        QPainterPath path;
        path.addText(QPointF(x, baseline + shift), fontOf(piece), piece.text);
        painter.fillPath(path, Qt::black);
        painter.strokePath(path, QPen(Qt::black, TextPenPx * unit_));
    }

    // Russian print keeps a number with its unit, a short word or a label with the next word, a
    // formula's signs with their neighbours, and never starts a line with a dash.
    std::vector<Chunk> glue(const std::vector<std::vector<Piece>>& words, bool labelled) const {
        std::vector<Chunk> chunks;
        for (std::size_t i = 0; i < words.size(); ++i) {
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

    static QString textOf(const std::vector<Piece>& word) {
        QString text;
        for (const Piece& piece : word) {
            text += piece.text;
        }
        return text;
    }

    static bool isSign(const std::vector<Piece>& word) {
        static const QString signs = QStringLiteral("=+−-·×/<>≈");
        const QString text = textOf(word);
        return text.size() == 1 && signs.contains(text);
    }

    static bool holdsNext(const std::vector<Piece>& word) {
        const QString text = textOf(word);
        const bool number = text.back().isDigit();
        const bool shortWord = text.size() <= 2 && text.front().isLetter();
        return number || shortWord || isSign(word);
    }

    double unit_;
    QFont normal_;
    QFont italic_;
    QFont bold_;
    QFont script_;
    QFont scriptItalic_;
    QFont index_;
    double lineHeight_ = 0;
    double space_ = 0;
};

// The options side by side in as many columns as their widths allow (4, 2 or 1).
int optionColumns(const std::vector<std::vector<Chunk>>& options, const Typesetter& type,
                  double width) {
    double widest = 0;
    for (const auto& option : options) {
        double w = 0;
        for (const Chunk& chunk : option) {
            w += chunk.width + type.space();
        }
        widest = std::max(widest, w);
    }
    const double gap = 1.2 * type.lineHeight();
    for (int columns : {4, 2}) {
        if (widest + gap <= width / columns) {
            return columns;
        }
    }
    return 1;
}

[[noreturn]] void failFit(const Question& question, const PageReport& report) {
    throw SourceError(
        "Вопрос " + std::to_string(question.number) + ": текст не помещается в " + "картинку " +
        std::to_string(question.picture.w) + " × " + std::to_string(question.picture.h) +
        " (нужно " + std::to_string(static_cast<int>(std::ceil(report.usedPx))) +
        " пикселей экрана, видно " + std::to_string(static_cast<int>(report.limitPx)) +
        "); увеличьте высоту картинки или сократите текст");
}

// The page's print as lines from `y` down, `left` from its left edge.
void printLines(QPainter& painter, const Typesetter& type, const std::vector<Line>& lines,
                double left, double& y) {
    for (const Line& line : lines) {
        type.draw(painter, line, left, y + type.ascent());
        y += type.lineHeight();
    }
}

// The narrowest column the text and options may keep beside a drawing, in screen pixels.
constexpr double NarrowestTextPx = 300;

[[noreturn]] void failDrawingFit(const Question& question, const QSizeF& drawing,
                                 const std::string& what) {
    throw SourceError("Вопрос " + std::to_string(question.number) + ": рисунок " +
                      std::to_string(std::lround(drawing.width())) + " × " +
                      std::to_string(std::lround(drawing.height())) +
                      " пикселей экрана не помещается в картинку " +
                      std::to_string(question.picture.w) + " × " +
                      std::to_string(question.picture.h) + ": " + what);
}

}  // namespace

QImage renderQuestion(const Question& question, const std::string& folder, PageReport& report) {
    const Placement placement = questionPlacement(question);
    const double unit = 1 / placement.scale;
    const Typesetter type(unit);
    const double left = MarginPx * unit;
    double width = question.picture.w - 2 * left;
    double y = (placement.visibleTop + MarginPx) * unit;

    QImage page = blankPage(question.picture.w, question.picture.h);
    QPainter painter(&page);
    painter.setRenderHint(QPainter::Antialiasing);

    // A drawing outside the figure views stands at the right; the text wraps left of it.
    double drawingBottomPx = 0;
    if (question.figure && !hasFigureView(question)) {
        const Drawing drawing(question, folder);
        const QSizeF screen = drawing.screenSize();
        width -= (screen.width() + MarginPx) * unit;
        if (width * placement.scale < NarrowestTextPx) {
            failDrawingFit(question, screen,
                           "тексту слева от рисунка остаётся меньше " +
                               std::to_string(static_cast<int>(NarrowestTextPx)) +
                               " пикселей экрана; сделайте рисунок уже");
        }
        drawingBottomPx = y * placement.scale + screen.height() + MarginPx / 2;
        if (drawingBottomPx > placement.visibleBottom) {
            failDrawingFit(question, screen,
                           "видно " + std::to_string(static_cast<int>(placement.visibleBottom)) +
                               " пикселей экрана по высоте; сделайте рисунок ниже или картинку "
                               "шире и выше");
        }
        drawing.paint(painter,
                      QRectF(question.picture.w - left - screen.width() * unit, y,
                             screen.width() * unit, screen.height() * unit),
                      placement.scale);
    }

    const auto print = [&](const std::vector<Line>& lines, double x) {
        printLines(painter, type, lines, x, y);
    };

    // Paragraphs of the question; the first carries the question's number.
    const QString number = QString::number(question.number) + ".";
    std::vector<std::vector<Chunk>> paragraphs;
    std::size_t start = 0;
    for (std::size_t end; (end = question.text.find('\n', start)) != std::string::npos;
         start = end + 1) {
        paragraphs.push_back(type.chunks(question.text.substr(start, end - start),
                                         paragraphs.empty() ? number : QString()));
    }
    paragraphs.push_back(
        type.chunks(question.text.substr(start), paragraphs.empty() ? number : QString()));
    for (const auto& paragraph : paragraphs) {
        print(type.wrap(paragraph, width, 0), left);
    }
    y += 0.4 * type.lineHeight();

    std::vector<std::vector<Chunk>> options;
    for (int k = 1; k <= exam::OptionCount; ++k) {
        options.push_back(type.chunks(question.options[k - 1], QString::number(k) + ")"));
    }
    const int columns = optionColumns(options, type, width);
    const double columnWidth = width / columns;
    for (int row = 0; row < exam::OptionCount / columns; ++row) {
        const double rowTop = y;
        double rowBottom = y;
        for (int column = 0; column < columns; ++column) {
            const auto& option = options[row * columns + column];
            // A long option wraps under its own text, clear of its number.
            const double indent = option.front().width + type.space();
            y = rowTop;
            print(type.wrap(option, columnWidth, indent), left + column * columnWidth);
            rowBottom = std::max(rowBottom, y);
        }
        y = rowBottom;
    }
    painter.end();

    report.fontPx = type.fontPx();
    report.usedPx = std::max(y * placement.scale + MarginPx / 2, drawingBottomPx);
    report.limitPx = placement.visibleBottom;
    report.optionColumns = columns;
    if (report.usedPx > report.limitPx) {
        failFit(question, report);
    }
    toBlackAndWhite(page);
    return page;
}

QImage renderNote(const Note& note, PageReport& report) {
    const Placement placement = notePlacement(note.size, note.view);
    const double unit = 1 / placement.scale;
    const Typesetter type(unit);
    const double left = MarginPx * unit;
    double y = MarginPx / 2 * unit;

    QImage page = blankPage(note.size.w, note.size.h);
    QPainter painter(&page);
    painter.setRenderHint(QPainter::Antialiasing);
    const std::vector<Chunk> chunks = type.chunks(note.text, QString::fromStdString(note.heading));
    printLines(painter, type, type.wrap(chunks, note.size.w - 2 * left, 0), left, y);
    painter.end();

    report.fontPx = type.fontPx();
    report.usedPx = y * placement.scale + MarginPx / 2;
    report.limitPx = placement.visibleBottom;
    report.optionColumns = 0;
    if (report.usedPx > report.limitPx) {
        throw SourceError(note.where + ": текст не помещается в картинку " +
                          std::to_string(note.size.w) + " × " + std::to_string(note.size.h) +
                          " (нужно " + std::to_string(static_cast<int>(std::ceil(report.usedPx))) +
                          " пикселей экрана, видно " +
                          std::to_string(static_cast<int>(report.limitPx)) + "); сократите текст");
    }
    toBlackAndWhite(page);
    return page;
}

}  // namespace bank::source
