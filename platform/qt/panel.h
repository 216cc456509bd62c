#pragma once

#include <QFrame>
#include <QString>

namespace platform::qt {

/// A raised panel that draws its caption centred, beneath any child.
class Panel : public QFrame {
  public:
    explicit Panel(QWidget* parent);

    QString caption() const { return caption_; }
    void setCaption(const QString& caption);

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    QString caption_;
};

}  // namespace platform::qt
