#pragma once

#include <iostream>
#include <QCoroTask>
#include <QObject>
#include <QPointer>
#include <QString>

// Starts a screen's operation: owns the task, and writes whatever escapes it
// to standard error, so no failure vanishes and none reaches the event loop.
// The screen keeps what it showed.
inline void startGuarded(QCoro::Task<> task, QString what = {})
{
    [](QCoro::Task<> t, QString label) -> QCoro::Task<> {
        try {
            co_await std::move(t);
        } catch (const std::exception& e) {
            std::cerr << (label.isEmpty() ? std::string("Operation") : label.toStdString()) << " failed: " << e.what()
                      << '\n';
        } catch (...) {
            std::cerr << (label.isEmpty() ? std::string("Operation") : label.toStdString()) << " failed\n";
        }
    }(std::move(task), std::move(what));
}
