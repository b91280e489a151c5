#include "windows_window.h"

#include "title_bar_theme.h"
#include "window_placement.h"

#include <QCoreApplication>
#include <QWindow>

WindowsWindow::WindowsWindow(QWindow* window, win32::DwmAttributeSetter setAttribute)
    : m_window(reinterpret_cast<HWND>(window->winId())), m_setAttribute(setAttribute)
{
    const win32::Placement placement = win32::mainWindowPlacement();
    SetWindowPos(m_window, nullptr, placement.x, placement.y, placement.width, placement.height, SWP_NOZORDER | SWP_NOACTIVATE);
    win32::applyTitleBarTheme(m_window, m_setAttribute);
    QCoreApplication::instance()->installNativeEventFilter(this);
}

WindowsWindow::~WindowsWindow()
{
    QCoreApplication::instance()->removeNativeEventFilter(this);
}

bool WindowsWindow::nativeEventFilter(const QByteArray& eventType, void* message, qintptr*)
{
    const MSG* msg = static_cast<const MSG*>(message);
    if (eventType == "windows_generic_MSG" && msg->hwnd == m_window && win32::isColorizationChange(msg->message))
        win32::applyTitleBarTheme(m_window, m_setAttribute);
    return false; // Qt handles the message as usual
}
