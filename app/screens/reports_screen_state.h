#pragma once

#include "records.h"

#include <functional>
#include <QCoroTask>
#include <QHash>
#include <QObject>
#include <QSet>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

class ReportSink;

// The reports menu: runs one standard report at a time under the busy flag,
// asks for the donor code and for the region and head where a report needs
// them, and shows a failed report as "Error generating report: {error}".
// Report keys are the command line's names ("summary-alpha", …).
class ReportsScreenState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool busy READ busy NOTIFY busyChanged)
    Q_PROPERTY(QString orgName READ orgName NOTIFY settingsChanged)
    Q_PROPERTY(bool sampleDatabase READ sampleDatabase NOTIFY modeChanged)
    Q_PROPERTY(QVariantList regions READ regions NOTIFY regionDialogChanged)       // [{code, label}]
    Q_PROPERTY(QString selectedRegion READ selectedRegion NOTIFY regionDialogChanged)
    Q_PROPERTY(QVariantList heads READ heads NOTIFY regionDialogChanged)           // [{id, name}]
    Q_PROPERTY(QString selectedHead READ selectedHead NOTIFY regionDialogChanged)
public:
    explicit ReportsScreenState(QObject* parent = nullptr);
    ~ReportsScreenState() override;

    bool busy() const { return m_busy; }
    QString orgName() const;
    bool sampleDatabase() const;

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

    // _run: one report at a time; a failure becomes a red snack bar.
    QCoro::Task<> run(std::function<QCoro::Task<>()> action);
    // _askRegionAndHead's loading; the dialog opens (regionHeadRequested) when it is done.
    QCoro::Task<> askRegionAndHead();
    // The heads offered for a region: those a voucher of any period links to one of its donors.
    QList<AccountHead> filteredHeads(const QString& regionCode) const;

    // Where finished reports go; the preview by default.
    void setSink(ReportSink* sink) { m_sink = sink; }

signals:
    void busyChanged();
    void settingsChanged();
    void modeChanged();
    void regionDialogChanged();
    void donorCodeRequested();
    void regionHeadRequested();

private:
    QCoro::Task<> generate(QString key, qint64 donorCode = 0, QString regionCode = {}, QString headId = {});
    void setBusy(bool busy);

    bool m_busy = false;
    ReportSink* m_sink = nullptr;
    std::unique_ptr<ReportSink> m_previewSink;
    // Region head dialog
    QList<Region> m_regions;
    QList<AccountHead> m_heads;
    QHash<QString, QSet<QString>> m_headIdsByRegion;
    QVariantList m_regionList;
    QString m_selectedRegion;
    QVariantList m_headList;
    QString m_selectedHead;
};
