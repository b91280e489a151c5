#pragma once

#include "seams/interaction.h"

#include <iostream>
#include <QCoroTask>
#include <QString>

// Starts a screen's operation: owns the task, and reports whatever escapes
// it on standard error and in a red snack bar, so no failure vanishes (a
// refused database file, a full disk) and none reaches the event loop. The
// screen keeps what it showed. `interaction` must outlive the task (it
// belongs to the window or the test, not to the screen).
inline void startGuarded(QCoro::Task<> task, QString what, Interaction& interaction)
{
    [](QCoro::Task<> t, QString label, Interaction& shown) -> QCoro::Task<> {
        QString error;
        try {
            co_await std::move(t);
            co_return;
        } catch (const std::exception& e) {
            error = QString::fromUtf8(e.what());
        } catch (...) {
            error = QStringLiteral("unknown error");
        }
        const QString message = (label.isEmpty() ? QStringLiteral("Operation") : label) + QStringLiteral(" failed: ") + error;
        std::cerr << message.toStdString() << '\n';
        shown.showSnack(message, Interaction::SnackKind::Error);
    }(std::move(task), std::move(what), interaction);
}
