/*
 * Builds the objects behind the QML singletons and the screens' services, and ties them to one
 * engine as its child. The singletons' create() functions and screenServicesOf() find them again
 * through of().
 */
#include "ui/shell/window_services.h"

#include "settings/app_context.h"
#include "ui/framework/screen_services.h"
#include "ui/shell/interface_translator.h"
#include "ui/shell/navigator.h"
#include "ui/shell/qml_file_chooser.h"
#include "ui/shell/qml_interaction.h"

#include <QQmlEngine>

// m_screens takes references to the other three, so they must be initialised before it.
WindowServices::WindowServices(QQmlEngine& engine, AppContext& stores)
    : QObject(&engine), m_interaction(new QmlInteraction(this)), m_files(new QmlFileChooser(this)),
      m_navigator(new Navigator(this)), m_screens(new ScreenServices(stores, *m_interaction, *m_files, *m_navigator, this))
{
    // The QML singletons are these objects; the engine must not delete them.
    for (QObject* o : {static_cast<QObject*>(m_interaction), static_cast<QObject*>(m_files), static_cast<QObject*>(m_navigator)})
        QQmlEngine::setObjectOwnership(o, QQmlEngine::CppOwnership);
    // The translator makes itself a child of the engine, which deletes it.
    new InterfaceTranslator(engine, stores.interfaceLanguage());
}

WindowServices& WindowServices::install(QQmlEngine& engine, AppContext& stores)
{
    // A second call returns the first instance and leaves its `stores` argument unused.
    if (WindowServices* installed = of(&engine))
        return *installed;
    return *new WindowServices(engine, stores);
}

WindowServices* WindowServices::of(const QQmlEngine* engine)
{
    return engine ? engine->findChild<WindowServices*>(QString(), Qt::FindDirectChildrenOnly) : nullptr;
}

ScreenServices* WindowServices::screenServicesOf(const QObject* object)
{
    // An object without a QML engine gives null here, and so no services.
    WindowServices* installed = of(qmlEngine(object));
    return installed ? &installed->screens() : nullptr;
}
