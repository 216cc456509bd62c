/*
 * Prints a question or a note on a white page in source pixels, with every size chosen in screen
 * pixels and multiplied by `unit` (1 / scale). After the display rule shrinks the page, text then
 * shows at TextPx on screen. renderQuestion gets the placement and may first paint a drawing at
 * the right, which narrows the text column. It then prints the question's paragraphs and its
 * options top down, and one running `y` is shared by every print call. The PageReport is filled
 * before the fit check, so failFit can quote it. Only a page that fits is thresholded to black and
 * white and returned.
 */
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
#include "tools/bank/typesetter.h"

namespace bank::source {
namespace {

// The options side by side in as many columns as their widths allow (4, 2 or 1).
int optionColumns(const std::vector<std::vector<Chunk>>& options, const Typesetter& type,
                  double width) {
    // Each chunk counts its width plus one space, the option's number chunk included.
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
        // With width 800 and a gap of 20, an option up to 180 wide allows four columns and one up
        // to 380 allows two. Four and two both divide four options into whole rows, as the row
        // loop in renderQuestion needs.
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
        // The line's top is at `y`; its baseline is one ascent below it.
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
    // At scale 0.5, `unit` is 2, so MarginPx of 10 screen pixels becomes 20 source pixels.
    const double unit = 1 / placement.scale;
    const Typesetter type(unit, TextPx);
    const double left = MarginPx * unit;
    double width = question.picture.w - 2 * left;
    // Printing starts below the rows the view cuts off at the top.
    double y = (placement.visibleTop + MarginPx) * unit;

    QImage page = blankPage(question.picture.w, question.picture.h);
    QPainter painter(&page);
    painter.setRenderHint(QPainter::Antialiasing);

    // A drawing outside the figure views stands at the right; the text wraps left of it.
    double drawingBottomPx = 0;
    // A question with a figure view has its drawing shown there instead of on this page.
    if (question.figure && !hasFigureView(question)) {
        const Drawing drawing(question, folder);
        const QSizeF screen = drawing.screenSize();
        width -= (screen.width() + MarginPx) * unit;
        // The text column left of the drawing is measured in screen pixels against
        // NarrowestTextPx.
        if (width * placement.scale < NarrowestTextPx) {
            failDrawingFit(question, screen,
                           "тексту слева от рисунка остаётся меньше " +
                               std::to_string(static_cast<int>(NarrowestTextPx)) +
                               " пикселей экрана; сделайте рисунок уже");
        }
        // This is the drawing's bottom in screen pixels, measured from the same top as the text;
        // it also counts in `usedPx`.
        drawingBottomPx = y * placement.scale + screen.height() + MarginPx / 2;
        if (drawingBottomPx > placement.visibleBottom) {
            failDrawingFit(question, screen,
                           "видно " + std::to_string(static_cast<int>(placement.visibleBottom)) +
                               " пикселей экрана по высоте; сделайте рисунок ниже или картинку "
                               "шире и выше");
        }
        // The drawing sits flush with the right margin, its top level with the first line of text.
        drawing.paint(painter,
                      QRectF(question.picture.w - left - screen.width() * unit, y,
                             screen.width() * unit, screen.height() * unit),
                      placement.scale);
    }

    // Every print moves the shared `y` down by its lines.
    const auto print = [&](const std::vector<Line>& lines, double x) {
        printLines(painter, type, lines, x, y);
    };

    // Paragraphs of the question; the first carries the question's number.
    const QString number = QString::number(question.number) + ".";
    std::vector<std::vector<Chunk>> paragraphs;
    std::size_t start = 0;
    // Each "\n" starts a new paragraph, and only the first one gets the number. A text without
    // "\n" becomes one numbered paragraph in the push below, and so does an empty text.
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
    // A gap of 0.4 line separates the question from its options.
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
        // Every column of a row starts at `rowTop`, and the row ends under its tallest option.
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
    // Painting is ended before toBlackAndWhite rewrites the pixels.
    painter.end();

    report.fontPx = type.fontPx();
    // The print's bottom gets half a margin below it, and the drawing's bottom counts when it is
    // lower.
    report.usedPx = std::max(y * placement.scale + MarginPx / 2, drawingBottomPx);
    report.limitPx = placement.visibleBottom;
    report.optionColumns = columns;
    if (report.usedPx > report.limitPx) {
        failFit(question, report);
    }
    toBlackAndWhite(page);
    return page;
}

// A note has one paragraph and no options, and its view shows the whole picture, so printing
// starts half a margin from the top and uses the full width.
QImage renderNote(const Note& note, PageReport& report) {
    const Placement placement = notePlacement(note.size, note.view);
    const double unit = 1 / placement.scale;
    const Typesetter type(unit, TextPx);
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
    // A zero column count marks a page without options.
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
