#include "platform/win32/win32_toolkit.h"

#include "platform/win32/image_view.h"
#include "platform/win32/panel.h"
#include "platform/win32/win32_form.h"

namespace platform::win32 {

Win32Toolkit::Win32Toolkit() {
    static const bool registered = [] {
        HINSTANCE instance = GetModuleHandleW(nullptr);
        Win32Form::registerClass(instance);
        registerPanelClass(instance);
        ImageView::registerClass(instance);
        return true;
    }();
    (void)registered;
}

std::unique_ptr<Form> Win32Toolkit::makeForm(const FormDesign& design, bool isMain) {
    return std::make_unique<Win32Form>(design, *this, isMain);
}

void Win32Toolkit::dispatch(MSG& message) {
    Win32Form* form = Win32Form::of(GetAncestor(message.hwnd, GA_ROOT));
    if (form != nullptr && form->preTranslate(message)) {
        return;
    }
    TranslateMessage(&message);
    DispatchMessageW(&message);
}

int Win32Toolkit::run() {
    MSG message;
    while (!ended() && GetMessageW(&message, nullptr, 0, 0) > 0) {
        dispatch(message);
    }
    return 0;
}

void Win32Toolkit::leaveEventLoop() {
    PostQuitMessage(0);
}

}  // namespace platform::win32
