#pragma once

#include "seams/interaction.h"

#include <iostream>
#include <QCoreApplication>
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
            error = QCoreApplication::translate("ScreenState", "unknown error");
        }
        if (label.isEmpty())
            label = QCoreApplication::translate("ScreenState", "Operation");
        //: A screen's operation failed; %1 names it ("Saving the donor"), %2 says why.
        const QString message = QCoreApplication::translate("ScreenState", "%1 failed: %2").arg(label, error);
        std::cerr << message.toStdString() << '\n';
        shown.showSnack(message, Interaction::SnackKind::Error);
    }(std::move(task), std::move(what), interaction);
}
