#pragma once

#include "reports/report_entry.h"
#include "seams/report_sink.h"
#include "ui/framework/screen_state.h"

#include <functional>
#include <QString>
#include <QVariantList>

// What both report menus share: the organisation and database banner, the
// menu buttons of their sections of the report registry, and choose →
// generate → preview (ScreenState::produceReport).
class ReportScreenState : public ScreenState {
    Q_OBJECT
    Q_PROPERTY(QString orgName READ orgName NOTIFY settingsChanged)
    Q_PROPERTY(bool actualMode READ actualMode NOTIFY modeChanged)
public:
    explicit ReportScreenState(QObject* parent = nullptr);

    QString orgName() const;
    bool actualMode() const { return actualDatabase(); }

    // A menu button: the registry's report `name` at once, or first the
    // dialog its entry asks for. Nothing while a report runs.
    Q_INVOKABLE void runReport(const QString& name);

    using Generate = ReportGenerate;
    using ScreenState::reportNamed;
    QCoro::Task<> produce(Generate generate, QString nothingText = {})
    {
        return produceReport(std::move(generate), std::move(nothingText));
    }

protected:
    // The menu of a section: [{name, title, icon}], in registry order.
    static QVariantList menuOf(ReportSection section);
    // Opens the dialog that asks for `entry`'s parameters, which then starts
    // the report; false when this screen has no such dialog.
    virtual bool askFor(const ReportEntry& entry) = 0;
};
