#include "books/search_index.h"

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

// Every needle over a small alphabet (cases, letters that fold to two, a
// letter outside ASCII) finds exactly the records a plain field-by-field
// lower-cased search finds: no hit lost to the skip after a record's hit or
// to a candidate that fails, none found across a field's end.
TEST(SearchIndex, FindsWhatAFieldByFieldSearchFinds)
{
    const QList<QString> letters{"a", "b", "A", "ä", "Ä", "\u0130", " "};
    quint32 seed = 7;
    const auto next = [&seed] { return (seed = seed * 1103515245u + 12345u) >> 16; };
    QList<QStringList> records;
    SearchIndex index(2);
    for (int r = 0; r < 200; ++r) {
        QStringList fields;
        for (int f = 0; f < 2; ++f) {
            QString field;
            for (quint32 n = next() % 6; n > 0; --n)
                field += letters[qsizetype(next() % quint32(letters.size()))];
            fields << field;
        }
        index.add({fields[0], fields[1]});
        records << fields;
    }
    index.finish();

    QStringList needles{""};
    for (int length = 0; length < 3; ++length) {
        const QStringList shorter = needles;
        for (const QString& start : shorter)
            for (const QString& letter : letters)
                needles << start + letter;
    }
    for (const QString& needle : needles) {
        QList<qsizetype> expected;
        for (qsizetype r = 0; r < records.size(); ++r) {
            if (records[r][0].toLower().contains(needle.toLower()) || records[r][1].toLower().contains(needle.toLower()))
                expected << r;
        }
        EXPECT_EQ(index.matching(needle), expected) << needle.toStdString();
    }
}

// A long text is scanned in stretches at once: every record is found once,
// in order, also the records on either side of where a stretch ends.
TEST(SearchIndex, ALongTextScannedInStretchesFindsEveryRecordOnceInOrder)
{
    SearchIndex index(2);
    const int records = 400000; // about 8 MB of text: the most stretches
    for (int i = 0; i < records; ++i) {
        const std::string number = std::to_string(i), other = i % 7 ? "plain" : "Rare";
        index.addField({"voucher ", number});
        index.addField({other});
        index.endRecord();
    }
    index.finish();
    for (const char* needle : {"rare", "voucher 39999", "r ", "n", "plain", "absent"}) {
        QList<qsizetype> expected;
        for (int i = 0; i < records; ++i) {
            const std::string first = "voucher " + std::to_string(i), second = i % 7 ? "plain" : "rare";
            if (first.find(needle) != std::string::npos || second.find(needle) != std::string::npos)
                expected.append(i);
        }
        EXPECT_EQ(index.matching(QString::fromLatin1(needle)), expected) << needle;
    }
}
