#include "search_index.h"

#include <gtest/gtest.h>

// The one-text index must find exactly what a field-by-field search finds.
TEST(SearchIndex, AHitNeverSpansTwoFieldsOrTwoRecords)
{
    SearchIndex index(2);
    index.add({"xa", "bx"});
    index.add({"ab", ""});
    index.add({"", "Ab"});
    index.add({"b", "a"});
    index.finish();
    EXPECT_EQ(index.matching("ab"), (QList<qsizetype>{1, 2}));
    EXPECT_EQ(index.matching("xab"), QList<qsizetype>{});
    EXPECT_EQ(index.matching("ba"), QList<qsizetype>{});
    EXPECT_EQ(index.matching("a"), (QList<qsizetype>{0, 1, 2, 3}));
    EXPECT_EQ(index.matching(""), (QList<qsizetype>{0, 1, 2, 3}));
}

TEST(SearchIndex, TextWithTheSeparatorInItIsSearchedFieldByField)
{
    SearchIndex index(2);
    index.add({QStringLiteral("a\x1F" "b"), "c"});
    index.add({"a", "b"});
    index.finish();
    EXPECT_EQ(index.matching(QStringLiteral("a\x1F" "b")), QList<qsizetype>{0});
}

TEST(SearchIndex, StoredFieldsKeepTheirCaseWhileTheTextIsLowerCased)
{
    SearchIndex index(1, SearchIndex::Folding::AsStored);
    index.add({"2026-06-15T10:00"});
    index.add({"2026-06-15t10:00"});
    EXPECT_EQ(index.matching("T10"), QList<qsizetype>{1});
    EXPECT_EQ(index.matching("06-15"), (QList<qsizetype>{0, 1}));
}

TEST(SearchIndex, LettersThatLowerCaseToTwoCharactersKeepFieldsApart)
{
    SearchIndex index(2);
    index.add({QStringLiteral("\u0130stanbul"), "Ab"});
    index.add({"x", "ISTAN"});
    index.finish();
    EXPECT_EQ(index.matching("ab"), QList<qsizetype>{0});
    EXPECT_EQ(index.matching("istan"), QList<qsizetype>{1});
    EXPECT_EQ(index.matching("stanbul"), QList<qsizetype>{0});
}
