#pragma once

#include <QString>

// An amount written out for receipts and statements, title-cased, with the
// currency's own words where the symbol names one currency:
//   ₹1,25,800.50 → "Rupees One Lakh Twenty-Five Thousand Eight Hundred and Fifty Paise Only"
// Indian grouping counts in lakh and crore, international grouping in
// thousands and millions. A symbol of no known currency (or of several)
// gives "Amount: One Hundred and 50/100 Only".
QString amountInWords(double amount, const QString& currencySymbol, bool indianGrouping);
