#pragma once

// Included once by each program that shows the screens. Where the screens'
// QML module is linked in (Windows), its plugin is imported here; elsewhere
// the engine finds it beside the shared library.
#ifdef TANDREL_STATIC_QML
#include <QtQml/QQmlExtensionPlugin>
Q_IMPORT_QML_PLUGIN(TandrelPlugin)
#endif
