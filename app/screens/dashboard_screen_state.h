#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

// The home screen's state: navigation with its reload rules.
class DashboardScreenState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int reloadCount READ reloadCount NOTIFY reloaded)
public:
    explicit DashboardScreenState(QObject* parent = nullptr);

    // "home" reloads at once; "data", "reports", "settings", "global_settings"
    // open their screen and reload when it closes; "help" opens help only.
    Q_INVOKABLE void navigate(const QString& key);
    // The home screen is shown again after an opened screen was closed.
    Q_INVOKABLE void returned();

    int reloadCount() const { return m_reloadCount; }

signals:
    void reloaded();

private:
    void reload();

    bool m_reloadOnReturn = false;
    int m_reloadCount = 0;
};
