#include "books/amount_in_words.h"

#include <gtest/gtest.h>

namespace {

struct WordsCase {
    double amount;
    const char* symbol;
    bool indian;
    const char* words;
};

void PrintTo(const WordsCase& c, std::ostream* os) { *os << c.symbol << c.amount << (c.indian ? " (indian)" : ""); }

class AmountInWords : public ::testing::TestWithParam<WordsCase> {};

} // namespace

TEST_P(AmountInWords, SpellsTheAmountInTheCurrencysWords)
{
    const WordsCase& c = GetParam();
    EXPECT_EQ(amountInWords(c.amount, QString::fromUtf8(c.symbol), c.indian).toStdString(), c.words);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, AmountInWords,
    ::testing::Values(
        WordsCase{0.50, "₹", true, "Rupees Fifty Paise Only"},
        WordsCase{1, "₹", true, "Rupees One Only"},
        WordsCase{21, "₹", true, "Rupees Twenty-One Only"},
        WordsCase{100, "₹", true, "Rupees One Hundred Only"},
        WordsCase{1000, "₹", true, "Rupees One Thousand Only"},
        WordsCase{100000, "₹", true, "Rupees One Lakh Only"},
        WordsCase{125800.50, "₹", true, "Rupees One Lakh Twenty-Five Thousand Eight Hundred and Fifty Paise Only"},
        WordsCase{100000000, "₹", true, "Rupees Ten Crore Only"},
        WordsCase{999999999.99, "₹", true,
                  "Rupees Ninety-Nine Crore Ninety-Nine Lakh Ninety-Nine Thousand Nine Hundred Ninety-Nine and "
                  "Ninety-Nine Paise Only"},
        WordsCase{0, "₹", true, "Rupees Zero Only"},
        WordsCase{125800.50, "$", false, "Dollars One Hundred Twenty-Five Thousand Eight Hundred and Fifty Cents Only"},
        WordsCase{2.05, "£", false, "Pounds Two and Five Pence Only"},
        WordsCase{1500, "₩", false, "Won One Thousand Five Hundred Only"},
        WordsCase{150.5, "Rs.", true, "Amount: One Hundred Fifty and 50/100 Only"}, // a custom symbol
        WordsCase{10, "¥", false, "Amount: Ten Only"},                              // yen or yuan: no unit named
        WordsCase{-12.25, "₹", true, "Rupees Minus Twelve and Twenty-Five Paise Only"},
        WordsCase{0.1 + 0.2, "₹", true, "Rupees Thirty Paise Only"}));               // rounded to the paisa
