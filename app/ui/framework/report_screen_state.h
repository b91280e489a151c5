#pragma once

#include "seams/report_sink.h"
#include "ui/framework/screen_state.h"

#include <functional>
#include <QString>

// What both report menus share: the organisation and database banner, and
// choose → generate → preview (ScreenState::produceReport).
class ReportScreenState : public ScreenState {
    Q_OBJECT
    Q_PROPERTY(QString orgName READ orgName NOTIFY settingsChanged)
    Q_PROPERTY(bool actualMode READ actualMode NOTIFY modeChanged)
public:
    explicit ReportScreenState(QObject* parent = nullptr);

    QString orgName() const;
    bool actualMode() const { return actualDatabase(); }

    using Generate = ReportGenerate;
    QCoro::Task<> produce(Generate generate, QString nothingText = {})
    {
        return produceReport(std::move(generate), std::move(nothingText));
    }
};
