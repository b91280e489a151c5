#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

class AppContext;

// What every page reads of the store container: the organisation name and
// the current database mode, updated live.
class AppBridge : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QString orgName READ orgName NOTIFY settingsChanged)
public:
    explicit AppBridge(QObject* parent = nullptr);
    QString orgName() const;

signals:
    void settingsChanged();

private:
    AppContext* m_context;
};
