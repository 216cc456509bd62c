#pragma once

#include <windows.h>

#include <memory>

#include "platform/form.h"
#include "platform/prompts.h"

namespace platform::win32 {

/// The widget library over the Windows API: one per process, with the event loop.
class Win32Toolkit : public Toolkit {
  public:
    Win32Toolkit();

    /// The dialogs every handler uses: the system's own in the program, scripted ones in tests.
    void setPrompts(Prompts& prompts) { prompts_ = &prompts; }

    std::unique_ptr<Form> createForm(const FormDesign& design) override;
    Prompts& prompts() override { return *prompts_; }
    int run() override;

    /// Asks the event loop to end; the program ends when the main window closes.
    void endProgram();
    /// Whether the program has been asked to end.
    bool ended() const { return ended_; }

    /// Hands one message of the event loop to its window, through its form's keyboard handling.
    static void dispatch(MSG& message);

  private:
    Prompts* prompts_ = nullptr;
    bool mainFormCreated_ = false;
    bool ended_ = false;
};

}  // namespace platform::win32
