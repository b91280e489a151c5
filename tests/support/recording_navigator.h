#pragma once

#include "page_navigator.h"

#include <QStringList>

// Records what a state class asked the navigator to do: "push Name" or "pop".
class RecordingNavigator : public PageNavigator {
public:
    QStringList calls;

    void push(const QString& screen, const QVariantMap&) override { calls << QStringLiteral("push ") + screen; }
    void pop() override { calls << QStringLiteral("pop"); }
};
