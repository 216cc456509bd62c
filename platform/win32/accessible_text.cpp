/*
 * Lets a window, or a control that the system draws, report its own accessible name and
 * description. accessibleObject() answers WM_GETOBJECT for the client area with a DescribedObject.
 * That COM wrapper answers the name and description of the window itself from an AccessibleText
 * and passes every other call to the system's standard object. describeControl() subclasses a
 * control by storing a heap copy of its texts and its former procedure as window properties.
 * describedProcedure() reads both back on each message, answers WM_GETOBJECT through
 * accessibleObject() and frees the copy at WM_NCDESTROY.
 */
#include "platform/win32/accessible_text.h"

#include <oleacc.h>

namespace platform::win32 {
namespace {

// These are the property names under which describeControl() stores a control's former procedure
// and its texts.
constexpr const wchar_t* DescribedProcedure = L"ege.describedProcedure";
constexpr const wchar_t* DescribedText = L"ege.describedText";

// CHILDID_SELF stands for the window itself; any other child id goes to the standard object.
bool isSelf(const VARIANT& child) {
    return child.vt == VT_I4 && child.lVal == CHILDID_SELF;
}

HRESULT copy(const std::wstring& text, BSTR* out) {
    if (out == nullptr) {
        return E_POINTER;
    }
    *out = SysAllocString(text.c_str());
    // SysAllocString gives null when it cannot allocate, so the out pointer is null on
    // E_OUTOFMEMORY.
    return *out != nullptr ? S_OK : E_OUTOFMEMORY;
}

// Interfaces by __uuidof: the identifier IID_IAccessible is defined by two of the system's import
// libraries at once.

// The system's standard object of a window, with another name and description of the window
// itself; everything else, its children's too, is the standard object's.
class DescribedObject final : public IAccessible {
  public:
    // The object takes over one reference on `standard` from the caller and releases it in the
    // destructor. Its own count starts at 1, the creator's reference.
    DescribedObject(IAccessible* standard, AccessibleText text)
        : standard_(standard), text_(std::move(text)) {}
    DescribedObject(const DescribedObject&) = delete;
    DescribedObject& operator=(const DescribedObject&) = delete;

    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID id, void** out) override {
        if (out == nullptr) {
            return E_POINTER;
        }
        // Only the three interfaces this class implements are answered with itself, so an
        // IAccessible caller reaches the overridden names. Any other interface comes straight from
        // the standard object, with that object's own reference counting.
        if (id == __uuidof(IUnknown) || id == __uuidof(IDispatch) || id == __uuidof(IAccessible)) {
            *out = static_cast<IAccessible*>(this);
            AddRef();
            return S_OK;
        }
        return standard_->QueryInterface(id, out);
    }
    // The count starts at 1 (references_), so the first AddRef gives 2.
    ULONG STDMETHODCALLTYPE AddRef() override { return ++references_; }
    // When the count reaches 0 the object is deleted, and its destructor releases the standard
    // object.
    ULONG STDMETHODCALLTYPE Release() override {
        const ULONG left = --references_;
        if (left == 0) {
            delete this;
        }
        return left;
    }

    // An empty name falls back to the standard object's name, so a control given only a
    // description keeps the system's name.
    HRESULT STDMETHODCALLTYPE get_accName(VARIANT child, BSTR* name) override {
        return isSelf(child) && !text_.name.empty() ? copy(text_.name, name)
                                                    : standard_->get_accName(child, name);
    }
    HRESULT STDMETHODCALLTYPE get_accDescription(VARIANT child, BSTR* description) override {
        return isSelf(child) && !text_.description.empty()
                   ? copy(text_.description, description)
                   : standard_->get_accDescription(child, description);
    }

    // The rest is the standard object's.
    HRESULT STDMETHODCALLTYPE GetTypeInfoCount(UINT* count) override {
        return standard_->GetTypeInfoCount(count);
    }
    HRESULT STDMETHODCALLTYPE GetTypeInfo(UINT index, LCID locale, ITypeInfo** info) override {
        return standard_->GetTypeInfo(index, locale, info);
    }
    HRESULT STDMETHODCALLTYPE GetIDsOfNames(REFIID id, LPOLESTR* names, UINT count, LCID locale,
                                            DISPID* ids) override {
        return standard_->GetIDsOfNames(id, names, count, locale, ids);
    }
    HRESULT STDMETHODCALLTYPE Invoke(DISPID member, REFIID id, LCID locale, WORD flags,
                                     DISPPARAMS* parameters, VARIANT* result, EXCEPINFO* exception,
                                     UINT* argumentError) override {
        return standard_->Invoke(member, id, locale, flags, parameters, result, exception,
                                 argumentError);
    }
    HRESULT STDMETHODCALLTYPE get_accParent(IDispatch** parent) override {
        return standard_->get_accParent(parent);
    }
    HRESULT STDMETHODCALLTYPE get_accChildCount(long* count) override {
        return standard_->get_accChildCount(count);
    }
    HRESULT STDMETHODCALLTYPE get_accChild(VARIANT child, IDispatch** object) override {
        return standard_->get_accChild(child, object);
    }
    HRESULT STDMETHODCALLTYPE get_accValue(VARIANT child, BSTR* value) override {
        return standard_->get_accValue(child, value);
    }
    HRESULT STDMETHODCALLTYPE get_accRole(VARIANT child, VARIANT* role) override {
        return standard_->get_accRole(child, role);
    }
    HRESULT STDMETHODCALLTYPE get_accState(VARIANT child, VARIANT* state) override {
        return standard_->get_accState(child, state);
    }
    HRESULT STDMETHODCALLTYPE get_accHelp(VARIANT child, BSTR* help) override {
        return standard_->get_accHelp(child, help);
    }
    HRESULT STDMETHODCALLTYPE get_accHelpTopic(BSTR* file, VARIANT child, long* topic) override {
        return standard_->get_accHelpTopic(file, child, topic);
    }
    HRESULT STDMETHODCALLTYPE get_accKeyboardShortcut(VARIANT child, BSTR* shortcut) override {
        return standard_->get_accKeyboardShortcut(child, shortcut);
    }
    HRESULT STDMETHODCALLTYPE get_accFocus(VARIANT* child) override {
        return standard_->get_accFocus(child);
    }
    HRESULT STDMETHODCALLTYPE get_accSelection(VARIANT* children) override {
        return standard_->get_accSelection(children);
    }
    HRESULT STDMETHODCALLTYPE get_accDefaultAction(VARIANT child, BSTR* action) override {
        return standard_->get_accDefaultAction(child, action);
    }
    HRESULT STDMETHODCALLTYPE accSelect(long flags, VARIANT child) override {
        return standard_->accSelect(flags, child);
    }
    HRESULT STDMETHODCALLTYPE accLocation(long* left, long* top, long* width, long* height,
                                          VARIANT child) override {
        return standard_->accLocation(left, top, width, height, child);
    }
    HRESULT STDMETHODCALLTYPE accNavigate(long direction, VARIANT start, VARIANT* end) override {
        return standard_->accNavigate(direction, start, end);
    }
    HRESULT STDMETHODCALLTYPE accHitTest(long left, long top, VARIANT* child) override {
        return standard_->accHitTest(left, top, child);
    }
    HRESULT STDMETHODCALLTYPE accDoDefaultAction(VARIANT child) override {
        return standard_->accDoDefaultAction(child);
    }
    HRESULT STDMETHODCALLTYPE put_accName(VARIANT child, BSTR name) override {
        return standard_->put_accName(child, name);
    }
    HRESULT STDMETHODCALLTYPE put_accValue(VARIANT child, BSTR value) override {
        return standard_->put_accValue(child, value);
    }

  private:
    // The destructor is private, so the object ends only through Release().
    ~DescribedObject() { standard_->Release(); }

    IAccessible* standard_;
    AccessibleText text_;
    ULONG references_ = 1;
};

// A control's own procedure, before it answers for its accessible object.
LRESULT CALLBACK describedProcedure(HWND control, UINT message, WPARAM wParam, LPARAM lParam) {
    // base is the procedure that describeControl() replaced; both properties are read anew for
    // every message.
    const auto base = reinterpret_cast<WNDPROC>(GetPropW(control, DescribedProcedure));
    auto* text = static_cast<AccessibleText*>(GetPropW(control, DescribedText));
    // When accessibleObject() gives 0, e.g. for an object id other than the client's, the
    // control's own procedure answers WM_GETOBJECT below.
    if (message == WM_GETOBJECT && text != nullptr) {
        if (const LRESULT object = accessibleObject(control, wParam, lParam, *text)) {
            return object;
        }
    } else if (message == WM_NCDESTROY) {
        // WM_NCDESTROY is the last message a window receives, so the copy made by
        // describeControl() is freed here. The message still goes on to the base procedure.
        RemovePropW(control, DescribedText);
        delete text;
    }
    // Every message reaches the control's former procedure except a WM_GETOBJECT answered above.
    return CallWindowProcW(base, control, message, wParam, lParam);
}

}  // namespace

LRESULT accessibleObject(HWND window, WPARAM wParam, LPARAM lParam, const AccessibleText& text) {
    // The object id in lParam is compared as 32 bits on both sides, so OBJID_CLIENT matches
    // however lParam was widened. Empty texts give 0, and the system then makes its standard
    // object itself.
    if (static_cast<DWORD>(lParam) != static_cast<DWORD>(OBJID_CLIENT) || text.empty()) {
        return 0;
    }
    IAccessible* standard = nullptr;
    // If the standard object cannot be made, 0 again leaves the answer to the system.
    if (FAILED(CreateStdAccessibleObject(window, OBJID_CLIENT, __uuidof(IAccessible),
                                         reinterpret_cast<void**>(&standard)))) {
        return 0;
    }
    auto* described = new DescribedObject(standard, text);
    // LresultFromObject keeps its own reference for the client, so the creator's reference is
    // dropped right after, whatever the result.
    const LRESULT object = LresultFromObject(__uuidof(IAccessible), wParam, described);
    described->Release();
    // LresultFromObject returns a negative error code on failure; that becomes 0, the answer for
    // "no object of our own".
    return object > 0 ? object : 0;
}

void describeControl(HWND control, const AccessibleText& text) {
    // Described before: it keeps its procedure and takes the new texts.
    if (auto* described = static_cast<AccessibleText*>(GetPropW(control, DescribedText))) {
        *described = text;
        // Returning here also keeps a control from being subclassed twice, which would store
        // describedProcedure as its own base and make it call itself.
        return;
    }
    // A control that was never described is left alone when given empty texts, so it keeps its own
    // procedure.
    if (text.empty()) {
        return;
    }
    // Both properties are set before the procedure is swapped, because describedProcedure reads
    // them from its first message on. The heap copy lives until WM_NCDESTROY.
    SetPropW(control, DescribedText, new AccessibleText(text));
    SetPropW(control, DescribedProcedure,
             reinterpret_cast<HANDLE>(GetWindowLongPtrW(control, GWLP_WNDPROC)));
    SetWindowLongPtrW(control, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(describedProcedure));
}

// Both events name the client object, the one accessibleObject() answers for, so a reader asks for
// its name and description again.
void notifyAccessibleTextChanged(HWND window) {
    NotifyWinEvent(EVENT_OBJECT_NAMECHANGE, window, OBJID_CLIENT, CHILDID_SELF);
    NotifyWinEvent(EVENT_OBJECT_DESCRIPTIONCHANGE, window, OBJID_CLIENT, CHILDID_SELF);
}

}  // namespace platform::win32
