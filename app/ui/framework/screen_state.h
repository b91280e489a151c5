#pragma once

#include "reports/report_entry.h"

#include <functional>
#include <QCoroTask>
#include <QObject>
#include <QQmlParserStatus>

class AppContext;
class AppDatabase;
class Clock;
class FormState;
class Database;
class FileChooser;
class Interaction;
class PageNavigator;
class ScreenServices;
struct GlobalSettings;
class QDate;
namespace report {
enum class SlipKind;
}

// What every screen's state shares: its services (the stores and the
// dialogs, handed over when it is created), the first load right after the
// screen is shown (with a zero delay, not inside construction), the current
// database and settings (read when an operation runs, never kept), and the
// one busy flag of its long operations. See README.md beside this file.
class ScreenState : public QObject, public QQmlParserStatus {
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    Q_PROPERTY(bool busy READ busy NOTIFY busyChanged)
public:
    explicit ScreenState(QObject* parent = nullptr);
    // A closed screen's lists go back to the system, not just to the allocator.
    ~ScreenState() override;

    // Hands the state its services, once: QML does it as it creates the state
    // (classBegin), tests before they use it. They must outlive the state.
    void attach(ScreenServices& services);

    // The screen's first load; nothing for screens that show nothing stored.
    Q_INVOKABLE virtual void load() {}
    bool busy() const { return m_busy; }
    // A voucher row's "Receipt" or "Voucher": its receipt or its payment
    // voucher in the preview; the task outlives the screen.
    QCoro::Task<> producePrint(QString voucherId, report::SlipKind kind);

    void classBegin() override;
    void componentComplete() override;

    using Action = std::function<QCoro::Task<>()>;
    // The long operation of a screen: nothing while one runs; `busy` while it
    // does, cleared however it ends unless the screen has gone by then. The
    // returned task ends with the action; a failure passes on to the caller.
    QCoro::Task<> whileBusy(Action action);

signals:
    void busyChanged();
    void settingsChanged(); // the stored settings changed
    void modeChanged();     // the database mode changed
    void languageChanged(); // the interface's language changed; retranslate() follows

protected:
    // Called once the services are there: connect to the stores, take first values.
    virtual void attached() {}
    // The interface's language changed (after languageChanged()): make again
    // the texts shown now (emit their properties' signals, re-make a message
    // kept in a member).
    virtual void retranslate() { }

    ScreenServices& services() const; // throws before attach()
    AppContext& stores() const;
    Database& database() const;
    GlobalSettings settings() const; // the defaults before attach(), so a getter never throws
    QDate today() const;
    const Clock& clock() const;
    Interaction& interaction() const;
    FileChooser& fileChooser() const;
    PageNavigator& navigator() const;
    bool actualDatabase() const; // the database mode in effect is Actual
    // The red "Delete" question with "Cancel"; true only for "Delete".
    QCoro::Task<bool> confirmDelete(QString title, QString message);
    // Escape in a form with something typed: "Discard this entry?"
    QCoro::Task<bool> confirmDiscardEntry();
    // The delete flow of every list: the red question, then `removeRow` as one
    // database job, then `reload`, then `doneText` (when given) as a snack.
    // It stops at whichever step finds the screen closed.
    QCoro::Task<> confirmAndDelete(QString title, QString question, std::function<void(AppDatabase&)> removeRow,
                                   std::function<QCoro::Task<>()> reload, QString doneText = {});
    // The save flow of every form: `write` as one database job, then the form
    // closes (unless it was reopened meanwhile), the list reloads and
    // `doneText` (when given) shows in green. A failing write keeps the form open.
    QCoro::Task<> writeCloseAndReload(FormState& form, std::function<void(AppDatabase&)> write,
                                      std::function<QCoro::Task<>()> reload, QString doneText = {});
    // Starts an operation; a failure is reported (standard error, red snack)
    // as "{what} failed: …" and changes nothing. `what` is shown: tr() it.
    void start(QCoro::Task<> task, const QString& what);
    // Starts whileBusy(action) the same way.
    void run(Action action, const QString& what);

    // Writes one report into its sink and hands back nothing else.
    using ReportGenerate = std::function<QCoro::Task<>(ReportOutput)>;
    // Runs `generate` under busy and opens what it wrote in the preview, but
    // only if the screen is still the one on top when it is ready; otherwise
    // the report is dropped and its temporary file goes with it. A failure shows "Error
    // generating report: {error}" in red; a run that wrote nothing shows
    // `nothingText` when one is given. (screen_report.cpp)
    QCoro::Task<> produceReport(ReportGenerate generate, QString nothingText = {});
    // Starts produceReport() as the screen's operation.
    void startReport(ReportGenerate generate, QString nothingText = {});
    // The registry's report `name` with `args`, on the database and settings of
    // the moment it starts; an unknown name fails as the report.
    // Every report a screen makes is in the report language last chosen on a
    // reports screen (reportLanguage()).
    ReportGenerate reportNamed(const QString& name, ReportArgs args = {}) const;
    // The report language remembered in the preferences: English until one is chosen.
    ReportLanguage reportLanguage() const;
    // Remembers it; throws when the preferences cannot store it.
    void rememberReportLanguage(ReportLanguage language);
    // produceReport() of the registry's report, with the snack its entry gives
    // for a report that produced nothing.
    QCoro::Task<> produceReport(const QString& name, ReportArgs args = {});
    void startReport(const QString& name, ReportArgs args = {});
    // producePrint() as the screen's operation (the row buttons).
    void startPrint(QString voucherId, report::SlipKind kind);

private:
    void setBusy(bool busy);

    ScreenServices* m_services = nullptr;
    bool m_busy = false;
};
