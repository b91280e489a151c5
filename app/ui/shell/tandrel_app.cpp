#include "ui/shell/tandrel_app.h"

#include "base/freed_memory.h"
#include "fonts/app_fonts.h"
#include "ui/shell/window_services.h"

#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQuickStyle>
#include <QQuickWindow>

TandrelApp::TandrelApp(AppContext& stores)
{
    static const bool once = [] { // these may happen only once per process
        keepHeapLean(); // the window rests between large loads: it should not stay as large as the largest
        QQuickStyle::setStyle(QStringLiteral("Material"));
        AppFonts::install();
        return true;
    }();
    (void)once;
    m_engine = std::make_unique<QQmlApplicationEngine>();
    m_engine->addImportPath(QStringLiteral("qrc:/"));
    m_services = &WindowServices::install(*m_engine, stores);
}

TandrelApp::~TandrelApp() = default;

bool TandrelApp::load()
{
    m_engine->load(QUrl(QStringLiteral("qrc:/Tandrel/shell/Main.qml")));
    return window() != nullptr;
}

QQuickWindow* TandrelApp::window() const
{
    const auto roots = m_engine->rootObjects();
    return roots.isEmpty() ? nullptr : qobject_cast<QQuickWindow*>(roots.first());
}
