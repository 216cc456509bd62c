#pragma once

// What a screen reader gets of a window through the system's accessibility interface (MSAA).

#include <oleacc.h>
#include <windows.h>

#include <string>

#include "platform/windows/wide.h"
#include "tests/support/spoken.h"

namespace testsupport {

/// The name and description of a window's client area as AccessibleObjectFromWindow gives them,
/// and its value (a field's text); "(no object)" for a name when the system gives no object.
inline Spoken spokenOf(HWND window, std::string* value = nullptr) {
    IAccessible* object = nullptr;
    if (FAILED(AccessibleObjectFromWindow(window, static_cast<DWORD>(OBJID_CLIENT),
                                          __uuidof(IAccessible),
                                          reinterpret_cast<void**>(&object))) ||
        object == nullptr) {
        return {"(no object)", ""};
    }
    VARIANT self;
    VariantInit(&self);
    self.vt = VT_I4;
    self.lVal = CHILDID_SELF;
    auto read = [&](HRESULT (STDMETHODCALLTYPE IAccessible::*property)(VARIANT, BSTR*)) {
        BSTR text = nullptr;
        std::string result;
        if (SUCCEEDED((object->*property)(self, &text)) && text != nullptr) {
            result = platform::narrow(std::wstring(text, SysStringLen(text)));
        }
        SysFreeString(text);
        return result;
    };
    Spoken spoken{read(&IAccessible::get_accName), read(&IAccessible::get_accDescription)};
    if (value != nullptr) {
        *value = read(&IAccessible::get_accValue);
    }
    object->Release();
    return spoken;
}

}  // namespace testsupport
