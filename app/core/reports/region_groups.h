#pragma once

#include "database/records.h"
#include "pdf/report_document.h"
#include "reports/report_texts.h"

#include <optional>
#include <QList>

class AppDatabase;

// What the members list and the dues reports share: donors grouped by region.
namespace report {

// A region's members, or the donors of no known region ("No Region").
struct RegionGroup {
    QString label;
    QList<Donor> members;
};

// All regions by name, case ignored.
QList<Region> regionsIgnoringCase(AppDatabase& d);
// Regions by name (case ignored), each with its members by name; a chosen
// region is kept even without members; with all regions, the donors of no
// known region come last as "No Region".
QList<RegionGroup> regionGroups(AppDatabase& d, const std::optional<QString>& regionCode, const ReportTexts& texts);
// "Anna Rose (104)"
QString memberLabel(const Donor& donor);
// `count` centred columns.
QList<Align> centered(int count);
// Every group after the first starts a new page; `withHeader` adds its caption band
// "Region: {label}   -   {n} members".
void startGroup(BlockSink& out, qsizetype index, const RegionGroup& group, bool withHeader, const ReportTexts& texts);

} // namespace report
