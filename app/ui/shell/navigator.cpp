/*
 * Turns navigation calls into signals for the window's stack and remembers the page the stack
 * reports back, which isOnTop() compares with an object's chain of parents.
 */
#include "ui/shell/navigator.h"

#include "ui/shell/window_services.h"

#include <QQmlEngine>

Navigator::Navigator(QObject* parent) : QObject(parent) {}

Navigator::~Navigator() = default;

Navigator* Navigator::create(QQmlEngine* engine, QJSEngine*)
{
    WindowServices* services = WindowServices::of(engine);
    return services ? &services->navigator() : nullptr;
}

void Navigator::push(const QString& screen, const QVariantMap& properties) { emit pushRequested(screen, properties); }

void Navigator::pop() { emit popRequested(); }

bool Navigator::isOnTop(const QObject* owner) const
{
    // The page is held weakly, so a destroyed page also counts as no page known.
    if (!m_currentPage)
        return true;
    for (const QObject* o = owner; o; o = o->parent())
        if (o == m_currentPage)
            return true;
    return false;
}

void Navigator::setCurrentPage(QObject* page)
{
    if (page == m_currentPage)
        return;
    m_currentPage = page;
    emit currentPageChanged();
}
