// How reports read: one moment of the books (a copy made under one short
// lock, so saves go on meanwhile), rows spooled to a file, the
// database worker free again before the drawing starts.
#include "database/database.h"
#include "report_fixture.h"
#include "reports/cash_book_reports.h"
#include "reports/parent_summary_report.h"
#include "reports/pdf_helper.h"
#include "reports/summary_ledger_reports.h"
#include "reports/voucher_spool.h"
#include "seams/clock.h"
#include "test_context.h"
#include "wait_for.h"
#include "writing_program.h"

#include <QSemaphore>
#include <QSet>
#include <sqlite3.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

using namespace report;

namespace {

Transaction voucherFor(int i)
{
    Transaction t;
    t.headId = QStringLiteral("head-%1").arg(i % 3);
    t.amount = i * 1.25;
    t.transactionDate = QStringLiteral("2025-05-%1").arg(1 + i % 28, 2, 10, QLatin1Char('0'));
    t.voucherNo = QStringLiteral("V%1").arg(i);
    if (i % 2)
        t.memberId = QStringLiteral("donor-%1").arg(i % 7);
    if (i % 3)
        t.description = i % 5 ? QStringLiteral("ഓണം gift %1 ").arg(i).repeated(4) : QString();
    if (i % 4 == 0)
        t.preDigitizationRef = i == 0 ? -1 : qint64(i) * 100000;
    return t;
}

TEST(VoucherSpoolTest, GivesBackWhatWasAppendedInOrderFromAnyMarkAndAgain)
{
    VoucherSpool spool;
    // Enough to span several of the spool's read chunks.
    const int count = 12000;
    VoucherSpool::Mark middle;
    for (int i = 0; i < count; ++i) {
        if (i == 7001)
            middle = spool.mark();
        spool.append(voucherFor(i));
    }
    ASSERT_EQ(spool.count(), count);

    for (int pass = 0; pass < 2; ++pass) { // a report drawn twice reads its rows twice
        int i = 0;
        spool.forEach([&](const Transaction& t) {
            const Transaction expected = voucherFor(i++);
            ASSERT_EQ(t.headId, expected.headId);
            ASSERT_EQ(t.amount, expected.amount);
            ASSERT_EQ(t.transactionDate, expected.transactionDate);
            ASSERT_EQ(t.voucherNo, expected.voucherNo);
            ASSERT_EQ(t.memberId, expected.memberId);
            ASSERT_EQ(t.description, expected.description);
            ASSERT_EQ(t.preDigitizationRef, expected.preDigitizationRef);
        });
        EXPECT_EQ(i, count);
    }
    QStringList fromMiddle;
    spool.read(middle, 3, [&](const Transaction& t) { fromMiddle << t.voucherNo; });
    EXPECT_EQ(fromMiddle, QStringList({"V7001", "V7002", "V7003"}));

    // Readers on two threads at once each read the whole spool from its start.
    QStringList seen[2];
    std::thread other([&] { spool.forEach([&](const Transaction& t) { seen[1] << t.voucherNo; }); });
    spool.forEach([&](const Transaction& t) { seen[0] << t.voucherNo; });
    other.join();
    for (const QStringList& numbers : seen) {
        ASSERT_EQ(numbers.size(), count);
        EXPECT_EQ(numbers.first(), "V0");
        EXPECT_EQ(numbers.last(), QStringLiteral("V%1").arg(count - 1));
    }

    // Appending after reading carries on where the spool left off.
    spool.append(voucherFor(99999));
    QStringList last;
    spool.read(VoucherSpool::Mark{}, spool.count(), [&](const Transaction& t) { last = {t.voucherNo}; });
    EXPECT_EQ(last, QStringList({"V99999"}));
}

// Two connections to one books file: the report's, on its worker, and a
// second one that writes as a restore in another program would.
class ReportMomentTest : public ::testing::Test {
protected:
    ReportMomentTest()
    {
        db.runSync([](AppDatabase& d) {
            d.accountHeads().insert(AccountHeadsCompanion::insert("gift", "Gift", "Income"));
            d.accountHeads().insert(AccountHeadsCompanion::insert("power", "Power", "Expense"));
            d.transactions().insert(TransactionsCompanion::insert("t1", "gift", 100, "2025-05-01", "G1", {}, {}, {}, std::optional<qint64>(101)));
            d.transactions().insert(TransactionsCompanion::insert("t2", "power", 30, "2025-05-02", "E1", {}, {}, {}, std::optional<qint64>(102)));
        });
        writer.rawStatement(QStringLiteral("PRAGMA busy_timeout = 0"));
    }

    // The restore's commit: a voucher of 50 that a report must show whole or not at all.
    static void insertLateVoucher(AppDatabase& d)
    {
        d.transaction([&] {
            d.transactions().insert(
                TransactionsCompanion::insert("late", "gift", 50, "2025-05-03", "L1", {}, std::optional<QString>("Restored later"), {}, std::optional<qint64>(103)));
        });
    }
    void writeLateVoucher() { insertLateVoucher(writer); }

    // Reads the report as its generator does; the write is tried the moment
    // the report's second select starts, after its first one has read.
    QStringList readWithWriteBetween(const PdfHelper::Build& build)
    {
        struct Hook {
            ReportMomentTest* test;
            int selects = 0;
        } hook{this};
        auto onStatement = [](unsigned, void* context, void*, void* sql) -> int {
            auto* h = static_cast<Hook*>(context);
            if (qstrncmp(static_cast<const char*>(sql), "SELECT", 6) == 0 && ++h->selects == 2) {
                try {
                    h->test->writeLateVoucher();
                    h->test->writerCommitted = true;
                } catch (const DatabaseError&) {
                    h->test->writerCommitted = false;
                }
            }
            return 0;
        };
        return db.runSync([&](AppDatabase& d) {
            sqlite3_trace_v2(d.connection().handle(), SQLITE_TRACE_STMT, onStatement, &hook);
            std::optional<ReportDocument> doc = PdfHelper::readDocument(d, build);
            sqlite3_trace_v2(d.connection().handle(), 0, nullptr, nullptr);
            QStringList texts = textsOf(doc->header(0));
            texts += textsOf(collectBody(*doc));
            return texts;
        });
    }

    TempDatabaseFile file;
    Database db{std::make_unique<AppDatabase>(file.path())};
    AppDatabase writer{file.path()};
    GlobalSettings settings = GlobalSettings::defaultSettings(QDate(2025, 6, 1));
    std::optional<bool> writerCommitted;
};

TEST_F(ReportMomentTest, AWriteCommittedWhileAReportReadsNeverMixesIntoIt)
{
    const QDate today(2026, 1, 5);
    const GlobalSettings s = settings;
    const struct {
        const char* name;
        PdfHelper::Build build;
        QString oldTotal; // what the report shows of the books before the write
    } reports[] = {
        {"cash book by date", [=](AppDatabase& d) -> std::optional<ReportDocument> { return report::cashBookDateOrder(d, s, today); },
         "70.00"},
        {"cash book by reference", [=](AppDatabase& d) -> std::optional<ReportDocument> { return report::cashBookManualOrder(d, s, today); },
         "70.00"},
        {"income ledger", [=](AppDatabase& d) -> std::optional<ReportDocument> { return report::ledger(d, true, s, today); },
         "100.00"},
        {"summary of accounts", [=](AppDatabase& d) -> std::optional<ReportDocument> { return report::summaryOfAccounts(d, true, s, today); },
         "70.00"},
        {"parent summary", [=](AppDatabase& d) -> std::optional<ReportDocument> { return report::parentSummary(d, true, s, today); },
         "70.00"},
    };
    for (const auto& report : reports) {
        SCOPED_TRACE(report.name);
        writerCommitted.reset();
        const QStringList texts = readWithWriteBetween(report.build);
        // The report read the books as they were before the write, through and through.
        EXPECT_EQ(writerCommitted, false);
        EXPECT_FALSE(texts.contains("Restored later")) << texts.join(" | ").toStdString();
        EXPECT_FALSE(texts.contains("150.00")) << texts.join(" | ").toStdString();
        EXPECT_TRUE(texts.contains(report.oldTotal)) << texts.join(" | ").toStdString();
    }

    // Once the report is read, the write goes through and the next report shows it.
    writeLateVoucher();
    const QStringList after = db.runSync([&](AppDatabase& d) {
        return textsOf(collectBody(*PdfHelper::readDocument(d, reports[0].build)));
    });
    EXPECT_TRUE(after.contains("Restored later"));
    EXPECT_TRUE(after.contains("120.00")); // the new balance
}

TEST_F(ReportMomentTest, ASaveWhileAReportReadsCommitsAtOnceAndStaysOutOfIt)
{
    const GlobalSettings s = settings;
    const QDate today(2026, 1, 5);
    QSemaphore reading, saved;
    // The report has read the heads when the save is pressed, and reads the
    // vouchers only once the save has committed.
    const PdfHelper::Build cashBook = [s, today](AppDatabase& d) -> std::optional<ReportDocument> {
        return report::cashBookDateOrder(d, s, today);
    };
    const PdfHelper::Build build = [&](AppDatabase& d) -> std::optional<ReportDocument> {
        EXPECT_EQ(d.accountHeads().select().size(), 2);
        reading.release();
        saved.tryAcquire(1, 30000); // never blocks a broken run for ever
        return cashBook(d);
    };
    std::optional<QStringList> texts;
    auto report = [](Database& db, PdfHelper::Build build, std::optional<QStringList>& texts) -> QCoro::Task<> {
        const std::optional<ReportDocument> doc = co_await PdfHelper::readAside(db, std::move(build));
        texts = textsOf(doc->header(0)) + textsOf(collectBody(*doc));
    }(db, build, texts);
    ASSERT_TRUE(waitUntil([&] { return reading.available() > 0; }));

    bool committed = false;
    auto save = [](Database& db, bool& committed) -> QCoro::Task<> {
        co_await db.run([](AppDatabase& d) { insertLateVoucher(d); });
        committed = true;
    }(db, committed);
    // Neither the report's job nor its lock on the file holds the save back.
    EXPECT_TRUE(waitUntil([&] { return committed; }));
    saved.release();
    ASSERT_TRUE(waitUntil([&] { return texts.has_value(); }));
    EXPECT_FALSE(texts->contains("Restored later")) << texts->join(" | ").toStdString();
    EXPECT_TRUE(texts->contains("70.00")) << texts->join(" | ").toStdString();

    const std::optional<ReportDocument> next = waitForTask(PdfHelper::readAside(db, cashBook));
    EXPECT_TRUE(textsOf(collectBody(*next)).contains("Restored later"));
    EXPECT_TRUE(textsOf(collectBody(*next)).contains("120.00")); // the new balance
}

// Another program commits a voucher of 1 every few milliseconds while this one
// makes cash books from copies of the books: every report's total (one
// select) agrees with the vouchers it lists (another), so each copy is one
// moment of the books.
TEST(ReportCopyTest, ReportsMadeWhileAnotherProgramWritesEachShowOneMoment)
{
    TempDatabaseFile file;
    Database db(std::make_unique<AppDatabase>(file.path()));
    db.runSync([](AppDatabase& d) {
        d.accountHeads().insert(AccountHeadsCompanion::insert("gift", "Gift", "Income"));
        d.transactions().insert(TransactionsCompanion::insert("t1", "gift", 100, "2025-05-01", "G1"));
        // Books of some megabytes, outside the period: a copy takes many reads.
        d.transaction([&] {
            for (int i = 0; i < 20000; ++i)
                d.transactions().insert(TransactionsCompanion::insert(QStringLiteral("old%1").arg(i), "gift", 1, "2019-05-01", "O",
                                                                      {}, std::optional<QString>(QString(200, QLatin1Char('o')))));
        });
    });
    WritingProgram writer(file.path(), 20000, [](AppDatabase& books, int i) {
        // Each commit changes the file's first pages and its last.
        books.transaction([&] {
            books.rawStatement(QStringLiteral("UPDATE transactions SET remarks = ? WHERE id = 't1'"), {i});
            books.transactions().insert(TransactionsCompanion::insert(QStringLiteral("x%1").arg(i), "gift", 1, "2025-05-02",
                                                                      "X", {}, std::optional<QString>("Extra")));
        });
        usleep(2000);
    });
    const GlobalSettings settings = GlobalSettings::defaultSettings(QDate(2025, 6, 1));
    const PdfHelper::Build build = [settings](AppDatabase& d) -> std::optional<ReportDocument> {
        EXPECT_EQ(d.scalar(QStringLiteral("PRAGMA quick_check")).toString(), "ok");
        return report::cashBookDateOrder(d, settings, QDate(2026, 1, 5));
    };
    QSet<qsizetype> extrasSeen;
    for (int i = 0; i < 30; ++i) {
        const std::optional<ReportDocument> doc = waitForTask(PdfHelper::readAside(db, build));
        const qsizetype extras = textsOf(collectBody(*doc)).count(QStringLiteral("Extra"));
        const QString income = settings.formatAmount(100.0 + double(extras));
        EXPECT_TRUE(textsOf(doc->header(0)).contains(income)) << "listed " << extras << " extra vouchers, total not " << income.toStdString();
        extrasSeen.insert(extras);
    }
    EXPECT_TRUE(writer.stop());
    EXPECT_GT(extrasSeen.size(), 2) << "the other program's commits did not fall between the reports";
}

TEST(ReportWorkerTest, TheDatabaseTakesOtherJobsWhileAReportIsDrawn)
{
    Database db(std::make_unique<AppDatabase>(QString::fromLatin1(AppDatabase::memoryPath)));
    QSemaphore drawing, mayFinish;
    const PdfHelper::Build build = [&](AppDatabase& d) -> std::optional<ReportDocument> {
        ReportDocument doc;
        doc.header = [](int) { return BlockList{}; };
        const QString heads = QString::number(d.accountHeads().select().size());
        doc.body = [&, heads](BlockSink& out) {
            drawing.release();
            mayFinish.tryAcquire(1, 10000); // never blocks a broken run for ever
            out.add(TextBlock{Paragraph{QStringLiteral("Heads: ") + heads, pdfStyle(palette::ink, 9), Align::Left, 0}});
        };
        return doc;
    };
    CapturingSink sink;
    FixedClock clock(QDate(2026, 1, 5));
    bool delivered = false;
    QString failure;
    auto report = [](Database& db, ReportOutput out, PdfHelper::Build build, bool& delivered, QString& failure) -> QCoro::Task<> {
        try {
            delivered = co_await PdfHelper::savePdf(db, QStringLiteral("Drawn"), out, std::move(build));
        } catch (const std::exception& e) {
            failure = QString::fromUtf8(e.what());
        }
    }(db, ReportOutput{sink, clock}, build, delivered, failure);
    ASSERT_TRUE(waitUntil([&] { return drawing.available() > 0; }));

    // A voucher saved while the report is being drawn is written now, not after it.
    bool saved = false;
    auto save = [](Database& db, bool& saved) -> QCoro::Task<> {
        co_await db.run([](AppDatabase& d) {
            d.accountHeads().insert(AccountHeadsCompanion::insert("gift", "Gift", "Income"));
        });
        saved = true;
    }(db, saved);
    EXPECT_TRUE(waitUntil([&] { return saved; }));
    EXPECT_TRUE(sink.reports.isEmpty());

    mayFinish.release();
    ASSERT_TRUE(waitUntil([&] { return delivered || !failure.isEmpty(); }));
    ASSERT_EQ(failure, QString());
    ASSERT_EQ(sink.reports.size(), 1);
    EXPECT_EQ(sink.reports[0].fileName(), "Drawn.pdf");
    EXPECT_TRUE(sink.reports[0].bytes().startsWith("%PDF-"));
}

} // namespace
