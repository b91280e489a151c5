#pragma once

#include <optional>
#include <QCoreApplication>
#include <QCoroTask>
#include <QDate>
#include <QString>

// How screens ask and tell the user. The QML implementation opens the
// dialog and resolves the task when it closes; tests answer from a script.
// A dialog closed any other way than by its buttons answers no / nothing.
class Interaction {
public:
    enum class ButtonColor { Default, Red, Orange, Teal };
    enum class SnackKind { Default, Success, Error }; // grey, green #388E3C, red
    enum class ResultKind { Success, Warning, Error };  // green check, orange warning, red error

    struct Confirm {
        QString title;
        QString message;
        QString confirmText;              // the raised button; "Cancel" is always first
        ButtonColor confirmColor = ButtonColor::Default;
        QString cancelText = QCoreApplication::translate("Interaction", "Cancel");
        QString iconName{};               // Material icon before the title, in the confirming colour
        bool destructive = false;         // discards or deletes: Enter answers "Cancel" (always so for red)
    };

    struct Result {
        QString title;
        QString message;
        ResultKind kind = ResultKind::Success;
    };

    virtual ~Interaction() = default;

    virtual QCoro::Task<bool> confirm(Confirm request) = 0;
    // A date between `first` and `last`, `initial` preselected; nothing when dismissed.
    virtual QCoro::Task<std::optional<QDate>> pickDate(QDate initial, QDate first, QDate last) = 0;
    // Shown for 4 seconds; does not wait.
    virtual void showSnack(const QString& text, SnackKind kind = SnackKind::Default) = 0;
    // Completes when the user closes the dialog ("OK").
    virtual QCoro::Task<> showResult(Result result) = 0;
};
