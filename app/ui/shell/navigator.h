#pragma once

#include "seams/page_navigator.h"

#include <QObject>
#include <QPointer>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

class QQmlEngine;
class QJSEngine;

// The shared root navigator: the window's StackView (Main.qml) pushes and
// pops on its requests and tells it which page is on top. QML pages call
// Navigator.push("ReportsScreen"); state classes reach it as their services' navigator.
// The instance is the one WindowServices installed on the engine.
class Navigator : public QObject, public PageNavigator {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QObject* currentPage READ currentPage WRITE setCurrentPage NOTIFY currentPageChanged)
public:
    // No default: QML must take the instance of its engine's WindowServices (create), not make one.
    explicit Navigator(QObject* parent);
    ~Navigator() override;
    static Navigator* create(QQmlEngine* engine, QJSEngine*);

    // `screen` names a page of the module: "ReportsScreen" opens ReportsScreen.qml.
    Q_INVOKABLE void push(const QString& screen, const QVariantMap& properties = {}) override;
    Q_INVOKABLE void pop() override;
    // True while no page is known (a window without a stack), else when `owner` is the page or inside it.
    bool isOnTop(const QObject* owner) const override;

    QObject* currentPage() const { return m_currentPage; }
    void setCurrentPage(QObject* page);

signals:
    void pushRequested(const QString& screen, const QVariantMap& properties);
    void popRequested();
    void currentPageChanged();

private:
    QPointer<QObject> m_currentPage;
};
