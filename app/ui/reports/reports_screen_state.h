#pragma once

#include "database/records.h"
#include "ui/framework/report_screen_state.h"

#include <QHash>
#include <QSet>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

// The reports menu: the standard reports and the receipts section of the
// report registry, one at a time under the busy flag; asks for the donor
// code, or for the region and head, where a report's entry says so, and
// shows a failed report as "Error generating report: {error}".
class ReportsScreenState : public ReportScreenState {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QVariantList standardReports READ standardReports NOTIFY languageChanged) // [{name, title, icon}]
    Q_PROPERTY(QVariantList receiptReports READ receiptReports NOTIFY languageChanged)
    Q_PROPERTY(QVariantList statementReports READ statementReports NOTIFY languageChanged)
    Q_PROPERTY(QVariantList regions READ regions NOTIFY regionDialogChanged)       // [{code, label}]
    Q_PROPERTY(QString selectedRegion READ selectedRegion NOTIFY regionDialogChanged)
    Q_PROPERTY(QVariantList heads READ heads NOTIFY regionDialogChanged)           // [{id, name}]
    Q_PROPERTY(QString selectedHead READ selectedHead NOTIFY regionDialogChanged)
public:
    explicit ReportsScreenState(QObject* parent = nullptr);

    QVariantList standardReports() const { return menuOf(ReportSection::Standard); }
    QVariantList receiptReports() const { return menuOf(ReportSection::Receipts); }
    QVariantList statementReports() const { return menuOf(ReportSection::Statements); }

    // The donor code dialog's "Generate": false (and nothing happens) unless a whole number.
    Q_INVOKABLE bool submitDonorCode(const QString& text);
    // The region head dialog.
    Q_INVOKABLE void selectRegion(const QString& code);
    Q_INVOKABLE void selectHead(const QString& id);
    Q_INVOKABLE bool submitRegionHead(); // true: the dialog closes and the report runs

    QVariantList regions() const { return m_regionList; }
    QString selectedRegion() const { return m_selectedRegion; }
    QVariantList heads() const { return m_headList; }
    QString selectedHead() const { return m_selectedHead; }

    // _askRegionAndHead's loading for the report `name`; the dialog opens (regionHeadRequested) when it is done.
    QCoro::Task<> askRegionAndHead(QString name);
    // The heads offered for a region: those a voucher of any period links to one of its donors.
    QList<AccountHead> filteredHeads(const QString& regionCode) const;

signals:
    void regionDialogChanged();
    void donorCodeRequested();
    void regionHeadRequested();

protected:
    bool askFor(const ReportEntry& entry) override;

private:
    QString m_asking; // the report whose dialog is open
    // Region head dialog
    QList<Region> m_regions;
    QList<AccountHead> m_heads;
    QHash<QString, QSet<QString>> m_headIdsByRegion;
    QVariantList m_regionList;
    QString m_selectedRegion;
    QVariantList m_headList;
    QString m_selectedHead;
};
