#pragma once

#include "database/records.h"
#include "ui/framework/report_choice_dialog.h"
#include "ui/framework/report_screen_state.h"

#include <memory>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

// The advanced reports menu, the registry's advanced section: the parent
// summaries start at once; the members list and the two dues reports first
// ask in a dialog (`dialog` while one is open), as their entries say. One
// report at a time: `busy` disables the buttons and shows the overlay.
class AdvancedReportsScreenState : public ReportScreenState {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QVariantList reports READ reports NOTIFY languageChanged) // [{name, title, icon}]
    Q_PROPERTY(ReportChoiceDialog* dialog READ dialog NOTIFY dialogChanged)

public:
    explicit AdvancedReportsScreenState(QObject* parent = nullptr);
    ~AdvancedReportsScreenState() override;

    QVariantList reports() const { return menuOf(ReportSection::Advanced); }
    ReportChoiceDialog* dialog() const { return m_dialog; }

signals:
    void dialogChanged();

protected:
    bool askFor(const ReportEntry& entry) override;

private:
    friend struct AdvancedReportsScreenProbe; // tests drive the operations below

    QCoro::Task<QList<Region>> loadRegions();
    QCoro::Task<QList<AccountHead>> loadPersonalHeads();
    static QString headLabel(const AccountHead& head);
    QCoro::Task<std::shared_ptr<ReportChoiceDialog>> askWithHeads(ReportChoiceDialog::Kind kind, int minimumHeads,
                                                                  QString tooFewHeads);
    // Each asks, then starts the report `name` with the answer.
    QCoro::Task<> membersDialog(QString name);
    QCoro::Task<> duesDialog(QString name);
    QCoro::Task<> comprehensiveDialog(QString name);
    // Shows the dialog and waits until it is answered; nullptr when the screen went away meanwhile.
    QCoro::Task<std::shared_ptr<ReportChoiceDialog>> ask(ReportChoiceDialog::Kind kind, QList<Region> regions,
                                                         QList<AccountHead> heads);
    void snack(const QString& message);

    QPointer<ReportChoiceDialog> m_dialog;
};
