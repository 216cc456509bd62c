/*
 * Builds a fixed-size white window that stacks the given bitmaps one under another, laid out by
 * stackPictures within the screen's work area. Each bitmap is shown by an ImageView child placed
 * inside a margin. A timer started on each showing lets a mouse press count only once the
 * double-click interval has passed. A counting press followed by its release rejects the dialog,
 * as do Esc and the shrink command key.
 */
#include "platform/qt/enlarged_dialog.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QScreen>
#include <QStyleHints>
#include <vector>

#include "platform/picture_fit.h"
#include "platform/qt/form_window.h"
#include "platform/qt/image_view.h"
#include "platform/qt/screen_place.h"

namespace platform::qt {
namespace {

// What the window manager's frame may take.
constexpr QSize FrameRoom{16, 48};

}  // namespace

EnlargedDialog::EnlargedDialog(const EnlargedPictures& pictures) {
    setWindowTitle(QString::fromStdString(pictures.title));
    setAccessibleName(QString::fromStdString(pictures.title));
    setAccessibleDescription(QString::fromStdString(pictures.description));
    QPalette white = palette();
    white.setColor(QPalette::Window, Qt::white);
    setPalette(white);
    setAutoFillBackground(true);

    // The room left once the frame allowance and a margin on each side are taken from the work
    // area: a 1280 × 1024 area leaves 1264 × 976 before the margins.
    const QSize room =
        screen()->availableGeometry().size() - FrameRoom - QSize(2, 2) * EnlargedMargin;
    const StackedPictures stacked =
        stackPictures(bitmapSizes(pictures.bitmaps), {room.width(), room.height()}, EnlargedMargin);
    for (std::size_t i = 0; i < stacked.places.size(); ++i) {
        const Rect& place = stacked.places[i];
        const Picture picture{.format = PictureFormat::Bitmap, .bytes = pictures.bitmaps[i]};
        auto* view = new ImageView(picture, QSize(place.w, place.h), this);
        view->setGeometry(EnlargedMargin + place.x, EnlargedMargin + place.y, place.w, place.h);
    }
    setFixedSize(stacked.whole.w + 2 * EnlargedMargin, stacked.whole.h + 2 * EnlargedMargin);
}

void EnlargedDialog::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    placeOnScreen(*this, 2);
    shown_.start();
}

void EnlargedDialog::keyPressEvent(QKeyEvent* event) {
    if (commandKeyOf(*event) == CommandKey::Shrink) {
        reject();
        return;
    }
    QDialog::keyPressEvent(event);  // Esc rejects
}

void EnlargedDialog::mousePressEvent(QMouseEvent* event) {
    // The second click of a double-click that opened the window closes nothing.
    pressed_ = shown_.isValid() &&
               shown_.elapsed() >= QGuiApplication::styleHints()->mouseDoubleClickInterval();
    event->accept();
}

void EnlargedDialog::mouseReleaseEvent(QMouseEvent* event) {
    event->accept();
    // A release closes the window only after a press that counted, so a release alone closes
    // nothing.
    if (pressed_) {
        reject();
    }
}

}  // namespace platform::qt
