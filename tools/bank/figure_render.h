#pragma once

#include <QByteArray>
#include <QImage>
#include <QPainter>
#include <QSizeF>
#include <string>

#include "tools/bank/question_source.h"

namespace bank::source {

/// A question's drawing as it prints: an SVG file of the test's folder, or graphs plotted side by
/// side.
class Drawing {
  public:
    /// Question k's drawing; SVG files are read from `folder`. Throws SourceError naming the
    /// question and its line «Рисунок:» when the file is missing or is no SVG the renderer reads.
    Drawing(const Question& question, const std::string& folder);

    /// Its size on screen in pixels: an SVG's width and height; graphs' as the source gives it.
    QSizeF screenSize() const;

    /// Paints it black on white into `target` (source pixels of a picture shown at `scale`):
    /// an SVG stretched to the target, graphs with labels and strokes sized for the screen.
    void paint(QPainter& painter, const QRectF& target, double scale) const;

  private:
    const Figure& figure_;
    QByteArray svg_;
    QSizeF svgSize_;
};

/// Draws question 7's or 9's figure for its figure view, black on white: its graphs at the
/// figure's size, or its SVG at its screen size in the top-left corner of a picture the view
/// shows whole.
QImage renderFigure(const Question& question, const std::string& folder);

}  // namespace bank::source
