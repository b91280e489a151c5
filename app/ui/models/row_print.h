#pragma once

#include "books/home_rows.h"
#include "reports/voucher_slips.h"

#include <optional>
#include <QString>

// What a voucher row's print button makes: its receipt, its payment voucher, or nothing.
inline std::optional<report::SlipKind> printKindOf(const HomeRows& rows, size_t row)
{
    return report::slipKindOf(rows.head(row), rows.headNature(row), rows.amount(row));
}

// The list role: "receipt", "voucher", or "" for no button.
inline QString printKindName(const HomeRows& rows, size_t row)
{
    const std::optional<report::SlipKind> kind = printKindOf(rows, row);
    if (!kind)
        return {};
    return *kind == report::SlipKind::Receipt ? QStringLiteral("receipt") : QStringLiteral("voucher");
}
