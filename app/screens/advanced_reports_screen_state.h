#pragma once

#include "global_settings.h"
#include "preview_report_sink.h"
#include "records.h"
#include "report_choice_dialog.h"

#include <functional>
#include <memory>
#include <QCoroTask>
#include <QObject>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

class AppContext;

// The advanced reports menu: the parent summaries start at once; the members
// list and the two dues reports first ask in a dialog (`dialog` while one is
// open). One report at a time: `busy` disables the buttons and shows the overlay.
class AdvancedReportsScreenState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString orgName READ orgName NOTIFY settingsChanged)
    Q_PROPERTY(bool actualMode READ actualMode NOTIFY modeChanged)
    Q_PROPERTY(bool busy READ busy NOTIFY busyChanged)
    Q_PROPERTY(ReportChoiceDialog* dialog READ dialog NOTIFY dialogChanged)

public:
    explicit AdvancedReportsScreenState(QObject* parent = nullptr);
    ~AdvancedReportsScreenState() override;

    // The five buttons; each starts its operation and returns at once.
    Q_INVOKABLE void parentSummary(bool alphabetical);
    Q_INVOKABLE void membersList();
    Q_INVOKABLE void duesReport();
    Q_INVOKABLE void comprehensiveDues();

    QString orgName() const { return settings().orgName; }
    bool actualMode() const;
    bool busy() const { return m_busy; }
    ReportChoiceDialog* dialog() const { return m_dialog; }

    // Where finished reports go; the preview unless a test sets another.
    void setReportSink(ReportSink* sink) { m_sink = sink; }

signals:
    void settingsChanged();
    void modeChanged();
    void busyChanged();
    void dialogChanged();

private:
    friend struct AdvancedReportsScreenProbe; // tests drive the operations below

    using Action = std::function<QCoro::Task<>()>;

    QCoro::Task<QList<Region>> loadRegions();
    QCoro::Task<QList<AccountHead>> loadPersonalHeads();
    static QString headLabel(const AccountHead& head);
    QCoro::Task<std::shared_ptr<ReportChoiceDialog>> askWithHeads(ReportChoiceDialog::Kind kind, int minimumHeads,
                                                                  QString tooFewHeads);
    QCoro::Task<> membersDialog();
    QCoro::Task<> duesDialog();
    QCoro::Task<> comprehensiveDialog();
    // Shows the dialog and waits until it is answered; nullptr when the screen went away meanwhile.
    QCoro::Task<std::shared_ptr<ReportChoiceDialog>> ask(ReportChoiceDialog::Kind kind, QList<Region> regions,
                                                         QList<AccountHead> heads);
    QCoro::Task<> run(Action action);
    void snack(const QString& message);

    GlobalSettings settings() const;
    ReportSink& sink() const;
    void setBusy(bool busy);

    AppContext* m_context;
    mutable PreviewReportSink m_preview;
    ReportSink* m_sink = nullptr;
    bool m_busy = false;
    QPointer<ReportChoiceDialog> m_dialog;
};
