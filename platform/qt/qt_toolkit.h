#pragma once

#include <memory>

#include "platform/toolkit_base.h"

class QApplication;
class QTranslator;

namespace platform::qt {

/// The widget library over Qt Widgets: one per process, owning the application object.
class QtToolkit : public ToolkitBase {
  public:
    /// Keeps the system's requests to end the program (SIGTERM, SIGINT, SIGHUP) for the event
    /// loop of the calling thread: call it first in main(), before any thread starts, so that no
    /// other thread takes one in the middle of a save. The constructor calls it too.
    static void keepTerminationRequestsForEventLoop();

    QtToolkit(int& argc, char** argv);
    ~QtToolkit() override;

    int run() override;

  protected:
    std::unique_ptr<Form> makeForm(const FormDesign& design, bool isMain) override;
    void leaveEventLoop() override;

  private:
    /// SIGTERM, SIGINT and SIGHUP end the program as its "Выход" does.
    void watchTerminationSignals();

    std::unique_ptr<QApplication> application_;
    std::unique_ptr<QTranslator> translator_;
};

/// Whether the system has asked the program to end: dialogs then no longer open.
bool programEnding();

}  // namespace platform::qt
