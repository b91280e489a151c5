#pragma once

#include <memory>

class AppContext;
class QQmlApplicationEngine;
class QQuickWindow;
class WindowServices;

// The themed application: Material style, the embedded fonts, and the main
// window (Main.qml) with the home screen as its only root, its screens wired
// to `stores` (which must outlive this object) and the window's dialogs.
class TandrelApp {
public:
    explicit TandrelApp(AppContext& stores); // call after QGuiApplication, before load()
    ~TandrelApp();

    bool load();  // false when the window could not be created
    QQmlApplicationEngine& engine() { return *m_engine; }
    WindowServices& services() { return *m_services; }
    QQuickWindow* window() const;

private:
    std::unique_ptr<QQmlApplicationEngine> m_engine;
    WindowServices* m_services; // owned by the engine
};
