#pragma once

#include <memory>

class QQmlApplicationEngine;
class QQuickWindow;

// The themed application: Material style, the embedded fonts, and the main
// window (Main.qml) with the home screen as its only root. The store
// container (AppContext) must exist before load() and outlive this object.
class TandrelApp {
public:
    TandrelApp(); // call after QGuiApplication, before load()
    ~TandrelApp();

    bool load();  // false when the window could not be created
    QQmlApplicationEngine& engine() { return *m_engine; }
    QQuickWindow* window() const;

private:
    std::unique_ptr<QQmlApplicationEngine> m_engine;
};
