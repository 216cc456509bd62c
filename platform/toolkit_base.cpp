#include "platform/toolkit_base.h"

namespace platform {

std::unique_ptr<Form> ToolkitBase::createForm(const FormDesign& design) {
    // Only the first call finds the flag clear, so only the first form is made as the main window.
    const bool isMain = !mainFormCreated_;
    mainFormCreated_ = true;
    return makeForm(design, isMain);
}

void ToolkitBase::endProgram() {
    ended_ = true;
    leaveEventLoop();
}

}  // namespace platform
