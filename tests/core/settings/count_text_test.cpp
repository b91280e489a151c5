#include "settings/count_text.h"

#include <gtest/gtest.h>

struct CountCase {
    qsizetype n;
    const char* singular;
    const char* plural;
    const char* expected;
};
void PrintTo(const CountCase& c, std::ostream* os) { *os << c.expected; }

class CountText : public testing::TestWithParam<CountCase> {};

TEST_P(CountText, OneTakesTheSingularEveryOtherCountThePlural)
{
    const CountCase& c = GetParam();
    EXPECT_EQ(countText(c.n, QString::fromUtf8(c.singular), QString::fromUtf8(c.plural)), QString::fromUtf8(c.expected));
}

INSTANTIATE_TEST_SUITE_P(Cases, CountText,
                         testing::Values(CountCase{1, "record", "", "1 record"}, CountCase{0, "record", "", "0 records"},
                                         CountCase{2, "error", "", "2 errors"},
                                         CountCase{-1, "record", "", "-1 records"},
                                         CountCase{1, "copy", "copies", "1 copy"},
                                         CountCase{21, "copy", "copies", "21 copies"}));
