#pragma once

#include "database/records.h"
#include "pdf/report_document.h"
#include "seams/report_sink.h"
#include "settings/global_settings.h"

#include <optional>
#include <QCoroTask>
#include <QDate>
#include <QList>
#include <QStringList>

class AppDatabase;
class Database;

// The parent summary, the members list and the dues reports. Like the
// standard reports, each generator reads its rows in one job of `db`, renders
// its PDF after it and hands the file to output.sink. A generator that gets an
// unknown head or region, or a head list of the wrong size, stops quietly:
// nothing reaches the sink. Failures (queries, layout) propagate.
//
// The document builders are what the generators render; they read all they
// need before they return and tests inspect their blocks directly.
// std::nullopt: a quiet stop.
class AdvancedReportService {
public:
    // A region's members, or the donors of no known region ("No Region").
    struct RegionGroup {
        QString label;
        QList<Donor> members;
    };

    static QCoro::Task<> generateParentSummary(bool alphabetical, Database& db, GlobalSettings settings,
                                               ReportOutput output);
    static QCoro::Task<> generateMembersList(Database& db, std::optional<QString> regionCode, GlobalSettings settings,
                                             ReportOutput output);
    static QCoro::Task<> generateDuesReport(Database& db, QString headId, std::optional<QString> regionCode,
                                            GlobalSettings settings, ReportOutput output);
    static QCoro::Task<> generateComprehensiveDues(Database& db, QStringList headIds, std::optional<QString> regionCode,
                                                   GlobalSettings settings, ReportOutput output);

    // Base file names (without ".pdf"); no region code means all regions.
    static QString parentSummaryBaseName(bool alphabetical, QDate today);
    static QString membersListBaseName(const std::optional<QString>& regionCode, QDate today);
    static QString duesBaseName(const std::optional<QString>& regionCode, QDate today);
    static QString comprehensiveDuesBaseName(const std::optional<QString>& regionCode, QDate today);

    // Document builders; `today` is the print date.
    static report::ReportDocument parentSummary(AppDatabase& d, bool alphabetical, const GlobalSettings& s, QDate today);
    static std::optional<report::ReportDocument> membersList(AppDatabase& d, const std::optional<QString>& regionCode,
                                                             const GlobalSettings& s, QDate today);
    static std::optional<report::ReportDocument> duesReport(AppDatabase& d, const QString& headId,
                                                            const std::optional<QString>& regionCode,
                                                            const GlobalSettings& s, QDate today);
    static std::optional<report::ReportDocument> comprehensiveDues(AppDatabase& d, const QStringList& headIds,
                                                                   const std::optional<QString>& regionCode,
                                                                   const GlobalSettings& s, QDate today);

private:
    // Regions by name (case ignored), each with its members by name; a chosen
    // region is kept even without members; with all regions, the donors of no
    // known region come last as "No Region".
    static QList<RegionGroup> regionGroups(AppDatabase& d, const std::optional<QString>& regionCode);
    // All regions by name, case ignored.
    static QList<Region> regionsIgnoringCase(AppDatabase& d);
    // "Anna Rose (104)"
    static QString memberLabel(const Donor& donor);
    // Name, then family name, case ignored.
    static bool byName(const Donor& a, const Donor& b);
    static QList<report::Align> centered(int count);
    // "Region: {label}   -   {n} members"
    static QString groupCaption(const RegionGroup& group);
    // Every group after the first starts a new page; `withHeader` adds its caption band.
    static void startGroup(report::BlockSink& out, qsizetype index, const RegionGroup& group, bool withHeader);
};
