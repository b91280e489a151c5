#pragma once

#include "seams/report_sink.h"

#include <QList>

// Keeps the reports that reach it.
class CapturingSink : public ReportSink {
public:
    QCoro::Task<bool> deliver(ReportFile report) override
    {
        reports << report;
        co_return true;
    }
    QList<ReportFile> reports;
};
