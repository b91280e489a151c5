#pragma once

#include <QObject>

class AppContext;
class Navigator;
class QmlFileChooser;
class QmlInteraction;
class QQmlEngine;
class ScreenServices;

// The one place that wires the screens of an engine: the window's dialogs
// (QmlInteraction), file dialogs (QmlFileChooser) and navigator, the
// ScreenServices over them and the stores, and the screens' language. The program, the screenshot tool
// and the Qt Quick tests install it on their engine before loading QML; the
// QML singletons and every state created by that engine find it there.
class WindowServices : public QObject {
    Q_OBJECT
public:
    // Made a child of `engine`; `stores` must outlive the engine.
    static WindowServices& install(QQmlEngine& engine, AppContext& stores);
    // The services installed on `engine`, or nullptr.
    static WindowServices* of(const QQmlEngine* engine);
    // The screen services of the engine that created `object` (a QML-created state), or nullptr.
    static ScreenServices* screenServicesOf(const QObject* object);

    QmlInteraction& interaction() const { return *m_interaction; }
    QmlFileChooser& files() const { return *m_files; }
    Navigator& navigator() const { return *m_navigator; }
    ScreenServices& screens() const { return *m_screens; }

private:
    WindowServices(QQmlEngine& engine, AppContext& stores);

    QmlInteraction* m_interaction;
    QmlFileChooser* m_files;
    Navigator* m_navigator;
    ScreenServices* m_screens;
};
