#include "tools/bank/print.h"

#include <QStringList>
#include <cmath>

namespace bank::source {
namespace {

// Words of Latin letters printed upright: functions, and the words an index may be.
bool isUprightWord(const QString& word) {
    static const QStringList words = {
        QStringLiteral("sin"), QStringLiteral("cos"),  QStringLiteral("tg"),
        QStringLiteral("ctg"), QStringLiteral("ln"),   QStringLiteral("lg"),
        QStringLiteral("exp"), QStringLiteral("sqrt"), QStringLiteral("max"),
        QStringLiteral("min"), QStringLiteral("const")};
    return words.contains(word);
}

bool isLatin(QChar c) {
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z');
}

// A quantity's letter as the exam prints it: Latin, or a small Greek letter other than π, and the
// flux Φ; units (in Cyrillic), digits, signs and Δ stay upright.
bool isQuantityLetter(QChar c) {
    return isLatin(c) || (c >= u'α' && c <= u'ω' && c != u'π') || c == u'Φ';
}

}  // namespace

std::vector<std::pair<QString, bool>> italicSpans(const QString& text) {
    std::vector<bool> italic(static_cast<std::size_t>(text.size()));
    for (qsizetype i = 0; i < text.size();) {
        qsizetype end = i + 1;
        if (isLatin(text[i])) {
            while (end < text.size() && isLatin(text[end])) {
                ++end;
            }
            const bool upright = isUprightWord(text.mid(i, end - i));
            for (qsizetype k = i; k < end; ++k) {
                italic[static_cast<std::size_t>(k)] = !upright;
            }
        } else {
            italic[static_cast<std::size_t>(i)] = isQuantityLetter(text[i]);
        }
        i = end;
    }
    std::vector<std::pair<QString, bool>> spans;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const bool on = italic[static_cast<std::size_t>(i)];
        if (spans.empty() || spans.back().second != on) {
            spans.emplace_back(QString(), on);
        }
        spans.back().first += text[i];
    }
    return spans;
}

QFont textFont(int px, bool bold) {
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPixelSize(px);
    font.setBold(bold);
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

QFont quantityFont(int px) {
    // Liberation Serif's x-height is 0.46 of its size, Liberation Sans's 0.53.
    constexpr double SerifRatio = 1.12;
    QFont font(QStringLiteral("Liberation Serif"));
    font.setPixelSize(static_cast<int>(std::lround(px * SerifRatio)));
    font.setItalic(true);
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

QImage blankPage(int width, int height) {
    QImage page(width, height, QImage::Format_RGB32);
    page.fill(Qt::white);
    return page;
}

void toBlackAndWhite(QImage& page, int inkLevel) {
    for (int y = 0; y < page.height(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(page.scanLine(y));
        for (int x = 0; x < page.width(); ++x) {
            row[x] = qGray(row[x]) < inkLevel ? qRgb(0, 0, 0) : qRgb(255, 255, 255);
        }
    }
}

double strokeWidth(double screenPx, double scale) {
    // An antialiased stroke may lose one pixel to the black-and-white threshold.
    return std::max(std::ceil(screenPx / scale), std::ceil(1 / scale) + 1);
}

}  // namespace bank::source
