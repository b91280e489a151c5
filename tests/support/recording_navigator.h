#pragma once

#include "seams/page_navigator.h"

#include <QList>
#include <QStringList>

// Records navigation ("push Name", "pop") and what each push carried.
// `onTop` answers whether the asking screen is the page on top; a test sets
// it false to play a user who went to another screen.
class RecordingNavigator : public PageNavigator {
public:
    struct Push {
        QString screen;
        QVariantMap properties;
    };

    QList<Push> pushes;
    QStringList calls;
    bool onTop = true;

    void push(const QString& screen, const QVariantMap& properties) override
    {
        pushes << Push{screen, properties};
        calls << QStringLiteral("push ") + screen;
    }
    void pop() override { calls << QStringLiteral("pop"); }
    bool isOnTop(const QObject*) const override { return onTop; }

    QStringList pushed() const
    {
        QStringList screens;
        for (const Push& p : pushes)
            screens << p.screen;
        return screens;
    }
    int pops() const { return int(calls.count(QStringLiteral("pop"))); }
};
