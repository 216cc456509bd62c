/*
 * Paints the welcome window's title picture into a fixed-size opaque image in layers, back to
 * front: a sky gradient with a grid, an atom, a damped wave with its envelope, faint formulas, the
 * title lines with a shadow, an optional credit line, and finally grain over the finished pixels.
 * drawTitlePicture fixes that order, so each later layer covers the earlier ones. readCredit turns
 * a three-line text into the Credit that drawTitlePicture takes. The grain's seed is fixed, so the
 * same credit always gives the same picture.
 */
#include "tools/bank/title_picture.h"

#include <QFontMetricsF>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <cmath>
#include <cstdint>
#include <sstream>

namespace bank::source {
namespace {

// Qt takes an integer pixel size, so the size is rounded to the nearest whole pixel.
QFont font(const QString& family, double px, bool bold, bool italic = false) {
    QFont font(family);
    font.setPixelSize(static_cast<int>(std::lround(px)));
    font.setBold(bold);
    font.setItalic(italic);
    return font;
}

// The glow is translucent and fades to nothing at radius 330, so it brightens the gradient around
// the atom rather than replacing it.
void drawSky(QPainter& painter) {
    QLinearGradient sky(0, 0, 0, TitleHeight);
    sky.setColorAt(0, QColor(0x08, 0x14, 0x2e));
    sky.setColorAt(1, QColor(0x12, 0x33, 0x5e));
    painter.fillRect(0, 0, TitleWidth, TitleHeight, sky);
    QRadialGradient glow(QPointF(455, 395), 330);
    glow.setColorAt(0, QColor(0x3d, 0x7f, 0xc9, 150));
    glow.setColorAt(1, QColor(0x3d, 0x7f, 0xc9, 0));
    painter.fillRect(0, 0, TitleWidth, TitleHeight, glow);

    // Squared paper, as in a physics notebook.
    painter.setPen(QPen(QColor(255, 255, 255, 16), 1));
    // Lines are spaced 24 px apart starting at 9, so vertical lines fall at x = 9, 33, … 633, the
    // last one below 649.
    for (int x = 9; x < TitleWidth; x += 24) {
        painter.drawLine(x, 0, x, TitleHeight);
    }
    for (int y = 9; y < TitleHeight; y += 24) {
        painter.drawLine(0, y, TitleWidth, y);
    }
}

// A planetary model of the atom: three orbits around a glowing nucleus.
void drawAtom(QPainter& painter, const QPointF& centre) {
    // Each orbit is turned 60° from the last (−15°, 45°, 105°). The save/restore pair keeps
    // translations and rotations from piling up across iterations. The electron's parametric angle
    // (0.9, 3.0, 5.1 rad) spreads the three sparks around their ellipses.
    for (int orbit = 0; orbit < 3; ++orbit) {
        painter.save();
        painter.translate(centre);
        painter.rotate(orbit * 60.0 - 15.0);
        painter.setPen(QPen(QColor(0xa8, 0xd8, 0xff, 150), 2.2));
        painter.setBrush(Qt::NoBrush);
        painter.drawEllipse(QPointF(0, 0), 150, 52);
        const double angle = 0.9 + orbit * 2.1;
        const QPointF electron(150 * std::cos(angle), 52 * std::sin(angle));
        QRadialGradient spark(electron, 11);
        spark.setColorAt(0, QColor(0xe8, 0xf6, 0xff));
        spark.setColorAt(0.45, QColor(0x7c, 0xc4, 0xff, 220));
        spark.setColorAt(1, QColor(0x7c, 0xc4, 0xff, 0));
        painter.setPen(Qt::NoPen);
        painter.setBrush(spark);
        painter.drawEllipse(electron, 11, 11);
        painter.restore();
    }
    // The nucleus is drawn after the orbits, in unrotated coordinates, so it lies on top of every
    // orbit.
    QRadialGradient nucleus(centre, 26);
    nucleus.setColorAt(0, QColor(0xff, 0xf0, 0xc0));
    nucleus.setColorAt(0.35, QColor(0xff, 0xa8, 0x40));
    nucleus.setColorAt(1, QColor(0xff, 0x70, 0x20, 0));
    painter.setPen(Qt::NoPen);
    painter.setBrush(nucleus);
    painter.drawEllipse(centre, 26, 26);
}

// A damped oscillation across the lower part of the picture, with its envelope.
void drawOscillation(QPainter& painter) {
    // The curve is sampled every 2 px with t = x/60 and amplitude 44·e^(−t/7.5): 44 at x = 0 and
    // about 10.4 at x = 648 (t = 10.8). The envelope paths lie ±amplitude around y = 520, so they
    // touch the wave wherever the cosine is ±1. The first sample uses moveTo to start each path.
    QPainterPath wave;
    QPainterPath upper;
    QPainterPath lower;
    for (int x = 0; x <= TitleWidth; x += 2) {
        const double t = x / 60.0;
        const double amplitude = 44 * std::exp(-t / 7.5);
        const double y = 520 - amplitude * std::cos(2.1 * t);
        x == 0 ? wave.moveTo(x, y) : wave.lineTo(x, y);
        x == 0 ? upper.moveTo(x, 520 - amplitude) : upper.lineTo(x, 520 - amplitude);
        x == 0 ? lower.moveTo(x, 520 + amplitude) : lower.lineTo(x, 520 + amplitude);
    }
    // The faint dashed envelope is drawn first so that the solid wave paints over it.
    painter.setBrush(Qt::NoBrush);
    QPen envelope(QColor(0xff, 0xd2, 0x7a, 80), 1.2, Qt::DashLine);
    painter.setPen(envelope);
    painter.drawPath(upper);
    painter.drawPath(lower);
    painter.setPen(QPen(QColor(0xff, 0xd2, 0x7a, 210), 2.6));
    painter.drawPath(wave);
}

void drawFormulas(QPainter& painter) {
    painter.setFont(font(QStringLiteral("Liberation Serif"), 23, false, true));
    painter.setPen(QColor(255, 255, 255, 70));
    const std::pair<QPointF, const char*> formulas[] = {
        {{34, 318}, "F = ma"},     {{196, 372}, "E = mc²"},        {{36, 420}, "pV = νRT"},
        {{396, 596}, "λ = c / ν"}, {{222, 468}, "hν = A + mv²/2"}, {{22, 262}, "ℰ = −ΔΦ/Δt"},
    };
    // The literals are UTF-8, so fromUtf8 keeps symbols such as λ and Φ intact.
    for (const auto& [where, text] : formulas) {
        painter.drawText(where, QString::fromUtf8(text));
    }
}

// Title lines centred near the top, white with a soft shadow.
void drawTitle(QPainter& painter) {
    // Each line is centred by its own advance width. Baselines start at 108 and step by 1.02 font
    // heights.
    const std::pair<const char*, QColor> lines[] = {
        {"Подготовка к ЕГЭ", QColor(0xff, 0xff, 0xff)},
        {"по физике.", QColor(0xff, 0xff, 0xff)},
        {"Часть А.", QColor(0xff, 0xd2, 0x7a)},
    };
    const QFont title = font(QStringLiteral("Liberation Sans"), 60, true);
    const QFontMetricsF metrics(title);
    double baseline = 108;
    for (const auto& [text, colour] : lines) {
        QPainterPath path;
        const QString line = QString::fromUtf8(text);
        path.addText((TitleWidth - metrics.horizontalAdvance(line)) / 2, baseline, title, line);
        // Six strokes of the outline, offset by (3, 4) and narrowing from 12 to 2 px, overlap most
        // near the glyphs. There the faint alpha builds up, giving a soft shadow that fades
        // outwards.
        for (int blur = 6; blur >= 1; --blur) {
            painter.strokePath(
                path.translated(3, 4),
                QPen(QColor(0, 0, 0, 22), blur * 2.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        }
        painter.fillPath(path, colour);
        baseline += metrics.height() * 1.02;
    }
}

// The author and year at the lower left, clear of the welcome window's "Далее" button.
void drawCredit(QPainter& painter, const QString& author, const QString& year) {
    // With no author, nothing is drawn, so the picture names nobody.
    if (author.isEmpty()) {
        return;
    }
    const QString credit = QStringLiteral("Автор: ") + author + QStringLiteral(", ") + year;
    constexpr double Room = 480;
    QFont text = font(QStringLiteral("Liberation Sans"), 17, false);
    const double width = QFontMetricsF(text).horizontalAdvance(credit);
    // If the credit is wider than Room, the size shrinks in proportion. For example, a width of
    // 600 gives 17·480/600 = 13.6, truncated to 13 px, which fits with a little slack.
    if (width > Room) {
        text.setPixelSize(static_cast<int>(17 * Room / width));
    }
    painter.setFont(text);
    // A dark copy one pixel right and down acts as a shadow under the light text.
    painter.setPen(QColor(0, 0, 0, 140));
    painter.drawText(QPointF(19, 592), credit);
    painter.setPen(QColor(0xf0, 0xf4, 0xff));
    painter.drawText(QPointF(18, 591), credit);
}

// Fine film grain: breaks up gradient bands and gives the picture a printed texture.
void addGrain(QImage& image) {
    // A linear congruential generator with a fixed seed gives the same noise on every run. Its top
    // byte mod 15, minus 7, gives −7..7. The same noise value is added to all three channels and
    // clamped to 0..255, so only brightness changes, not hue.
    std::uint32_t state = 20061;
    for (int y = 0; y < image.height(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            state = state * 1664525u + 1013904223u;
            const int noise = static_cast<int>((state >> 24) % 15) - 7;
            const auto shift = [noise](int channel) { return std::clamp(channel + noise, 0, 255); };
            row[x] = qRgb(shift(qRed(row[x])), shift(qGreen(row[x])), shift(qBlue(row[x])));
        }
    }
}

}  // namespace

// Only the first three lines are used; missing ones stay empty strings. Trimming removes
// surrounding whitespace, including a trailing carriage return.
Credit readCredit(const std::string& text) {
    std::istringstream lines(text);
    std::string line[3];
    for (std::string& each : line) {
        std::getline(lines, each);
    }
    return {QString::fromStdString(line[0]).trimmed(), QString::fromStdString(line[1]).trimmed(),
            QString::fromStdString(line[2]).trimmed()};
}

// Format_RGB32 is opaque, and the sky fills every pixel before anything else is drawn. The painter
// is ended before addGrain because the grain rewrites the scan lines directly.
QImage drawTitlePicture(const Credit& credit) {
    QImage image(TitleWidth, TitleHeight, QImage::Format_RGB32);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    drawSky(painter);
    drawAtom(painter, QPointF(462, 392));
    drawOscillation(painter);
    drawFormulas(painter);
    drawTitle(painter);
    drawCredit(painter, credit.author, credit.year);
    painter.end();
    addGrain(image);
    return image;
}

}  // namespace bank::source
