#pragma once

#include "ui/framework/screen_state.h"

#include <QVariantList>
#include <QtQml/qqmlregistration.h>

// The data menu: the organisation name and the database in use, followed
// live, and the four buttons that open the maintenance screens.
class DataManagementScreenState : public ScreenState {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString orgName READ orgName NOTIFY settingsChanged)
    Q_PROPERTY(bool actualMode READ actualDatabase NOTIFY modeChanged) // the screens below edit that database
    Q_PROPERTY(QVariantList entries READ entries NOTIFY languageChanged) // [{text, screen}]
public:
    explicit DataManagementScreenState(QObject* parent = nullptr);

    QString orgName() const;
    QVariantList entries() const;

    Q_INVOKABLE void openEntry(int index);
    Q_INVOKABLE void back();
};
