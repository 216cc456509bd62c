#pragma once

#include <QWidget>
#include <functional>

#include "platform/design.h"
#include "platform/form.h"

namespace platform::qt {

class QtToolkit;

/// A control of a form over its Qt widget.
class QtControl : public Control {
  public:
    /// The control's place is the design's, in the coordinates of `parent`'s parent when `parent`
    /// is the frame of the design's group.
    QtControl(const ControlDesign& design, QWidget* parent, QtToolkit& toolkit);
    /// The widget outlives its control until the window goes: it runs none of its handlers then.
    ~QtControl() override;

    void setVisible(bool visible) override;
    bool isVisible() const override { return !widget_->isHidden(); }
    std::string text() const override;
    void setText(const std::string& text) override;
    void setEnabled(bool enabled) override { widget_->setEnabled(enabled); }
    bool isChecked() const override;
    void setChecked(bool checked) override;
    void onClick(std::function<void()> handler) override;
    void setAccessibleText(const std::string& name, const std::string& description) override;
    void setPicture(const Picture& picture, const Rect& place) override;

    QWidget* widget() const { return widget_; }

  private:
    void connectClick();

    QWidget* widget_;
    QtToolkit& toolkit_;
    std::function<void()> click_;
    bool settingChecked_ = false;
};

}  // namespace platform::qt
