#pragma once

#include <memory>

#include "platform/toolkit_base.h"

class QApplication;
class QTemporaryDir;
class QTranslator;

namespace platform::qt {

/// The widget library over Qt Widgets: one per process, owning the application object.
class QtToolkit : public ToolkitBase {
  public:
    QtToolkit(int& argc, char** argv);
    ~QtToolkit() override;

    int run() override;

  protected:
    std::unique_ptr<Form> makeForm(const FormDesign& design, bool isMain) override;
    void leaveEventLoop() override;

  private:
    std::unique_ptr<QApplication> application_;
    std::unique_ptr<QTranslator> translator_;
    std::unique_ptr<QTemporaryDir> settingsFolder_;
};

}  // namespace platform::qt
