#include "platform/qt/enlarged_dialog.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QScreen>
#include <QStyleHints>
#include <vector>

#include "platform/bitmap_file.h"
#include "platform/picture_fit.h"
#include "platform/qt/image_view.h"
#include "platform/qt/screen_place.h"

namespace platform::qt {
namespace {

// White around the pictures and between them; what the window manager's frame may take.
constexpr int Margin = 8;
constexpr QSize FrameRoom{16, 48};

std::vector<PictureSize> pictureSizes(const EnlargedPictures& pictures) {
    std::vector<PictureSize> sizes;
    for (const std::vector<unsigned char>& file : pictures.bitmaps) {
        const std::optional<BitmapFile> bitmap = readBitmapFile(file);
        sizes.push_back(bitmap ? PictureSize{bitmap->width, bitmap->height} : PictureSize{});
    }
    return sizes;
}

}  // namespace

EnlargedDialog::EnlargedDialog(const EnlargedPictures& pictures) {
    setWindowTitle(QString::fromStdString(pictures.title));
    setAccessibleName(QString::fromStdString(pictures.title));
    setAccessibleDescription(QString::fromStdString(pictures.description));
    QPalette white = palette();
    white.setColor(QPalette::Window, Qt::white);
    setPalette(white);
    setAutoFillBackground(true);

    const QSize room = screen()->availableGeometry().size() - FrameRoom - QSize(2, 2) * Margin;
    const std::vector<PictureSize> sizes = pictureSizes(pictures);
    const StackedPictures stacked = stackPictures(sizes, {room.width(), room.height()}, Margin);
    for (std::size_t i = 0; i < stacked.places.size(); ++i) {
        const Rect& place = stacked.places[i];
        const Picture picture{.format = PictureFormat::Bitmap, .bytes = pictures.bitmaps[i]};
        auto* view = new ImageView(picture, QSize(place.w, place.h), this);
        view->setGeometry(Margin + place.x, Margin + place.y, place.w, place.h);
    }
    setFixedSize(stacked.whole.w + 2 * Margin, stacked.whole.h + 2 * Margin);
}

void EnlargedDialog::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    placeOnScreen(*this, 2);
    shown_.start();
}

void EnlargedDialog::keyPressEvent(QKeyEvent* event) {
    const Qt::KeyboardModifiers modifiers = event->modifiers() & ~Qt::KeypadModifier;
    if (event->key() == Qt::Key_Minus && (modifiers & ~Qt::ShiftModifier) == Qt::ControlModifier) {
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
    if (pressed_) {
        reject();
    }
}

}  // namespace platform::qt
