#pragma once

#include "reports/report_entry.h"
#include "seams/report_sink.h"
#include "ui/framework/screen_state.h"

#include <functional>
#include <QString>
#include <QVariantList>

// What both report menus share: the organisation and database banner, the
// menu buttons of their sections of the report registry, the language the
// reports are printed in, and choose → generate → preview
// (ScreenState::produceReport).
class ReportScreenState : public ScreenState {
    Q_OBJECT
    Q_PROPERTY(QString orgName READ orgName NOTIFY settingsChanged)
    Q_PROPERTY(bool actualMode READ actualMode NOTIFY modeChanged)
    // The report language as an index of reportLanguages: 0 English, 1 Malayalam.
    // Remembered in the preferences, so a treasurer who prints in Malayalam
    // chooses it once, on either reports screen, for every report after.
    Q_PROPERTY(
        int reportLanguageIndex READ reportLanguageIndex WRITE setReportLanguageIndex NOTIFY reportLanguageChanged)
    Q_PROPERTY(QStringList reportLanguages READ reportLanguages CONSTANT)
public:
    explicit ReportScreenState(QObject* parent = nullptr);

    QString orgName() const;
    bool actualMode() const { return actualDatabase(); }
    int reportLanguageIndex() const;
    void setReportLanguageIndex(int index); // out of range: nothing changes
    // Each language in its own script, whatever the interface's language.
    static QStringList reportLanguages();

    // A menu button: the registry's report `name` at once, or first the
    // dialog its entry asks for. Nothing while a report runs.
    Q_INVOKABLE void runReport(const QString& name);

    using Generate = ReportGenerate;
    using ScreenState::reportNamed;
    QCoro::Task<> produce(Generate generate, QString nothingText = {})
    {
        return produceReport(std::move(generate), std::move(nothingText));
    }

signals:
    void reportLanguageChanged();

protected:
    // The menu of a section: [{name, title, icon}], in registry order.
    static QVariantList menuOf(ReportSection section);
    // Opens the dialog that asks for `entry`'s parameters, which then starts
    // the report; false when this screen has no such dialog.
    virtual bool askFor(const ReportEntry& entry) = 0;
};
