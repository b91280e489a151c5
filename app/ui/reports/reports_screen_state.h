#pragma once

#include "database/records.h"
#include "ui/framework/report_screen_state.h"

#include <QHash>
#include <QSet>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

// The reports menu: runs one standard report at a time under the busy flag,
// asks for the donor code and for the region and head where a report needs
// them, and shows a failed report as "Error generating report: {error}".
// Report keys are the command line's names ("summary-alpha", …).
class ReportsScreenState : public ReportScreenState {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QVariantList regions READ regions NOTIFY regionDialogChanged)       // [{code, label}]
    Q_PROPERTY(QString selectedRegion READ selectedRegion NOTIFY regionDialogChanged)
    Q_PROPERTY(QVariantList heads READ heads NOTIFY regionDialogChanged)           // [{id, name}]
    Q_PROPERTY(QString selectedHead READ selectedHead NOTIFY regionDialogChanged)
public:
    explicit ReportsScreenState(QObject* parent = nullptr);

    // A report button: runs it, or first asks for its parameters.
    Q_INVOKABLE void runReport(const QString& key);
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

    // _askRegionAndHead's loading; the dialog opens (regionHeadRequested) when it is done.
    QCoro::Task<> askRegionAndHead();
    // The heads offered for a region: those a voucher of any period links to one of its donors.
    QList<AccountHead> filteredHeads(const QString& regionCode) const;
    // The catalog's report `key` on the current database and settings of the moment it starts.
    // The returned generator is called as the report starts, while the screen is there.
    Generate catalogReport(const QString& key, qint64 donorCode = 0, QString regionCode = {}, QString headId = {}) const;
    // The receipts section: "receipts", "receipt-register", "giving-statements" (every donor); else nothing.
    Generate receiptReport(const QString& key) const;

signals:
    void regionDialogChanged();
    void donorCodeRequested();
    void regionHeadRequested();

private:
    // Region head dialog
    QList<Region> m_regions;
    QList<AccountHead> m_heads;
    QHash<QString, QSet<QString>> m_headIdsByRegion;
    QVariantList m_regionList;
    QString m_selectedRegion;
    QVariantList m_headList;
    QString m_selectedHead;
};
