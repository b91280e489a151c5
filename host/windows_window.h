#pragma once

#include "title_bar_theme.h"

#include <QAbstractNativeEventFilter>

#include <windows.h>

class QWindow;

// The Qt side of the Win32 layer: the main window placed by the monitor's DPI
// before it is shown, its title bar themed, and themed again when Windows'
// colours change. Qt itself takes the rectangle Windows suggests on a DPI change.
class WindowsWindow : public QAbstractNativeEventFilter {
public:
    // setAttribute: DwmSetWindowAttribute in the program, a recorder in tests.
    explicit WindowsWindow(QWindow* window, win32::DwmAttributeSetter setAttribute = nullptr);
    ~WindowsWindow() override;

    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;

private:
    HWND m_window;
    win32::DwmAttributeSetter m_setAttribute;
};
