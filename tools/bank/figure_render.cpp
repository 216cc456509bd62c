#include "tools/bank/figure_render.h"

#include <QFile>
#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <QSvgRenderer>
#include <algorithm>
#include <cmath>

#include "data/picture_views.h"

#include "tools/bank/placement.h"
#include "tools/bank/print.h"
#include "tools/bank/typesetter.h"

namespace bank::source {
namespace {

// Sizes in screen pixels.
constexpr double LabelPx = 16;
constexpr double AxisPx = 1.4;
constexpr double CurvePx = 2.2;
constexpr double GridPx = 1.2;
constexpr double ArrowPx = 7;
constexpr double TickPx = 4;

// Graphs read best a little wider than high: the number of columns that brings the cells of
// an area `aspect` times wider than high closest to that shape.
int gridColumns(int count, double aspect) {
    constexpr double Preferred = 1.5;
    int best = 1;
    double bestMiss = 1e9;
    for (int columns = 1; columns <= count; ++columns) {
        if (count % columns != 0) {  // no empty cells
            continue;
        }
        const int rows = count / columns;
        const double miss = std::abs(std::log(aspect * rows / columns / Preferred));
        if (miss < bestMiss) {
            best = columns;
            bestMiss = miss;
        }
    }
    return best;
}

QString numberText(double value) {
    QString text = QString::number(value, 'g', 6).replace('.', ',');
    return value < 0 ? text.replace('-', u'\u2212') : text;
}

class GraphPainter {
  public:
    GraphPainter(QPainter& painter, double unit)
        : painter_(painter), unit_(unit), type_(unit, LabelPx) {
        font_ = textFont(static_cast<int>(std::lround(LabelPx * unit)));
    }

    // Draws `graph` inside `cell` (source pixels).
    void draw(const Graph& graph, const QRectF& cell) {
        const QFontMetricsF metrics(font_);
        const double label = metrics.height();
        const double tickLabels = widestTick(graph.vertical, metrics);
        // Room for the caption and the vertical axis's numbers on the left, the arrow's name at
        // the top, the horizontal axis's numbers below.
        const double captionWidth =
            graph.caption.empty() ? 0
                                  : widthOf(QString::fromStdString(graph.caption)) + 0.4 * label;
        plot_ = QRectF(cell.left() + captionWidth + tickLabels + 0.6 * label,
                       cell.top() + 1.3 * label, 0, 0);
        plot_.setRight(cell.right() - 1.2 * label);
        plot_.setBottom(cell.bottom() - 1.1 * label);
        horizontal_ = &graph.horizontal;
        vertical_ = &graph.vertical;
        curvePoints_.clear();
        placed_.clear();
        for (const Curve& curve : graph.curves) {
            const std::vector<QPointF> points = sampled(curve);
            curvePoints_.insert(curvePoints_.end(), points.begin(), points.end());
        }

        drawGrid();
        drawAxes();
        for (const Curve& curve : graph.curves) {
            drawCurve(curve);
        }
        if (!graph.caption.empty()) {
            text(QString::fromStdString(graph.caption),
                 QPointF(cell.left(), cell.top() + metrics.ascent()), Qt::AlignLeft);
        }
    }

  private:
    double widestTick(const Axis& axis, const QFontMetricsF& metrics) const {
        double widest = metrics.horizontalAdvance(QStringLiteral("0"));
        for (double tick : axis.ticks) {
            widest = std::max(widest, metrics.horizontalAdvance(numberText(tick)));
        }
        return widest;
    }

    QPointF at(double h, double v) const {
        const double x = plot_.left() + (h - horizontal_->from) /
                                            (horizontal_->to - horizontal_->from) * plot_.width();
        const double y = plot_.bottom() -
                         (v - vertical_->from) / (vertical_->to - vertical_->from) * plot_.height();
        return {x, y};
    }

    // Where the axes cross: at zero when zero is in range, else at the range's start.
    double crossing(const Axis& axis) const {
        return axis.from <= 0 && axis.to >= 0 ? 0 : axis.from;
    }

    QPen pen(double screenPx) const {
        QPen pen(Qt::black, strokeWidth(screenPx, 1 / unit_));
        pen.setCapStyle(Qt::FlatCap);
        return pen;
    }

    void drawGrid() {
        QPen dashed = pen(GridPx);
        dashed.setDashPattern({3, 3});
        painter_.setPen(dashed);
        for (double h : steps(*horizontal_)) {
            painter_.drawLine(at(h, vertical_->from), at(h, vertical_->to));
        }
        for (double v : steps(*vertical_)) {
            painter_.drawLine(at(horizontal_->from, v), at(horizontal_->to, v));
        }
    }

    // The grid's positions within the axis's range, zero excluded (the other axis lies there).
    static std::vector<double> steps(const Axis& axis) {
        std::vector<double> positions;
        if (axis.grid <= 0) {
            return positions;
        }
        for (double i = std::ceil(axis.from / axis.grid); i * axis.grid <= axis.to + 1e-9; ++i) {
            if (i != 0) {
                positions.push_back(i * axis.grid);
            }
        }
        return positions;
    }

    void drawAxes() {
        painter_.setPen(pen(AxisPx));
        const double h0 = crossing(*horizontal_);
        const double v0 = crossing(*vertical_);
        const double arrow = ArrowPx * unit_;
        const double tick = TickPx * unit_;
        const QFontMetricsF metrics(font_);

        // Horizontal axis with its arrow, name and numbers.
        const QPointF hEnd(plot_.right() + 1.2 * arrow, at(0, v0).y());
        painter_.drawLine(QPointF(at(horizontal_->from, v0).x(), hEnd.y()), hEnd);
        arrowHead(hEnd, QPointF(-arrow, 0));
        for (double h : horizontal_->ticks) {
            const QPointF p = at(h, v0);
            painter_.drawLine(p - QPointF(0, tick), p + QPointF(0, tick));
            // Under its tick, or beside it where the curve crosses the axis there.
            const double below = p.y() + metrics.height();
            textClear(numberText(h), {{QPointF(p.x(), below), Qt::AlignHCenter},
                                      {QPointF(p.x() - tick, below), Qt::AlignRight},
                                      {QPointF(p.x() + tick, below), Qt::AlignLeft}});
        }
        // The axis's name under its arrow, or above it where a number or the curve is there.
        const QString hLabel = QString::fromStdString(horizontal_->label);
        textClear(hLabel, {{QPointF(hEnd.x(), hEnd.y() + metrics.height()), Qt::AlignRight},
                           {QPointF(hEnd.x(), hEnd.y() - 0.5 * metrics.height()), Qt::AlignRight}});

        // Vertical axis with its arrow, name and numbers.
        const QPointF vEnd(at(h0, 0).x(), plot_.top() - 1.2 * arrow);
        painter_.drawLine(QPointF(vEnd.x(), at(h0, vertical_->from).y()), vEnd);
        arrowHead(vEnd, QPointF(0, arrow));
        const QString vLabel = QString::fromStdString(vertical_->label);
        const double nameBaseline = vEnd.y() + 0.7 * metrics.height();
        textClear(vLabel,
                  {{QPointF(vEnd.x() + 0.5 * metrics.height(), nameBaseline), Qt::AlignLeft},
                   {QPointF(vEnd.x() - 0.5 * metrics.height(), nameBaseline), Qt::AlignRight}});
        for (double v : vertical_->ticks) {
            const QPointF p = at(h0, v);
            painter_.drawLine(p - QPointF(tick, 0), p + QPointF(tick, 0));
            text(numberText(v), QPointF(p.x() - 1.5 * tick, p.y() + 0.35 * metrics.height()),
                 Qt::AlignRight);
        }
        // The origin's 0, below and to the left of the crossing.
        if (h0 == 0 && v0 == 0) {
            const QPointF origin = at(0, 0);
            text(QStringLiteral("0"),
                 QPointF(origin.x() - 1.5 * tick, origin.y() + metrics.height()), Qt::AlignRight);
        }
    }

    void arrowHead(const QPointF& tip, const QPointF& back) {
        const QPointF side(back.y() * 0.4, -back.x() * 0.4);
        QPainterPath head;
        head.moveTo(tip);
        head.lineTo(tip + back + side);
        head.lineTo(tip + back - side);
        head.closeSubpath();
        painter_.fillPath(head, Qt::black);
    }

    std::vector<QPointF> sampled(const Curve& curve) const {
        constexpr int Steps = 600;
        std::vector<QPointF> points;
        for (int i = 0; i <= Steps; ++i) {
            const double h = curve.from + (curve.to - curve.from) * i / Steps;
            points.push_back(at(h, curve.function(h)));
        }
        return points;
    }

    void drawCurve(const Curve& curve) {
        QPen line = pen(CurvePx);
        line.setCapStyle(Qt::RoundCap);
        line.setJoinStyle(Qt::RoundJoin);
        painter_.setPen(line);
        const std::vector<QPointF> points = sampled(curve);
        QPainterPath path(points.front());
        for (const QPointF& point : points) {
            path.lineTo(point);
        }
        painter_.drawPath(path);
    }

    struct Anchor {
        QPointF point;  ///< The baseline's height and the alignment's x.
        Qt::Alignment alignment;
    };

    // A label's width in print: its markup set as the questions' text sets it.
    double widthOf(const QString& content) const {
        double width = 0;
        type_.path(content.toStdString(), width);
        return width;
    }

    // The text's left edge for an anchor.
    double leftOf(const QString& content, const Anchor& anchor) const {
        const double width = widthOf(content);
        if (anchor.alignment & Qt::AlignRight) {
            return anchor.point.x() - width;
        }
        return anchor.alignment & Qt::AlignHCenter ? anchor.point.x() - width / 2
                                                   : anchor.point.x();
    }

    // The text's box at the anchor, with a curve's width around it.
    QRectF boxOf(const QString& content, const Anchor& anchor) const {
        const QFontMetricsF metrics(font_);
        const double margin = CurvePx * unit_;
        return {leftOf(content, anchor) - margin, anchor.point.y() - metrics.ascent() - margin,
                widthOf(content) + 2 * margin, metrics.ascent() + metrics.descent() + 2 * margin};
    }

    // Whether neither a curve nor a text placed by textClear runs through the box.
    bool isClear(const QRectF& box) const {
        return std::none_of(curvePoints_.begin(), curvePoints_.end(),
                            [&](const QPointF& point) { return box.contains(point); }) &&
               std::none_of(placed_.begin(), placed_.end(),
                            [&](const QRectF& other) { return box.intersects(other); });
    }

    // The text at the first of the anchors where it is clear, else at the first.
    void textClear(const QString& content, const std::vector<Anchor>& anchors) {
        const auto clear = std::find_if(anchors.begin(), anchors.end(), [&](const Anchor& anchor) {
            return isClear(boxOf(content, anchor));
        });
        const Anchor& chosen = clear == anchors.end() ? anchors.front() : *clear;
        placed_.push_back(boxOf(content, chosen));
        text(content, chosen.point, chosen.alignment);
    }

    // Text with its baseline at `anchor.y()`, aligned on `anchor.x()`, set as the questions' text
    // is: a quantity's letters in italics, powers raised and indices lowered.
    void text(const QString& content, const QPointF& anchor, Qt::Alignment alignment) {
        double width = 0;
        const QPainterPath path = type_.path(content.toStdString(), width)
                                      .translated(leftOf(content, {anchor, alignment}), anchor.y());
        // A white halo keeps a number readable where a curve or grid line passes under it.
        const double halo = 4 * TextPenPx * unit_ + strokeWidth(2 * CurvePx, 1 / unit_);
        painter_.strokePath(path,
                            QPen(Qt::white, halo, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        painter_.fillPath(path, Qt::black);
        painter_.strokePath(path, type_.thickening());
    }

    QPainter& painter_;
    double unit_;
    Typesetter type_;
    QFont font_;  ///< For the labels' heights.
    QRectF plot_;
    std::vector<QPointF> curvePoints_;
    std::vector<QRectF> placed_;  ///< The graph's texts placed clear of the curves.
    const Axis* horizontal_ = nullptr;
    const Axis* vertical_ = nullptr;
};

// The graphs side by side (or in rows) inside `area`.
void paintGraphs(QPainter& painter, const std::vector<Graph>& graphs, const QRectF& area,
                 double unit) {
    GraphPainter painterOfGraphs(painter, unit);
    const int count = static_cast<int>(graphs.size());
    const int columns = gridColumns(count, area.width() / area.height());
    const int rows = (count + columns - 1) / columns;
    const QSizeF cell(area.width() / columns, area.height() / rows);
    for (int i = 0; i < count; ++i) {
        const QPointF corner(area.left() + (i % columns) * cell.width(),
                             area.top() + (i / columns) * cell.height());
        painterOfGraphs.draw(graphs[i], QRectF(corner, cell));
    }
}

std::string sizeText(const QSizeF& size) {
    return std::to_string(std::lround(size.width())) + " × " +
           std::to_string(std::lround(size.height()));
}

[[noreturn]] void failDrawing(const Question& question, const std::string& what) {
    throw SourceError("Вопрос " + std::to_string(question.number) + ", строка " +
                      std::to_string(question.figure->line) + ": рисунок " +
                      question.figure->drawing + " " + what);
}

}  // namespace

Drawing::Drawing(const Question& question, const std::string& folder) : figure_(*question.figure) {
    if (figure_.drawing.empty()) {
        return;
    }
    QFile file(QString::fromStdString(folder + "/" + figure_.drawing));
    if (!file.open(QIODevice::ReadOnly)) {
        failDrawing(question, "не найден (путь — от папки файла теста)");
    }
    svg_ = file.readAll();
    const QSvgRenderer renderer(svg_);
    if (!renderer.isValid() || renderer.defaultSize().isEmpty()) {
        failDrawing(question, "не читается как SVG с шириной и высотой (width, height)");
    }
    svgSize_ = renderer.defaultSize();
}

QSizeF Drawing::screenSize() const {
    return figure_.drawing.empty() ? QSizeF(figure_.size.w, figure_.size.h) : svgSize_;
}

void Drawing::paint(QPainter& painter, const QRectF& target, double scale) const {
    if (figure_.drawing.empty()) {
        paintGraphs(painter, figure_.graphs, target, 1 / scale);
        return;
    }
    // Drawn apart and turned black wherever its print is more than faintly grey: an editor's
    // strokes and type have no thickening pen, and the thinnest would break when shrunk.
    const QRect box = target.toAlignedRect();
    QImage layer = blankPage(box.width(), box.height());
    QPainter layerPainter(&layer);
    layerPainter.setRenderHint(QPainter::Antialiasing);
    QSvgRenderer renderer(svg_);
    renderer.render(&layerPainter, QRectF(target.topLeft() - box.topLeft(), target.size()));
    layerPainter.end();
    toBlackAndWhite(layer, DrawingInkLevel);
    painter.drawImage(box.topLeft(), layer);
}

QImage renderFigure(const Question& question, const std::string& folder) {
    const Figure& figure = *question.figure;
    const Drawing drawing(question, folder);
    const Placement placement = figurePlacement(question);
    QImage page = blankPage(figurePictureSize(question).w, figurePictureSize(question).h);
    QPainter painter(&page);
    painter.setRenderHint(QPainter::Antialiasing);
    if (figure.drawing.empty()) {
        const double margin = MarginPx / placement.scale / 2;
        drawing.paint(painter,
                      QRectF(margin, margin, page.width() - 2 * margin, page.height() - 2 * margin),
                      placement.scale);
    } else {
        const QSizeF screen = drawing.screenSize();
        const platform::Rect view = figureViewPlace(question.number);
        const QSizeF room(QuestionAreaWidth - view.x, QuestionAreaHeight - view.y);
        if (screen.width() > room.width() || screen.height() > room.height()) {
            failDrawing(question, "велик для места под вопросом: " + sizeText(screen) +
                                      " пикселей экрана, а помещается " + sizeText(room));
        }
        drawing.paint(painter, QRectF(QPointF(0, 0), screen / placement.scale), placement.scale);
    }
    painter.end();
    toBlackAndWhite(page);
    return page;
}

}  // namespace bank::source
