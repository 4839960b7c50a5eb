/*
 * Creates the one-pixel static text that serves as a live region, marks it with UI Automation's
 * LiveSetting through the accessibility property services, and subclasses it so the mark is
 * cleared when the window goes. say sets the text and then raises the live-region event.
 */
#include "ui/win32/Announcer.h"

#include <commctrl.h>
#include <oleacc.h>

#include "platform/windows/Wide.h"

namespace steinfall {

namespace {
// UI Automation's LiveSetting property, which the system headers here do not declare.
constexpr GUID liveSettingProperty = {
    0xc12bcd8e, 0x2a8e, 0x4950, {0x8a, 0xe7, 0x36, 0x25, 0x11, 0x1d, 0x58, 0xeb}};
constexpr long assertive = 2;

// Makes a new services object on each call, or gives null if creation fails. Each caller releases
// the object it gets.
IAccPropServices* propertyServices() {
    IAccPropServices* services = nullptr;
    CoCreateInstance(CLSID_AccPropServices, nullptr, CLSCTX_INPROC_SERVER, IID_IAccPropServices,
                     reinterpret_cast<void**>(&services));
    return services;
}

// The system keeps a window's annotations until they are cleared, so they go with the window.
LRESULT CALLBACK clearOnDestroy(HWND window, UINT message, WPARAM wParam, LPARAM lParam,
                                UINT_PTR id, DWORD_PTR) {
    if (message == WM_NCDESTROY) {
        if (IAccPropServices* services = propertyServices()) {
            MSAAPROPID property = liveSettingProperty;
            services->ClearHwndProps(window, static_cast<DWORD>(OBJID_CLIENT), CHILDID_SELF,
                                     &property, 1);
            services->Release();
        }
        // The subclass is removed at the window's last message, before the handle goes away.
        RemoveWindowSubclass(window, clearOnDestroy, id);
    }
    return DefSubclassProc(window, message, wParam, lParam);
}
}  // namespace

Announcer::Announcer(HWND form)
    : window_(CreateWindowExW(0, L"STATIC", L"", WS_CHILD | WS_VISIBLE | SS_LEFT | SS_NOPREFIX, 0,
                              0, 1, 1, form, nullptr, GetModuleHandleW(nullptr), nullptr)) {
    IAccPropServices* services = propertyServices();
    // Without the services the text is still made, but it is neither marked nor subclassed. say
    // still sets its text and raises the event.
    if (services == nullptr) return;
    VARIANT setting{};
    setting.vt = VT_I4;
    setting.lVal = assertive;
    services->SetHwndProp(window_, static_cast<DWORD>(OBJID_CLIENT), CHILDID_SELF,
                          liveSettingProperty, setting);
    services->Release();
    // The subclass is added only after the property is set, so only a marked window clears it.
    SetWindowSubclass(window_, clearOnDestroy, 0, 0);
}

void Announcer::say(const std::string& text) {
    SetWindowTextW(window_, wideOf(text).c_str());
    // The event is raised after the text has changed, so the screen reader reads the new name.
    NotifyWinEvent(EVENT_OBJECT_LIVEREGIONCHANGED, window_, OBJID_CLIENT, CHILDID_SELF);
}

}  // namespace steinfall
