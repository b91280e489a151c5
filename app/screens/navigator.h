#pragma once

#include "page_navigator.h"

#include <QObject>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

class QQmlEngine;
class QJSEngine;

// The shared root navigator: the window's StackView (Main.qml) pushes and
// pops on its requests. QML pages call Navigator.push("ReportsScreen");
// C++ code, including the core, calls Seams::navigator().push(...).
class Navigator : public QObject, public PageNavigator {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
public:
    explicit Navigator(QObject* parent = nullptr);
    ~Navigator() override;
    static Navigator* create(QQmlEngine* engine, QJSEngine*);

    // `screen` names a page of the module: "ReportsScreen" opens ReportsScreen.qml.
    Q_INVOKABLE void push(const QString& screen, const QVariantMap& properties = {}) override;
    Q_INVOKABLE void pop() override;

signals:
    void pushRequested(const QString& screen, const QVariantMap& properties);
    void popRequested();
};
