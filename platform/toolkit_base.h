#pragma once

#include <memory>

#include "platform/form.h"
#include "platform/prompts.h"

namespace platform {

/// What every backend's toolkit keeps alike: the first form created is the application's main
/// window, the handlers' dialogs are set from outside (the system's own in the program, scripted
/// ones in tests), and the program is asked to end once.
class ToolkitBase : public Toolkit {
  public:
    void setPrompts(Prompts& prompts) { prompts_ = &prompts; }
    Prompts& prompts() override { return *prompts_; }
    std::unique_ptr<Form> createForm(const FormDesign& design) final;

    /// Asks the event loop to end; the program ends when the main window closes.
    void endProgram();
    /// Whether the program has been asked to end.
    bool ended() const { return ended_; }

  protected:
    virtual std::unique_ptr<Form> makeForm(const FormDesign& design, bool isMain) = 0;
    /// Makes a running event loop return.
    virtual void leaveEventLoop() = 0;

  private:
    Prompts* prompts_ = nullptr;
    bool mainFormCreated_ = false;
    bool ended_ = false;
};

}  // namespace platform
