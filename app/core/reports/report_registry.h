#pragma once

#include "reports/report_entry.h"

#include <QList>

// Every report, in the order the command line lists them (report_entry.h
// says what an entry is).
namespace ReportRegistry {

const QList<ReportEntry>& entries();
// The entry named `name`; nullptr when there is none.
const ReportEntry* find(const QString& name);
// The entry named `name`; throws "Unknown report {name}" when there is none.
const ReportEntry& get(const QString& name);
// The entries a screen section offers, in registry order.
QList<ReportEntry> inSection(ReportSection section);

} // namespace ReportRegistry
