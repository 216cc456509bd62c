/*
 * Draws the raised frame first and then the caption, centred in the contents rectangle on top of
 * it; an empty caption leaves only the frame.
 */
#include "platform/qt/panel.h"

#include <QPainter>

namespace platform::qt {

Panel::Panel(QWidget* parent) : QFrame(parent) {
    setFrameStyle(QFrame::Panel | QFrame::Raised);
}

void Panel::setCaption(const QString& caption) {
    caption_ = caption;
    update();
}

void Panel::paintEvent(QPaintEvent* event) {
    QFrame::paintEvent(event);
    if (!caption_.isEmpty()) {
        QPainter painter(this);
        painter.drawText(contentsRect(), Qt::AlignCenter, caption_);
    }
}

}  // namespace platform::qt
