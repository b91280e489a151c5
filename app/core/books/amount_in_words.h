#pragma once

#include <QString>

struct GlobalSettings;

// An amount written out for receipts, vouchers and statements, title-cased,
// in the currency's own words where the settings' symbol names one currency:
//   ₹1,25,800.50 → "Rupees One Lakh Twenty-Five Thousand Eight Hundred and Fifty Paise Only"
// The words say the figure the settings print, rounded to the hundredth as
// it is. Indian grouping counts in lakh and crore (a lakh crore and more
// too), international grouping in thousands and millions. A symbol of no
// known currency (or of several) gives "Amount: One Hundred and 50/100 Only".
QString amountInWords(double amount, const GlobalSettings& settings);
