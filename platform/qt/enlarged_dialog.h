#pragma once

#include <QDialog>
#include <QElapsedTimer>

#include "platform/prompts.h"

namespace platform::qt {

/// The window of enlarged pictures: on white, one under another, as large as the screen's work
/// area allows, each in an image view. Esc, a click or Ctrl + minus closes it.
class EnlargedDialog : public QDialog {
  public:
    /// The pictures' bytes must outlive the dialog.
    explicit EnlargedDialog(const EnlargedPictures& pictures);

  protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

  private:
    QElapsedTimer shown_;
    bool pressed_ = false;  ///< A press that counts has come, after the opening gesture.
};

}  // namespace platform::qt
