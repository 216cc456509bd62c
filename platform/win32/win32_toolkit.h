#pragma once

#include <windows.h>

#include <memory>
#include <string>

#include "platform/toolkit_base.h"

namespace platform::win32 {

/// The widget library over the Windows API: one per process, with the event loop.
class Win32Toolkit : public ToolkitBase {
  public:
    /// `applicationTitle` labels the program's one entry on the task bar.
    explicit Win32Toolkit(const std::string& applicationTitle = {});
    ~Win32Toolkit() override;

    int run() override;

    /// Hands one message of the event loop to its window, through its form's keyboard handling.
    static void dispatch(MSG& message);

    /// The hidden window that owns every form and has the program's task-bar entry, as a
    /// program of this platform's design libraries has.
    HWND applicationWindow() const { return application_; }
    /// A form was shown or hidden: the task-bar entry shows while any form does.
    void formsShownOrHidden();
    /// A form became the active window.
    void formActivated(HWND form) { lastActive_ = form; }

  protected:
    std::unique_ptr<Form> makeForm(const FormDesign& design, bool isMain) override;
    void leaveEventLoop() override;

  private:
    static LRESULT CALLBACK applicationProcedure(HWND window, UINT message, WPARAM wParam,
                                                 LPARAM lParam);

    bool comInitialised_;
    HWND application_ = nullptr;
    HWND lastActive_ = nullptr;
};

}  // namespace platform::win32
