/*
 * Wraps the system's standard accessible object for a control's client area in a COM object. The
 * wrapper gives the game's answers for name, description, role, check state, default action and
 * the action itself, and forwards every other call unchanged. accessibleObjectOf creates the
 * standard object, wraps it and hands the wrapper to the system with LresultFromObject. The
 * wrapper owns one reference to the standard object and releases it when its own count reaches
 * zero. Every call into AccessibleControls is made only while the window still exists; otherwise
 * the system answers or the call fails.
 */
#include "ui/win32/ControlAccessible.h"

#include <oleacc.h>

#include <atomic>

#include "platform/windows/Wide.h"
#include "ui/AccessibleNames.h"

namespace steinfall {

namespace {
// Maps the control's kind to a role: a surface is a graphic and a check box a check button. A
// label is a push button only when pressable, and static text otherwise. Every other kind is
// reported as a push button.
long roleOf(Control control) {
    switch (kindOf(control)) {
        case ControlKind::Surface:
            return ROLE_SYSTEM_GRAPHIC;
        case ControlKind::CheckBox:
            return ROLE_SYSTEM_CHECKBUTTON;
        case ControlKind::Label:
            return isPressableLabel(control) ? ROLE_SYSTEM_PUSHBUTTON : ROLE_SYSTEM_STATICTEXT;
        default:
            return ROLE_SYSTEM_PUSHBUTTON;
    }
}

// The action name a screen reader announces: check boxes get the first word, every other control
// the second. Callers use it only where isPressable holds.
const wchar_t* defaultActionOf(Control control) {
    return kindOf(control) == ControlKind::CheckBox ? L"Umschalten" : L"Drücken";
}

// Copies the text into a new BSTR that the caller frees. A null out pointer gives E_INVALIDARG and
// a failed allocation E_OUTOFMEMORY; the length is passed explicitly rather than found from a
// terminator.
HRESULT stringResult(const std::wstring& text, BSTR* result) {
    if (result == nullptr) return E_INVALIDARG;
    *result = SysAllocStringLen(text.data(), static_cast<UINT>(text.size()));
    return *result != nullptr ? S_OK : E_OUTOFMEMORY;
}

// True only for a VT_I4 child id equal to CHILDID_SELF, meaning the control itself; any other id
// or variant type is left to the standard object.
bool isSelf(const VARIANT& child) {
    return child.vt == VT_I4 && child.lVal == CHILDID_SELF;
}

// The system's accessible object for the control, with the game's answers where it has them.
// Everything else is the system's.
class ControlAccessible final : public IAccessible {
public:
    // Takes over one reference to standard, which the destructor releases; the wrapper's own count
    // starts at one for its creator.
    ControlAccessible(HWND window, Control control, AccessibleControls& controls,
                      IAccessible* standard)
        : window_(window), control_(control), controls_(controls), standard_(standard) {}
    ~ControlAccessible() { standard_->Release(); }

    // IUnknown
    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID id, void** object) override {
        // Only the three interfaces this class implements are answered, with itself and a new
        // reference; every other interface is refused, so none of the standard object's other
        // interfaces is reachable through the wrapper.
        if (object == nullptr) return E_POINTER;
        if (id == __uuidof(IUnknown) || id == __uuidof(IDispatch) || id == __uuidof(IAccessible)) {
            *object = static_cast<IAccessible*>(this);
            AddRef();
            return S_OK;
        }
        *object = nullptr;
        return E_NOINTERFACE;
    }
    ULONG STDMETHODCALLTYPE AddRef() override { return ++references_; }
    ULONG STDMETHODCALLTYPE Release() override {
        // The count is read into left before any deletion, so the object is never touched after
        // delete this, which also releases the standard object.
        const ULONG left = --references_;
        if (left == 0) delete this;
        return left;
    }

    // IDispatch
    HRESULT STDMETHODCALLTYPE GetTypeInfoCount(UINT* count) override {
        // IDispatch calls go straight to the standard object, so late-bound clients see the
        // system's type information.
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
                                     UINT* argument) override {
        return standard_->Invoke(member, id, locale, flags, parameters, result, exception,
                                 argument);
    }

    // IAccessible: the game's answers
    HRESULT STDMETHODCALLTYPE get_accName(VARIANT child, BSTR* name) override {
        // The game's name wins for the control itself; an empty name, or a question about a child,
        // falls back to the system's name.
        const std::string own = accessibleNameOf(control_);
        if (!isSelf(child) || own.empty()) return standard_->get_accName(child, name);
        return stringResult(wideOf(own), name);
    }
    HRESULT STDMETHODCALLTYPE get_accDescription(VARIANT child, BSTR* description) override {
        // Without the window the game is not asked, and the system answers instead.
        if (!isSelf(child) || !IsWindow(window_)) {
            return standard_->get_accDescription(child, description);
        }
        const std::string own = controls_.accessibleDescription(control_);
        if (own.empty()) return standard_->get_accDescription(child, description);
        return stringResult(wideOf(own), description);
    }
    HRESULT STDMETHODCALLTYPE get_accRole(VARIANT child, VARIANT* role) override {
        // A null out pointer is passed on, so the standard object reports the error itself.
        if (!isSelf(child) || role == nullptr) return standard_->get_accRole(child, role);
        role->vt = VT_I4;
        role->lVal = roleOf(control_);
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE get_accState(VARIANT child, VARIANT* state) override {
        // Starts from the system's flags and, for a live check box, replaces only the checked and
        // mixed bits. checkState 1 sets checked, 2 sets mixed, and any other value leaves both
        // clear; a system state showing checked with checkState 0 ends unchecked. A failure or a
        // non-VT_I4 state returns the system's answer untouched.
        const HRESULT result = standard_->get_accState(child, state);
        if (FAILED(result) || !isSelf(child) || kindOf(control_) != ControlKind::CheckBox ||
            !IsWindow(window_) || state->vt != VT_I4) {
            return result;
        }
        const int check = controls_.checkState(control_);
        state->lVal &= ~(STATE_SYSTEM_CHECKED | STATE_SYSTEM_MIXED);
        if (check == 1) state->lVal |= STATE_SYSTEM_CHECKED;
        if (check == 2) state->lVal |= STATE_SYSTEM_MIXED;
        return result;
    }
    HRESULT STDMETHODCALLTYPE get_accDefaultAction(VARIANT child, BSTR* action) override {
        // Only pressable controls get the game's action name; the rest keep the system's.
        if (!isSelf(child) || !isPressable(control_)) {
            return standard_->get_accDefaultAction(child, action);
        }
        return stringResult(defaultActionOf(control_), action);
    }
    HRESULT STDMETHODCALLTYPE accDoDefaultAction(VARIANT child) override {
        // For a pressable control the game performs the press. A destroyed window gives E_FAIL,
        // and press returning false gives DISP_E_MEMBERNOTFOUND; the system's action is not tried.
        if (!isSelf(child) || !isPressable(control_)) return standard_->accDoDefaultAction(child);
        if (!IsWindow(window_)) return E_FAIL;
        return controls_.press(control_) ? S_OK : DISP_E_MEMBERNOTFOUND;
    }

    // IAccessible: the system's answers
    HRESULT STDMETHODCALLTYPE get_accParent(IDispatch** parent) override {
        // From here on every call forwards, so parent, children, location, navigation, focus and
        // hit tests stay the system's.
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
    HRESULT STDMETHODCALLTYPE put_accName(VARIANT child, BSTR name) override {
        return standard_->put_accName(child, name);
    }
    HRESULT STDMETHODCALLTYPE put_accValue(VARIANT child, BSTR value) override {
        return standard_->put_accValue(child, value);
    }

private:
    // Atomic, so AddRef and Release on different threads do not lose counts; starts at one for the
    // reference accessibleObjectOf drops after handing the object over.
    std::atomic<ULONG> references_{1};
    HWND window_;
    Control control_;
    AccessibleControls& controls_;
    IAccessible* standard_;
};
}  // namespace

// The interface is named by __uuidof: MinGW's import library has no usable IID_IAccessible.
LRESULT accessibleObjectOf(HWND window, WPARAM flags, Control control,
                           AccessibleControls& controls) {
    // The system's object for the client area. If it cannot be made, 0 is returned and no wrapper
    // exists.
    IAccessible* standard = nullptr;
    if (FAILED(CreateStdAccessibleObject(window, OBJID_CLIENT, __uuidof(IAccessible),
                                         reinterpret_cast<void**>(&standard)))) {
        return 0;
    }
    auto* accessible = new ControlAccessible(window, control, controls, standard);
    // LresultFromObject takes its own reference for the client. Releasing the creator's reference
    // then leaves the wrapper alive only through that reference, so it is deleted at once if no
    // reference was taken.
    const LRESULT result = LresultFromObject(__uuidof(IAccessible), flags, accessible);
    accessible->Release();
    return result;
}

}  // namespace steinfall
