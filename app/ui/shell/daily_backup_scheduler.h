#pragma once

#include <QObject>

class AppContext;
class QQuickWindow;

// The daily safety copy of the actual books, kept out of the way of the
// start: taken on the database's worker once the window has drawn its first
// frame, and once more as the program closes when the books changed since.
// Nothing happens while the user has turned it off, or before the books exist.
// At the start it also settles the safety copies of changes a kill cut short.
class DailyBackupScheduler : public QObject {
    Q_OBJECT
public:
    explicit DailyBackupScheduler(AppContext& stores, QObject* parent = nullptr);

    void watch(QQuickWindow& window); // the first frame starts the day's copy
    void atClose();                   // waits for the closing copy; call before the stores go

private:
    void startIfDue();

    AppContext& m_stores;
};
