#pragma once

#include "database/head_natures.h"
#include "database/records.h"
#include "pdf/report_document.h"
#include "reports/report_entry.h"
#include "settings/global_settings.h"

#include <optional>
#include <QDate>
#include <QList>

class AppDatabase;

// The statements an auditor asks for, each figure beside the same period one
// year earlier: the receipts and payments account (a summary of the cash
// book), the income and expenditure account (revenue items only) and the
// year-on-year summary of every head.
namespace Statements {

// One head's totals in the two periods; nothing where it has no voucher in one.
struct HeadTotals {
    AccountHead head;
    HeadNature nature = HeadNature::RevenueReceipt;
    std::optional<double> current;
    std::optional<double> previous;
};

// Both periods' totals of every head with a voucher in either, in the heads'
// sequence. The previous period is the settings' period one year earlier.
struct Figures {
    QDate previousStart;
    QDate previousEnd;
    QList<HeadTotals> heads;
    double magnitude = 0; // the sum of every counted voucher's size: no printed figure is wider

    // The sum over the heads of one nature (or category) in one period.
    double sum(HeadNature nature, bool previous) const;
    double sumOfCategory(const QString& category, bool previous) const;
    QList<HeadTotals> ofNature(HeadNature nature) const;
    QList<HeadTotals> ofCategory(const QString& category) const;
};

Figures read(AppDatabase& d, const GlobalSettings& s);

report::ReportDocument receiptsAndPayments(AppDatabase& d, const GlobalSettings& s, QDate today,
                                           const ReportTexts& texts = ReportTexts());
report::ReportDocument incomeAndExpenditure(AppDatabase& d, const GlobalSettings& s, QDate today,
                                            const ReportTexts& texts = ReportTexts());
report::ReportDocument yearOnYear(AppDatabase& d, const GlobalSettings& s, QDate today,
                                  const ReportTexts& texts = ReportTexts());

ReportEntry receiptsPaymentsEntry();  // receipts-payments
ReportEntry incomeExpenditureEntry(); // income-expenditure
ReportEntry yearOnYearEntry();        // year-on-year

} // namespace Statements
