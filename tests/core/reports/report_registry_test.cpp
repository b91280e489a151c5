#include "capturing_report_sink.h"
#include "database/database.h"
#include "pdf_text.h"
#include "reports/report_registry.h"
#include "sample_data/sample_data.h"
#include "seams/clock.h"

#include <gtest/gtest.h>
#include <QCoroTask>
#include <QSet>

namespace {

// What every entry must give, so that a report added to the registry works
// on the command line and, in a menu section, as a button.
TEST(ReportRegistry, EveryEntryIsNamedOnceAndHasWhatItsUsersNeed)
{
    QSet<QString> names;
    for (const ReportEntry& e : ReportRegistry::entries()) {
        SCOPED_TRACE(e.name.toStdString());
        EXPECT_FALSE(e.name.isEmpty());
        EXPECT_FALSE(names.contains(e.name)) << "named twice";
        names.insert(e.name);
        EXPECT_TRUE(e.baseName);
        EXPECT_TRUE(e.build);
        EXPECT_EQ(ReportRegistry::find(e.name), &e);
        EXPECT_EQ(e.commandLine.args.isEmpty(), !e.commandLine.read) << "arguments named but not read, or the reverse";
        if (e.screen.section != ReportSection::VoucherRow) {
            EXPECT_FALSE(e.screen.title.isEmpty());
            EXPECT_FALSE(e.screen.icon.isEmpty());
        }
    }
    EXPECT_EQ(ReportRegistry::find("no-such-report"), nullptr);
    EXPECT_THROW(ReportRegistry::get("no-such-report"), std::runtime_error);
}

// Each report a button starts at once, on the sample books: one PDF, named
// by its entry.
TEST(ReportRegistry, EveryReportWithoutParametersWritesItsPdf)
{
    Database db(std::make_unique<AppDatabase>(QString::fromLatin1(AppDatabase::memoryPath)));
    db.runSync([](AppDatabase& d) { d.transaction([&] { SampleData::seed(d); }); });
    const GlobalSettings settings = GlobalSettings::defaultSettings(QDate(2026, 6, 1));
    const FixedClock clock(QDate(2026, 6, 15));
    int run = 0;
    for (const ReportEntry& e : ReportRegistry::entries()) {
        if (e.screen.ask != ReportAsk::Nothing)
            continue;
        SCOPED_TRACE(e.name.toStdString());
        CapturingSink sink;
        QCoro::waitFor(generateReport(e, db, {}, settings, ReportOutput{sink, clock}));
        ASSERT_EQ(sink.reports.size(), 1);
        EXPECT_EQ(sink.reports[0].fileName(), e.baseName({}, clock.today()) + ".pdf");
        EXPECT_GE(PdfText::read(sink.reports[0].bytes()).pageCount, 1);
        ++run;
    }
    EXPECT_GE(run, 13);
}

} // namespace
