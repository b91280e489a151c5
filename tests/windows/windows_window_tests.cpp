// The real program's window glue (host/windows_window.cpp) on a Qt window,
// run under wine: placed by the monitor's DPI, its title bar themed when made
// and again when Windows' colours change, and on no other message.
//   windows_window_tests.exe window

#include "check.h"

#include "title_bar_theme.h"
#include "window_placement.h"
#include "windows_window.h"

#include <QGuiApplication>
#include <QWindow>

#include <windows.h>

namespace win32 {
std::ostream& operator<<(std::ostream& out, const Placement& p)
{
    return out << "(" << p.x << ", " << p.y << ") " << p.width << " x " << p.height;
}
} // namespace win32

namespace {

using namespace win32;

struct AttributeCall {
    // The default comparison checks both fields, so the whole list of calls can be compared at
    // once, in the order they were made.
    DWORD attribute;
    BOOL value;
    friend bool operator==(const AttributeCall&, const AttributeCall&) = default;
};
std::vector<AttributeCall> calls;

std::ostream& operator<<(std::ostream& out, const AttributeCall& c)
{
    return out << "(attribute " << c.attribute << ", value " << c.value << ")";
}

HRESULT WINAPI recordAttribute(HWND, DWORD attribute, LPCVOID data, DWORD size)
{
    // A value of any size but BOOL's is recorded as -1, which matches neither TRUE (1) nor FALSE
    // (0), so the comparisons below fail instead of reading memory of the wrong type.
    calls.push_back({attribute, size == sizeof(BOOL) ? *static_cast<const BOOL*>(data) : -1});
    return S_OK;
}

void setAppsUseLightTheme(DWORD value)
{
    RegSetKeyValueW(HKEY_CURRENT_USER, L"Software\\Microsoft\\Windows\\CurrentVersion\\Themes\\Personalize",
                    L"AppsUseLightTheme", REG_DWORD, &value, sizeof(value));
}

check::Group window("window", [] {
    int argc = 1;
    char name[] = "windows_window_tests";
    char* argv[] = {name, nullptr};
    QGuiApplication app(argc, argv);
    // The setting is written before the glue is built, because the first themed call is expected
    // from its constructor: 0 here must give TRUE for dark mode.
    setAppsUseLightTheme(0);
    QWindow qtWindow;
    WindowsWindow glue(&qtWindow, recordAttribute);
    const HWND handle = reinterpret_cast<HWND>(qtWindow.winId());

    RECT r{};
    GetWindowRect(handle, &r);
    // GetWindowRect gives edges, not a size, so width and height are differences: right - left and
    // bottom - top.
    CHECK_EQ((Placement{r.left, r.top, r.right - r.left, r.bottom - r.top}), mainWindowPlacement());
    CHECK_EQ_IN("made with dark apps", calls, (std::vector<AttributeCall>{{immersiveDarkModeAttribute, TRUE}}));

    SendMessageW(handle, WM_THEMECHANGED, 0, 0);
    SendMessageW(handle, WM_SETTINGCHANGE, 0, 0);
    // The list is not cleared between steps. One entry here means neither message added a call,
    // and the next check therefore expects the old TRUE followed by the new FALSE.
    CHECK_EQ_IN("other messages", calls.size(), size_t(1));
    setAppsUseLightTheme(1);
    SendMessageW(handle, WM_DWMCOLORIZATIONCOLORCHANGED, 0, 0);
    CHECK_EQ_IN("light apps chosen while running", calls,
                (std::vector<AttributeCall>{{immersiveDarkModeAttribute, TRUE}, {immersiveDarkModeAttribute, FALSE}}));
    RegDeleteKeyValueW(HKEY_CURRENT_USER, L"Software\\Microsoft\\Windows\\CurrentVersion\\Themes\\Personalize",
                       L"AppsUseLightTheme");
});

} // namespace

int main(int argc, char** argv)
{
    return check::run(argc, argv);
}
