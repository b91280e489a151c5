#pragma once

#include "seams/interaction.h"

#include <functional>
#include <QList>
#include <QQueue>

// Answers dialogs from a script and records everything shown.
class ScriptedInteraction : public Interaction {
public:
    struct Snack {
        QString text;
        SnackKind kind;
    };

    QQueue<bool> confirmAnswers;                 // missing answers count as no
    QQueue<std::optional<QDate>> dateAnswers;    // missing answers count as dismissed
    std::function<void()> onConfirm;             // runs while a question is "open"

    QList<Confirm> confirms;
    QList<QDate> datePickerInitials;
    QList<Snack> snacks;
    QList<Result> results;

    QCoro::Task<bool> confirm(Confirm request) override
    {
        confirms << request;
        if (onConfirm)
            onConfirm();
        co_return confirmAnswers.isEmpty() ? false : confirmAnswers.dequeue();
    }

    QCoro::Task<std::optional<QDate>> pickDate(QDate initial, QDate, QDate) override
    {
        datePickerInitials << initial;
        co_return dateAnswers.isEmpty() ? std::nullopt : dateAnswers.dequeue();
    }

    void showSnack(const QString& text, SnackKind kind) override { snacks << Snack{text, kind}; }

    QCoro::Task<> showResult(Result result) override
    {
        results << result;
        co_return;
    }

    QString lastSnack() const { return snacks.isEmpty() ? QString() : snacks.last().text; }
};
