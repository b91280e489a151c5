#include "navigator.h"

#include "seams.h"

#include <QQmlEngine>

Navigator::Navigator(QObject* parent) : QObject(parent) { Seams::setNavigator(this); }

Navigator::~Navigator() { Seams::clearNavigator(this); }

Navigator* Navigator::create(QQmlEngine* engine, QJSEngine*) { return new Navigator(engine); }

void Navigator::push(const QString& screen, const QVariantMap& properties) { emit pushRequested(screen, properties); }

void Navigator::pop() { emit popRequested(); }
