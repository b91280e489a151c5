// Whatever a treasurer can type, every report prints it: long texts and huge
// amounts through every report the command line lists, the PDFs read back
// with poppler, MuPDF (mupdf-tools) and qpdf where they are installed.
#include "cli_run.h"
#include "database/app_database.h"
#include "settings/global_settings.h"
#include "test_context.h"

#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>

namespace {

// Standard output of a tool on a file; nothing when it failed.
std::optional<QString> toolOutput(const QString& program, const QStringList& args)
{
    QProcess p;
    p.start(program, args);
    if (!p.waitForFinished(300000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0)
        return std::nullopt;
    return QString::fromUtf8(p.readAllStandardOutput());
}

bool installed(const QString& program) { return !QStandardPaths::findExecutable(program).isEmpty(); }

QString squeezed(QString text)
{
    text.remove(QRegularExpression(QStringLiteral("\\s")));
    return text;
}

// Numbered words, so every stretch of a text is found in one place only.
QString words(const QString& tag, int size, bool spaced)
{
    QString text;
    for (int i = 1; text.size() < size; ++i) {
        if (spaced && !text.isEmpty())
            text += u' ';
        text += tag + QStringLiteral("%1").arg(i, 4, 10, QLatin1Char('0'));
    }
    return text;
}

// Malayalam words, each a number from `first` on spelt in syllables: signs
// drawn before their consonant (one of two parts), conjuncts and chillus.
QString malayalam(int size, int first)
{
    static const QStringList syllables = QString::fromUtf8("കെ ക്കേ വൈ കൊ തോ പ്രേ ള്ളി മൻ സം ഭാർ").split(u' ');
    QString text;
    for (int i = first; text.size() < size; ++i) {
        if (!text.isEmpty())
            text += u' ';
        for (QChar digit : QStringLiteral("%1").arg(i, 4, 10, QLatin1Char('0')))
            text += syllables[digit.digitValue()];
    }
    return text;
}

QString mixed(int size, int first)
{
    QString text;
    for (int i = first; text.size() < size; ++i)
        text += QString::fromUtf8("സംഭാവന ക്ഷേത്രം North%1 ").arg(i);
    return text.trimmed();
}

// Found in the text, stretch by stretch in order, with whatever else the
// pages draw between the stretches (other cells, the next page's header).
int wholeOccurrences(const QString& pages, const QString& text)
{
    constexpr int probe = 24;
    int found = 0;
    for (qsizetype from = pages.indexOf(text.left(probe)); from >= 0; from = pages.indexOf(text.left(probe), from + 1)) {
        qsizetype at = from, done = 0;
        while (done < text.size()) {
            while (at < pages.size() && done < text.size() && pages[at] == text[done])
                ++at, ++done;
            if (done == text.size())
                break;
            const qsizetype next = pages.indexOf(text.mid(done, probe), at);
            if (next < 0)
                break;
            at = next;
        }
        if (done == text.size())
            ++found;
    }
    return found;
}

struct Book {
    const char* name;
    QStringList descriptions; // each on a voucher of its own, income and expense by turns
    QString headName;         // of the second income head
    QString donorName;
    QList<double> amounts;    // by turns over the vouchers
};

void PrintTo(const Book& b, std::ostream* os) { *os << b.name; }

QList<Book> books()
{
    QStringList texts;
    for (int size : {1000, 5000, 20000}) {
        const QString tag = QString(QChar(u'a' + size % 7));
        texts << words(tag + u'w', size, true) << words(tag + u'u', size, false) << malayalam(size, size) << mixed(size, size);
    }
    const QString name = words(QStringLiteral("dn"), 500, true);
    const QString head = words(QStringLiteral("hd"), 500, true);
    return {
        {"long texts", texts, head, name, {150, 2500.5}},
        {"10^11", {"Hall rent", "Electricity bill"}, "Building Fund", "Anna", {1e11}},
        {"13 integer digits", {"Hall rent", "Electricity bill"}, "Building Fund", "Anna", {9999999999999.99}},
        {"14 integer digits", {"Hall rent", "Electricity bill"}, "Building Fund", "Anna", {99999999999999.99}},
        {"15 whole rupees", {"Hall rent", "Electricity bill"}, "Building Fund", "Anna", {999999999999999}},
        // A refund entered as a negative income has no receipt: a gift before it has.
        {"negative", {"Gift", "Electricity bill", "Refund"}, "Building Fund", "Anna", {25, 25, -99999999999999.99}},
    };
}

// Every report the command line lists, with arguments that name the book's own rows.
QStringList reportArguments(const QString& name)
{
    static const QHash<QString, QStringList> args{
        {"donor-statement", {"1"}},      {"region-head-ledger", {"N", "h2"}}, {"dues", {"h2"}},
        {"dues-comprehensive", {"h1", "h2"}}, {"receipt", {"1001"}}, {"payment-voucher", {"1002"}},
    };
    return QStringList{name} + args.value(name);
}

class HostileBooks : public ::testing::TestWithParam<Book> {
protected:
    void SetUp() override
    {
        const Book& b = GetParam();
        AppDatabase db(file.path());
        db.regions().insert(RegionsCompanion::insert("r1", "North", "N"));
        db.accountHeads().insert(AccountHeadsCompanion::insert("h1", "Donation", "Income", 1, {}, QStringLiteral("Personal")));
        db.accountHeads().insert(AccountHeadsCompanion::insert("h2", b.headName, "Income", 2, {}, QStringLiteral("Personal")));
        db.accountHeads().insert(AccountHeadsCompanion::insert("h3", "Electricity", "Expense", 3));
        db.donors().insert(DonorsCompanion::insert("d1", 1, b.donorName, OptText{QStringLiteral("Rose")}, {}, {}, {}, OptText{QStringLiteral("N")}));
        for (qsizetype i = 0; i < b.descriptions.size(); ++i) {
            const QString head = i % 2 ? QStringLiteral("h3") : i % 4 ? QStringLiteral("h1") : QStringLiteral("h2");
            db.transactions().insert(TransactionsCompanion::insert(
                QStringLiteral("t%1").arg(i), head, b.amounts[i % b.amounts.size()],
                QStringLiteral("2025-04-%1").arg(1 + i % 28, 2, 10, QLatin1Char('0')), QString::number(1001 + i),
                OptText{QStringLiteral("d1")}, OptText{b.descriptions[i]}, {}, OptInt{101 + i}));
        }
    }

    QStringList reports()
    {
        const CliRun list = runCli({"report", "--list"}, file.folder());
        QStringList names;
        for (const QString& line : list.out.split(u'\n', Qt::SkipEmptyParts))
            names << line.section(u' ', 0, 0);
        return names;
    }

    TempDatabaseFile file;
};

TEST_P(HostileBooks, EveryReportPrintsEverything)
{
    const Book& b = GetParam();
    GlobalSettings s = GlobalSettings::defaultSettings(QDate(2025, 6, 1));
    const QStringList names = reports();
    ASSERT_GE(names.size(), 19);
    // A broken amount leaves a piece without its paise: "1,23,45,67,89,012." and "50".
    static const QRegularExpression amountLike(QStringLiteral("^[^\\d]*-?[\\d,]+(\\.\\d*)?$"));
    static const QRegularExpression wholeAmount(QStringLiteral("^[^\\d,]*-?\\d{1,3}(,\\d{2,3})*\\.\\d\\d$"));
    QString cashBook;
    for (const QString& name : names) {
        SCOPED_TRACE(name.toStdString());
        const QString pdf = file.folder() + "/" + name + ".pdf";
        const CliRun r = runCli(QStringList{"--db", file.path(), "--from", "2025-04-01", "--to", "2026-03-31", "report"} +
                                    reportArguments(name) + QStringList{"--out", pdf},
                                file.folder());
        ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
        if (installed("qpdf"))
            EXPECT_TRUE(toolOutput("qpdf", {"--check", pdf})) << "qpdf --check";
        const std::optional<QString> raw = toolOutput("pdftotext", {"-raw", pdf, "-"});
        ASSERT_TRUE(raw);
        for (const QString& word : raw->split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts))
            if (word.contains(u',') && amountLike.match(word).hasMatch())
                EXPECT_TRUE(wholeAmount.match(word).hasMatch()) << "a broken amount: " << word.toStdString();
        const QString text = squeezed(*raw);
        // What MuPDF reads through the fonts' maps alone.
        std::optional<QString> mupdf;
        if (installed("mutool")) {
            mupdf = toolOutput("mutool", {"draw", "-F", "txt", "-o", "-", pdf});
            ASSERT_TRUE(mupdf);
            EXPECT_FALSE(mupdf->contains(QChar::ReplacementCharacter)) << "a glyph MuPDF cannot read";
            mupdf = squeezed(*mupdf);
        }
        // Whatever of a text a report prints, it prints whole, and both readers read it back.
        for (const QString& t : b.descriptions + QStringList{b.headName, b.donorName}) {
            if (!text.contains(squeezed(t).left(24)))
                continue;
            EXPECT_GE(wholeOccurrences(text, squeezed(t)), 1) << t.left(40).toStdString();
            if (mupdf)
                EXPECT_GE(wholeOccurrences(*mupdf, squeezed(t)), 1) << "MuPDF: " << t.left(40).toStdString();
        }
        if (name == u"cashbook-date")
            cashBook = text;
    }
    // The cash book prints every description once, in order, and every amount whole.
    for (const QString& t : b.descriptions)
        EXPECT_EQ(wholeOccurrences(cashBook, squeezed(t)), 1) << t.left(40).toStdString();
    for (double amount : b.amounts)
        EXPECT_TRUE(cashBook.contains(s.formatAmount(amount))) << s.formatAmount(amount).toStdString();
}

INSTANTIATE_TEST_SUITE_P(Books, HostileBooks, ::testing::ValuesIn(books()),
                         [](const ::testing::TestParamInfo<Book>& info) {
                             QString name = QString::fromLatin1(info.param.name);
                             return name.replace(QRegularExpression(QStringLiteral("[^A-Za-z0-9]")), QStringLiteral("_"))
                                 .toStdString();
                         });

} // namespace
