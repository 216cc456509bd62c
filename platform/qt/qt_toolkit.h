#pragma once

#include <memory>

#include "platform/form.h"
#include "platform/prompts.h"

class QApplication;
class QTemporaryDir;
class QTranslator;

namespace platform::qt {

/// The widget library over Qt Widgets: one per process, owning the application object.
class QtToolkit : public Toolkit {
  public:
    QtToolkit(int& argc, char** argv);
    ~QtToolkit() override;

    /// The dialogs every handler uses: Qt's own in the program, scripted ones in tests.
    void setPrompts(Prompts& prompts) { prompts_ = &prompts; }

    std::unique_ptr<Form> createForm(const FormDesign& design) override;
    Prompts& prompts() override { return *prompts_; }
    int run() override;

    /// Asks the event loop to end; the program ends when the main window closes.
    void endProgram();
    /// Whether the program has been asked to end.
    bool ended() const { return ended_; }

  private:
    std::unique_ptr<QApplication> application_;
    std::unique_ptr<QTranslator> translator_;
    std::unique_ptr<QTemporaryDir> settingsFolder_;
    Prompts* prompts_ = nullptr;
    bool mainFormCreated_ = false;
    bool ended_ = false;
};

}  // namespace platform::qt
