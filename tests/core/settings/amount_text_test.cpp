#include "settings/amount_text.h"

#include <gtest/gtest.h>

TEST(ParseAmount, ReadsAmountsAsTheyAreWrittenAndRefusesEverythingElse)
{
    const struct {
        const char* text;
        std::optional<double> expected;
    } cases[] = {
        {"1500", 1500},
        {"  1500.50 ", 1500.5},
        {"1,500", 1500},
        {"12,34,567.25", 1234567.25},   // Indian grouping
        {"1,234,567", 1234567},         // international grouping
        {"1,00,000", 100000},
        {"₹1,500", 1500},
        {"₹ 1,500.00", 1500},
        {"Rs. 250", 250},
        {"$99.99", 99.99},
        {"-5", -5},
        {"-₹5", -5},
        {"₹-5", -5},
        {".5", 0.5},
        {"0", 0},
        {"12a", std::nullopt},
        {"abc", std::nullopt},
        {"1,50,0", std::nullopt},       // a comma in neither grouping
        {"1500,", std::nullopt},
        {",500", std::nullopt},
        {"1 500", std::nullopt},
        {"1.2.3", std::nullopt},
        {"1e5", std::nullopt},
        {"inf", std::nullopt},
        {"0x10", std::nullopt},
        {"--5", std::nullopt},
        {"₹", std::nullopt},
        {"", std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(parseAmount(QString::fromUtf8(c.text)), c.expected) << c.text;
}

TEST(ParseAmount, TakesTheSettingsCurrencySymbol)
{
    EXPECT_EQ(parseAmount("QAR 1,250.50", "QAR"), 1250.5);
    EXPECT_EQ(parseAmount("QAR 1,250.50"), std::nullopt);
}
