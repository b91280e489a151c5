#include "ui/framework/language_watch.h"

#include <QCoreApplication>
#include <QEvent>
#include <QPointer>
#include <stdexcept>

LanguageWatch::LanguageWatch(QObject* application) : QObject(application) { application->installEventFilter(this); }

LanguageWatch& LanguageWatch::instance()
{
    QCoreApplication* application = QCoreApplication::instance();
    if (!application)
        throw std::logic_error("LanguageWatch needs the application object");
    // Parented to the application, so it goes with it and a later
    // application (tests) gets a watch of its own.
    static QPointer<LanguageWatch> watch;
    if (!watch || watch->parent() != application)
        watch = new LanguageWatch(application);
    return *watch;
}

bool LanguageWatch::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::LanguageChange && watched == QCoreApplication::instance())
        emit languageChanged();
    return QObject::eventFilter(watched, event);
}
