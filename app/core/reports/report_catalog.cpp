/*
 * Maps a report name to the ReportService generator that makes it. A caller looks the name up with
 * find(), fills the Args fields that report uses and calls the entry's generate, which returns the
 * task to await. The lambdas give the generators one common signature, although these take
 * different parameters in different orders.
 */
#include "reports/report_catalog.h"

#include "reports/report_service.h"

namespace ReportCatalog {

const QList<Entry>& entries()
{
    using S = ReportService;
    // Built once, on the first call, and constant from then on, so pointers from find() stay valid
    // while the program runs.
    static const QList<Entry> list{
        {"summary-alpha", {}, [](Database& db, const Args&, const GlobalSettings& s, ReportOutput o) {
             return S::generateSummaryOfAccounts(true, db, s, o); }},
        {"summary-seq", {}, [](Database& db, const Args&, const GlobalSettings& s, ReportOutput o) {
             return S::generateSummaryOfAccounts(false, db, s, o); }},
        {"cashbook-date", {}, [](Database& db, const Args&, const GlobalSettings& s, ReportOutput o) {
             return S::generateCashBookDateOrder(db, s, o); }},
        {"cashbook-manual", {}, [](Database& db, const Args&, const GlobalSettings& s, ReportOutput o) {
             return S::generateCashBookManualOrder(db, s, o); }},
        {"ledger-income", {}, [](Database& db, const Args&, const GlobalSettings& s, ReportOutput o) {
             return S::generateLedger(db, true, s, o); }},
        {"ledger-expense", {}, [](Database& db, const Args&, const GlobalSettings& s, ReportOutput o) {
             return S::generateLedger(db, false, s, o); }},
        {"donor-statement", {"CODE"}, [](Database& db, const Args& a, const GlobalSettings& s, ReportOutput o) {
             return S::generateDonorStatement(db, a.donorCode, s, o); }},
        {"region-summary", {}, [](Database& db, const Args&, const GlobalSettings& s, ReportOutput o) {
             return S::generateRegionSummary(db, s, o); }},
        {"region-account-summary", {}, [](Database& db, const Args&, const GlobalSettings& s, ReportOutput o) {
             return S::generateRegionAccountSummary(db, s, o); }},
        {"region-head-ledger", {"REGION_CODE", "HEAD"}, [](Database& db, const Args& a, const GlobalSettings& s, ReportOutput o) {
             // argNames puts the region first, the generator takes the head first; both are
             // QStrings, so the compiler would not notice a swap.
             return S::generateRegionHeadLedger(db, a.headId, a.regionCode, s, o); }},
    };
    return list;
}

const Entry* find(const QString& name)
{
    // The comparison is exact and case-sensitive: "Summary-Alpha" finds nothing.
    for (const Entry& e : entries())
        if (e.name == name)
            return &e;
    return nullptr;
}

} // namespace ReportCatalog
