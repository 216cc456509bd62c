#pragma once

#include <QImage>
#include <QWidget>
#include <functional>
#include <span>

#include "platform/design.h"

namespace platform::qt {

/// An image view: draws its picture from the top-left corner, shrunk to fit with its aspect ratio
/// kept (or always scaled, with stretch on) by whole pixels of the screen without smoothing. A
/// bitmap, also a compressed one, is made ready to draw when the view is created, with its
/// bottom-left pixel's exact colour see-through when the picture is transparent; a JPEG is decoded
/// the first time it is drawn, then kept. A picture shown only while shown (Picture::whileShown)
/// is made ready when first drawn and let go when the view is hidden. Data that cannot be decoded
/// leaves the view empty.
class ImageView : public QWidget {
  public:
    /// `size` is the view's size in the design: the bitmap is scaled for it at once, so showing
    /// the view later decodes nothing.
    ImageView(const Picture& picture, QSize size, QWidget* parent);

    /// Shows `picture` from now on in a view of `size`, made ready as a view made with it is; the
    /// picture before is let go.
    void setPicture(const Picture& picture, QSize size);

    /// Runs on a click on the view; none: a click goes to what lies beneath.
    std::function<void()> clicked;

    /// The picture as drawn (scaled, with the see-through colour as alpha 0), a bitmap in the
    /// screen's pixels (its device pixel ratio the screen's); null while a JPEG is not drawn yet
    /// or when the data could not be decoded.
    const QImage& shownPicture() const { return shown_; }

  protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

  private:
    void prepare();
    void release();
    void prepareBitmap(std::span<const unsigned char> file);

    Picture picture_;
    bool pressed_ = false;  ///< The left button went down on the view and is not released yet.
    QImage shown_;
    QSize preparedFor_;
    bool decoded_ = false;  ///< The picture's data has been read for `preparedFor_`.
};

}  // namespace platform::qt
