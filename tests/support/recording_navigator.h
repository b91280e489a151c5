#pragma once

#include "seams/page_navigator.h"
#include "ui/framework/report_preview.h"

#include <QList>
#include <QStringList>

// Records navigation ("push Name", "pop") and what each push carried; like
// the preview page, it takes the report a push hands over (`report`).
// `onTop` answers whether the asking screen is the page on top; a test sets
// it false to play a user who went to another screen.
class RecordingNavigator : public PageNavigator {
public:
    struct Push {
        QString screen;
        QVariantMap properties;
        std::optional<ReportFile> report;
        IssueCopy issue; // a counted report's
    };

    QList<Push> pushes;
    QStringList calls;
    bool onTop = true;

    void push(const QString& screen, const QVariantMap& properties) override
    {
        auto* handOver = qobject_cast<ReportHandOver*>(properties.value(QStringLiteral("report")).value<QObject*>());
        pushes << Push{screen, properties, handOver ? handOver->take() : std::nullopt,
                       handOver ? handOver->takeIssue() : IssueCopy{}};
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
