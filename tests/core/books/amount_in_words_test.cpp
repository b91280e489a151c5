/*
 * Checks that one amount reads the same in figures and in words. Each case pairs a stored double
 * and its currency settings with the two texts they must give; the test body builds GlobalSettings
 * from the case and compares formatCurrency and amountInWords with those texts. Both calls get the
 * same settings object, so a difference in rounding or grouping between them fails one of the two
 * checks.
 */
#include "books/amount_in_words.h"
#include "settings/global_settings.h"

#include <gtest/gtest.h>

namespace {

// The words are written out by hand here (as a cheque writer would), never
// made by the speller under test; the figure is what a receipt prints beside them.
struct WordsCase {
    double amount;
    const char* symbol;
    bool indian;
    const char* figure;
    const char* words;
};

// gtest finds this by the type of its argument, so it has to stay in the namespace of WordsCase;
// without it a failing case would be shown as raw bytes.
void PrintTo(const WordsCase& c, std::ostream* os) { *os << c.symbol << c.amount << (c.indian ? " (indian)" : ""); }

class AmountInWords : public ::testing::TestWithParam<WordsCase> {};

} // namespace

TEST_P(AmountInWords, SaysTheFigureInTheCurrencysWords)
{
    const WordsCase& c = GetParam();
    GlobalSettings s;
    s.currencySymbol = QString::fromUtf8(c.symbol);
    // The separator style decides the words as well as the commas: 125800.50 is One Lakh
    // Twenty-Five Thousand Eight Hundred in the Indian style and One Hundred Twenty-Five Thousand
    // Eight Hundred in the international one.
    s.thousandsSep = c.indian ? QStringLiteral("indian") : QStringLiteral("international");
    EXPECT_EQ(s.formatCurrency(c.amount).toStdString(), c.figure);
    EXPECT_EQ(amountInWords(c.amount, s).toStdString(), c.words);
}

// A zero whole part is left out when there are paise (0.50 is Fifty Paise) but said when there are
// none (0 is Zero). Past a crore the number of crores is itself spelled, so 1e14, which is
// 1,00,00,000 crores, is One Crore Crore. A minus stands before the symbol in the figure but after
// the currency's name in the words.
INSTANTIATE_TEST_SUITE_P(
    Cases, AmountInWords,
    ::testing::Values(
        WordsCase{0.50, "₹", true, "₹0.50", "Rupees Fifty Paise Only"},
        WordsCase{0.01, "₹", true, "₹0.01", "Rupees One Paisa Only"},
        WordsCase{1, "₹", true, "₹1.00", "Rupees One Only"},
        WordsCase{21, "₹", true, "₹21.00", "Rupees Twenty-One Only"},
        WordsCase{240, "₹", true, "₹240.00", "Rupees Two Hundred Forty Only"},
        WordsCase{1000, "₹", true, "₹1,000.00", "Rupees One Thousand Only"},
        WordsCase{100000, "₹", true, "₹1,00,000.00", "Rupees One Lakh Only"},
        WordsCase{125800.50, "₹", true, "₹1,25,800.50",
                  "Rupees One Lakh Twenty-Five Thousand Eight Hundred and Fifty Paise Only"},
        WordsCase{100000000, "₹", true, "₹10,00,00,000.00", "Rupees Ten Crore Only"},
        WordsCase{999999999.99, "₹", true, "₹99,99,99,999.99",
                  "Rupees Ninety-Nine Crore Ninety-Nine Lakh Ninety-Nine Thousand Nine Hundred Ninety-Nine and "
                  "Ninety-Nine Paise Only"},
        WordsCase{1e12, "₹", true, "₹10,00,00,00,00,000.00", "Rupees One Lakh Crore Only"},
        WordsCase{1e14, "₹", true, "₹10,00,00,00,00,00,000.00", "Rupees One Crore Crore Only"},
        WordsCase{1234567890123.45, "₹", true, "₹12,34,56,78,90,123.45",
                  "Rupees One Lakh Twenty-Three Thousand Four Hundred Fifty-Six Crore Seventy-Eight Lakh Ninety "
                  "Thousand One Hundred Twenty-Three and Forty-Five Paise Only"},
        WordsCase{0, "₹", true, "₹0.00", "Rupees Zero Only"},
        // Half a paisa: the figure's rounding of the stored number, and the words with it.
        WordsCase{2.675, "₹", true, "₹2.67", "Rupees Two and Sixty-Seven Paise Only"},  // stored just below
        WordsCase{2.665, "₹", true, "₹2.67", "Rupees Two and Sixty-Seven Paise Only"},  // stored just above
        WordsCase{0.125, "₹", true, "₹0.13", "Rupees Thirteen Paise Only"},             // exactly half: away from zero
        WordsCase{1.005, "₹", true, "₹1.00", "Rupees One Only"},
        WordsCase{0.015, "₹", true, "₹0.01", "Rupees One Paisa Only"},
        WordsCase{0.1 + 0.2, "₹", true, "₹0.30", "Rupees Thirty Paise Only"},
        WordsCase{125800.50, "$", false, "$125,800.50",
                  "Dollars One Hundred Twenty-Five Thousand Eight Hundred and Fifty Cents Only"},
        WordsCase{1e12, "$", false, "$1,000,000,000,000.00", "Dollars One Trillion Only"},
        WordsCase{0.01, "$", false, "$0.01", "Dollars One Cent Only"},
        WordsCase{2.05, "£", false, "£2.05", "Pounds Two and Five Pence Only"},
        WordsCase{1500, "₩", false, "₩1,500.00", "Won One Thousand Five Hundred Only"},
        WordsCase{150.5, "Rs.", true, "Rs.150.50", "Amount: One Hundred Fifty and 50/100 Only"}, // a custom symbol
        WordsCase{10, "¥", false, "¥10.00", "Amount: Ten Only"},                                // yen or yuan: no unit named
        WordsCase{-12.25, "₹", true, "-₹12.25", "Rupees Minus Twelve and Twenty-Five Paise Only"}));
