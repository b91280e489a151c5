#pragma once

#include "database/records.h"
#include "ui/framework/report_choice_dialog.h"
#include "ui/framework/report_screen_state.h"

#include <memory>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

// The advanced reports menu: the parent summaries start at once; the members
// list and the two dues reports first ask in a dialog (`dialog` while one is
// open). One report at a time: `busy` disables the buttons and shows the overlay.
class AdvancedReportsScreenState : public ReportScreenState {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(ReportChoiceDialog* dialog READ dialog NOTIFY dialogChanged)

public:
    explicit AdvancedReportsScreenState(QObject* parent = nullptr);
    ~AdvancedReportsScreenState() override;

    // The five buttons; each starts its operation and returns at once.
    Q_INVOKABLE void parentSummary(bool alphabetical);
    Q_INVOKABLE void membersList();
    Q_INVOKABLE void duesReport();
    Q_INVOKABLE void comprehensiveDues();

    ReportChoiceDialog* dialog() const { return m_dialog; }

signals:
    void dialogChanged();

private:
    friend struct AdvancedReportsScreenProbe; // tests drive the operations below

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
    void snack(const QString& message);

    QPointer<ReportChoiceDialog> m_dialog;
};
