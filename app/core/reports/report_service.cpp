/*
 * Starts the standard reports and names their files. Each generator reads the clock, makes a base
 * name from that date and gives PdfHelper::produce a build function that calls the matching
 * document builder with the same date. The generators are plain functions that return the task
 * from produce, not coroutines, so nothing of their own parameters is kept for the build unless it
 * is captured.
 */
#include "reports/report_service.h"

#include "database/database.h"
#include "pdf/report_fonts.h"
#include "reports/pdf_helper.h"
#include "seams/clock.h"

using report::ReportDocument;

namespace {

} // namespace

QString ReportService::summaryBaseName(bool alphabetical, QDate today)
{
    return PdfHelper::datedName(alphabetical ? QStringLiteral("Summary_Alpha") : QStringLiteral("Summary_Seq"), today);
}

QString ReportService::ledgerBaseName(bool income, QDate today)
{
    return PdfHelper::datedName(income ? QStringLiteral("Ledger_Income") : QStringLiteral("Ledger_Expense"), today);
}

QCoro::Task<> ReportService::generateSummaryOfAccounts(bool alphabetical, Database& db, GlobalSettings s, ReportOutput out)
{
    // Read once, so the file name and the date passed to the builder agree even when midnight
    // passes before the build runs.
    const QDate today = out.clock.today();
    // [=] copies the settings and the date, because this function's parameters end when it returns
    // the task; capturing them by reference could leave the build with dead objects. The explicit
    // return type wraps the plain document in an optional, the form used by builders that can stop
    // quietly.
    return PdfHelper::produce(db, summaryBaseName(alphabetical, today), out, [=](AppDatabase& d) -> std::optional<ReportDocument> {
        return summaryOfAccounts(d, alphabetical, s, today);
    });
}

QCoro::Task<> ReportService::generateLedger(Database& db, bool income, GlobalSettings s, ReportOutput out)
{
    const QDate today = out.clock.today();
    // The same flag goes to the name and to the builder, so an expense ledger cannot be filed as
    // Ledger_Income.
    return PdfHelper::produce(db, ledgerBaseName(income, today), out,
                     [=](AppDatabase& d) -> std::optional<ReportDocument> { return ledger(d, income, s, today); });
}

QCoro::Task<> ReportService::generateCashBookDateOrder(Database& db, GlobalSettings s, ReportOutput out)
{
    const QDate today = out.clock.today();
    return PdfHelper::produce(db, PdfHelper::datedName(QStringLiteral("CashBook_DateOrder"), today), out,
                     [=](AppDatabase& d) -> std::optional<ReportDocument> { return cashBookDateOrder(d, s, today); });
}

QCoro::Task<> ReportService::generateCashBookManualOrder(Database& db, GlobalSettings s, ReportOutput out)
{
    const QDate today = out.clock.today();
    return PdfHelper::produce(db, PdfHelper::datedName(QStringLiteral("CashBook_ManualOrder"), today), out,
                     [=](AppDatabase& d) -> std::optional<ReportDocument> { return cashBookManualOrder(d, s, today); });
}

QCoro::Task<> ReportService::generateDonorStatement(Database& db, qint64 donorCode, GlobalSettings s, ReportOutput out)
{
    const QDate today = out.clock.today();
    // Code 12 gives the name DonorStatement_12, made before the donor is looked up. donorStatement
    // returns an optional itself, so the lambda needs no return type and passes an unknown donor's
    // nullopt on.
    return PdfHelper::produce(db, PdfHelper::datedName(QStringLiteral("DonorStatement_%1").arg(donorCode), today), out,
                     [=](AppDatabase& d) { return donorStatement(d, donorCode, s, today); });
}

QCoro::Task<> ReportService::generateRegionSummary(Database& db, GlobalSettings s, ReportOutput out)
{
    const QDate today = out.clock.today();
    return PdfHelper::produce(db, PdfHelper::datedName(QStringLiteral("RegionSummary"), today), out,
                     [=](AppDatabase& d) -> std::optional<ReportDocument> { return regionSummary(d, s, today); });
}

QCoro::Task<> ReportService::generateRegionAccountSummary(Database& db, GlobalSettings s, ReportOutput out)
{
    const QDate today = out.clock.today();
    return PdfHelper::produce(db, PdfHelper::datedName(QStringLiteral("RegionAcctSummary"), today), out,
                     [=](AppDatabase& d) -> std::optional<ReportDocument> { return regionAccountSummary(d, s, today); });
}

QCoro::Task<> ReportService::generateRegionHeadLedger(Database& db, QString headId, QString regionCode, GlobalSettings s,
                                                      ReportOutput out)
{
    const QDate today = out.clock.today();
    // The region code enters the name as given, before the builder has checked it. The builder
    // takes the head id first, then the region code; both are QStrings, so a swap would still
    // compile.
    return PdfHelper::produce(db, PdfHelper::datedName(QStringLiteral("RegionHeadLedger_") + regionCode, today), out,
                     [=](AppDatabase& d) { return regionHeadLedger(d, headId, regionCode, s, today); });
}

QString ReportService::computedDesc(const Transaction& voucher, const QHash<QString, Donor>& donorsById)
{
    // Only parts that have text are collected, so the join leaves no double spaces. No description
    // and a donor Mary with code 12 and no family name give "Mary (12)"; a member id missing from
    // the hash adds nothing, and with no description either, the fallback text is returned.
    QStringList parts;
    if (voucher.description && !voucher.description->isEmpty())
        parts << *voucher.description;
    if (voucher.memberId) {
        if (auto it = donorsById.constFind(*voucher.memberId); it != donorsById.constEnd()) {
            parts << it->donorName;
            if (it->donorFamilyName && !it->donorFamilyName->isEmpty())
                parts << *it->donorFamilyName;
            parts << QStringLiteral("(%1)").arg(it->donorCode);
        }
    }
    return parts.isEmpty() ? QStringLiteral("(No description)") : parts.join(QLatin1Char(' '));
}
