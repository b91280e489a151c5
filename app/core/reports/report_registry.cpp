/*
 * Collects the entries of the report families into one ordered list and answers lookups on it.
 * find() reports a missing name as nullptr, get() builds on find() and throws instead, and
 * inSection() filters by the section an entry declares for its screen. A function listed with both
 * true and false contributes two separate entries.
 */
#include "reports/report_registry.h"

#include "reports/cash_book_reports.h"
#include "reports/donor_region_reports.h"
#include "reports/dues_reports.h"
#include "reports/members_list_report.h"
#include "reports/parent_summary_report.h"
#include "reports/payment_vouchers.h"
#include "reports/receipt_reports.h"
#include "reports/statements.h"
#include "reports/summary_ledger_reports.h"

#include <stdexcept>

namespace ReportRegistry {

const QList<ReportEntry>& entries()
{
    using namespace report;
    // Built on first use and constant afterwards, so references from get() and pointers from
    // find() stay valid while the program runs.
    static const QList<ReportEntry> all{
        summaryOfAccountsEntry(true),
        summaryOfAccountsEntry(false),
        cashBookDateOrderEntry(),
        cashBookManualOrderEntry(),
        ledgerEntry(true),
        ledgerEntry(false),
        donorStatementEntry(),
        regionSummaryEntry(),
        regionAccountSummaryEntry(),
        regionHeadLedgerEntry(),
        parentSummaryEntry(true),
        parentSummaryEntry(false),
        duesEntry(),
        comprehensiveDuesEntry(),
        membersListEntry(),
        receiptEntry(),
        receiptsEntry(),
        receiptRegisterEntry(),
        receiptRegisterByHeadEntry(),
        givingStatementsEntry(),
        paymentVoucherEntry(),
        paymentVouchersEntry(),
        Statements::receiptsPaymentsEntry(),
        Statements::incomeExpenditureEntry(),
        Statements::yearOnYearEntry(),
    };
    return all;
}

const ReportEntry* find(const QString& name)
{
    // The first match wins, so each entry needs a name of its own: a later one with the same name
    // would never be returned.
    for (const ReportEntry& e : entries())
        if (e.name == name)
            return &e;
    return nullptr;
}

const ReportEntry& get(const QString& name)
{
    if (const ReportEntry* e = find(name))
        return *e;
    throw std::runtime_error(("Unknown report " + name).toStdString());
}

QList<ReportEntry> inSection(ReportSection section)
{
    QList<ReportEntry> found;
    // An entry that sets no section has the default, ReportSection::Standard, and is found there.
    for (const ReportEntry& e : entries())
        if (e.screen.section == section)
            found << e;
    return found;
}

} // namespace ReportRegistry
