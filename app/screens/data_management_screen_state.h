#pragma once

#include <QObject>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

// The data menu: the organisation name, followed live, and the four
// buttons that open the maintenance screens.
class DataManagementScreenState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString orgName READ orgName NOTIFY orgNameChanged)
    Q_PROPERTY(QVariantList entries READ entries CONSTANT) // [{text, screen}]
public:
    explicit DataManagementScreenState(QObject* parent = nullptr);

    QString orgName() const;
    QVariantList entries() const;

    Q_INVOKABLE void openEntry(int index);
    Q_INVOKABLE void back();

signals:
    void orgNameChanged();
};
