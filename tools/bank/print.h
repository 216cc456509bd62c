#pragma once

#include <QFont>
#include <QImage>
#include <QString>
#include <utility>
#include <vector>

namespace bank::source {

/// Sizes of the printed page in screen pixels, as the student sees them after the display rule.
inline constexpr double TextPx = 16;  // body text: comfortably above 14 px per line
inline constexpr double LineSpacing = 1.3;
inline constexpr double ScriptRatio = 0.8;  // raised and lowered text
// An index's Cyrillic letters, a word's abbreviation (U_{з}, F_{тр}): larger, so that a small
// letter reads as a letter and not as a digit (з as 3).
inline constexpr double IndexWordRatio = 0.9;
inline constexpr double MarginPx = 10;
// Glyphs are thickened by this pen so that their thinnest strokes survive whole-pixel shrinking.
inline constexpr double TextPenPx = 0.25;

/// The text cut where it turns between upright and italic print, each piece with whether it is
/// italic: a physical quantity's letter is, as the exam prints it (Latin letters, small Greek
/// letters but π, the flux Φ); units in Cyrillic, digits, signs, Δ and the functions' names
/// (sin, max, const …) are upright.
std::vector<std::pair<QString, bool>> italicSpans(const QString& text);

/// The upright face of the print at `px` source pixels.
QFont textFont(int px, bool bold = false);

/// The face of a quantity's letters, as the exam prints them: a serif italic, whose I and l
/// differ, a little larger than the upright face at `px`, whose x-height it then matches.
QFont quantityFont(int px);

/// A white picture of the given size in source pixels to print on.
QImage blankPage(int width, int height);

/// Turns the antialiased page into pure black print on pure white: black where its grey is
/// darker than `inkLevel` (0 black to 255 white).
void toBlackAndWhite(QImage& page, int inkLevel = 128);

/// The level at which an SVG drawing's grey turns black: its edges' faint grey counts as ink.
inline constexpr int DrawingInkLevel = 200;

/// A pen width in source pixels for a stroke of `screenPx` on screen at `scale`: never thinner
/// than the whole pixels one screen pixel drops, so no stroke breaks when shrunk.
double strokeWidth(double screenPx, double scale);

}  // namespace bank::source
