#pragma once

#include <windows.h>

#include <functional>
#include <memory>

#include "platform/design.h"
#include "platform/form.h"

namespace platform::win32 {

class ImageView;
class Win32Form;

/// A control of a form over its child window.
class Win32Control : public Control {
  public:
    Win32Control(const ControlDesign& design, HWND parent, int id, Win32Form& form);
    ~Win32Control() override;

    void setVisible(bool visible) override;
    bool isVisible() const override;
    std::string text() const override;
    void setText(const std::string& text) override;
    void setEnabled(bool enabled) override;
    bool isChecked() const override;
    void setChecked(bool checked) override;
    void onClick(std::function<void()> handler) override { click_ = std::move(handler); }
    void setAccessibleText(const std::string& name, const std::string& description) override;
    void setPicture(const Picture& picture, const Rect& place) override;

    HWND window() const { return window_; }
    Win32Form& form() const { return form_; }
    /// The control of a child window of a form.
    static Win32Control* of(HWND window);

    /// A notification the control sent its form (the code of its WM_COMMAND).
    void notified(WORD code);
    /// Sets the text colours of a label, radio button or frame for drawing; returns the background.
    HBRUSH colours(HDC dc) const;
    /// A radio button's mark alone, without the rest of its group. A radio button is a stop for
    /// the Tab key only while it is selected.
    void setMark(bool checked);

  private:
    ControlKind kind_;
    Font font_;
    HWND window_;
    Win32Form& form_;
    std::unique_ptr<ImageView> image_;
    std::function<void()> click_;
};

}  // namespace platform::win32
