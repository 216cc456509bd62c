#pragma once

#include <windows.h>

#include <memory>

#include "platform/toolkit_base.h"

namespace platform::win32 {

/// The widget library over the Windows API: one per process, with the event loop.
class Win32Toolkit : public ToolkitBase {
  public:
    Win32Toolkit();

    int run() override;

    /// Hands one message of the event loop to its window, through its form's keyboard handling.
    static void dispatch(MSG& message);

  protected:
    std::unique_ptr<Form> makeForm(const FormDesign& design, bool isMain) override;
    void leaveEventLoop() override;
};

}  // namespace platform::win32
