#include "platform/qt/program_style.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFocusFrame>
#include <QLineEdit>
#include <QPainter>
#include <QPointer>
#include <QStyleFactory>
#include <QStyleOption>

#include "platform/focus_frame.h"

namespace platform::qt {
namespace {

constexpr int FocusMargin = FocusFrame::EdgeWidth + FocusFrame::Width;

// A ring of `width` pixels just inside `rect`.
void drawRing(QPainter& painter, const QRect& rect, int width, std::uint32_t rgb) {
    QPen pen(QColor::fromRgb(rgb), width);
    pen.setJoinStyle(Qt::MiterJoin);
    painter.setPen(pen);
    const qreal half = width / 2.0;
    painter.drawRect(QRectF(rect).adjusted(half, half, -half, -half));
}

}  // namespace

ProgramStyle::ProgramStyle() : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion"))) {}

int ProgramStyle::styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                            QStyleHintReturn* returnData) const {
    if (hint == SH_MenuBar_AltKeyNavigation) {
        return 1;
    }
    return QProxyStyle::styleHint(hint, option, widget, returnData);
}

int ProgramStyle::pixelMetric(PixelMetric metric, const QStyleOption* option,
                              const QWidget* widget) const {
    if (metric == PM_FocusFrameHMargin || metric == PM_FocusFrameVMargin) {
        return FocusMargin;
    }
    return QProxyStyle::pixelMetric(metric, option, widget);
}

void ProgramStyle::drawControl(ControlElement element, const QStyleOption* option,
                               QPainter* painter, const QWidget* widget) const {
    if (element == CE_FocusFrame) {
        // Around the control, outside it: the dark ring, then the white edge.
        painter->save();
        painter->setBrush(Qt::NoBrush);
        drawRing(*painter, option->rect, FocusFrame::EdgeWidth, FocusFrame::EdgeRgb);
        const int edge = FocusFrame::EdgeWidth;
        drawRing(*painter, option->rect.adjusted(edge, edge, -edge, -edge), FocusFrame::Width,
                 FocusFrame::Rgb);
        painter->restore();
        return;
    }
    if (element == CE_MenuBarItem && (option->state & State_Selected)) {
        // Fusion highlights an item of the menu bar only while its menu is open; reached by the
        // keyboard, the item is highlighted as well.
        QStyleOptionMenuItem selected = *qstyleoption_cast<const QStyleOptionMenuItem*>(option);
        selected.state |= State_Sunken;
        QProxyStyle::drawControl(element, &selected, painter, widget);
        return;
    }
    QProxyStyle::drawControl(element, option, painter, widget);
}

void ProgramStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option,
                                 QPainter* painter, const QWidget* widget) const {
    if (element == PE_FrameFocusRect) {
        return;  // the focus frame around the whole control stands for it
    }
    QProxyStyle::drawPrimitive(element, option, painter, widget);
}

void showFocusFrames(QApplication& application) {
    // The frame lives among the focused control's siblings and goes with them (a dialog's), so
    // it is made again when needed.
    QObject::connect(&application, &QApplication::focusChanged, &application,
                     [frame = QPointer<QFocusFrame>()](QWidget*, QWidget* now) mutable {
                         const bool framed = qobject_cast<QAbstractButton*>(now) != nullptr ||
                                             qobject_cast<QLineEdit*>(now) != nullptr;
                         if (frame == nullptr && framed) {
                             frame = new QFocusFrame;
                         }
                         if (frame != nullptr) {
                             frame->setWidget(framed ? now : nullptr);
                         }
                     });
}

}  // namespace platform::qt
