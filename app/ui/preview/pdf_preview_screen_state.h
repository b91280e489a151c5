#pragma once

#include "pdf/report_file.h"
#include "seams/report_sink.h"
#include "ui/framework/screen_state.h"

#include <optional>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

// The preview of a finished report: holds its file while the page is open
// (the file goes when the page closes), saves it where the user chooses,
// and shares it. The copy to the chosen file is made off the UI thread,
// under `busy`. A counted report (a receipt) saves and shares a copy issued
// at that moment, so only what leaves the program is counted.
class PdfPreviewScreenState : public ScreenState {
    Q_OBJECT
    QML_ELEMENT
    // The ReportHandOver of the push: the file is taken out as it is set, so this reads null.
    Q_PROPERTY(QObject* report READ handOver WRITE takeReport NOTIFY reportChanged)
    Q_PROPERTY(QString baseName READ baseName WRITE setBaseName NOTIFY reportChanged)
    Q_PROPERTY(QUrl source READ source NOTIFY reportChanged)
public:
    explicit PdfPreviewScreenState(QObject* parent = nullptr);

    QObject* handOver() const { return nullptr; }
    void takeReport(QObject* handOver);
    QString baseName() const { return m_baseName; }
    void setBaseName(const QString& name);
    QUrl source() const;

    Q_INVOKABLE void download(); // starts downloadReport()
    Q_INVOKABLE void share(); // starts shareReport()

    // "Save report" dialog, ".pdf" appended unless there, the file replaced whole.
    QCoro::Task<> downloadReport();
    // Opens a copy with the system's PDF viewer; "Could not share: …" when that fails.
    QCoro::Task<> shareReport();
    // The report as it was taken from the sink, or nothing.
    const std::optional<ReportFile>& report() const { return m_report; }
    bool counted() const { return bool(m_issue); }

signals:
    void reportChanged();

private:
    QString m_baseName;
    std::optional<ReportFile> m_report;
    IssueCopy m_issue;
};
