#include "reports/report_entry.h"

#include "base/off_thread.h"
#include "database/app_database.h"
#include "database/database.h"
#include "database/reading_copy.h"
#include "fonts/app_fonts.h"
#include "reports/pdf_helper.h"
#include "seams/clock.h"

#include <memory>
#include <QCoreApplication>

std::function<QString(Database&, const QStringList&)> cliSays(QString text)
{
    return [text = std::move(text)](Database&, const QStringList&) { return text; };
}

std::function<QString(const ReportArgs&)> screenSays(const char* text)
{
    return [text](const ReportArgs&) { return QCoreApplication::translate("Report", text); };
}

namespace {

// What one run of a builder gave: its document, named, and how to take a counted copy back.
struct MadeReport {
    report::ReportDocument document;
    QString baseName;
    std::function<void(AppDatabase&)> takeBack;
};

std::optional<MadeReport> made(std::optional<BuiltReport> built, const ReportEntry& entry, const ReportArgs& args, QDate today)
{
    if (!built)
        return std::nullopt;
    QString name = built->baseName.isEmpty() ? entry.baseName(args, today) : built->baseName;
    return MadeReport{std::move(built->document), std::move(name), std::move(built->takeBack)};
}

QCoro::Task<ReportFile> render(MadeReport report)
{
    co_return co_await offThread(
        [report = std::move(report)] { return PdfHelper::renderFile(report.document, report.baseName); });
}

// `build` in one read of the books, rendered off the worker; nothing on a quiet stop.
QCoro::Task<std::optional<ReportFile>> readAndRender(ReportEntry entry, Database& db, ReportArgs args, GlobalSettings settings,
                                                     QDate today)
{
    AppFonts::loadReportFonts();
    auto result = std::make_shared<std::optional<MadeReport>>();
    PdfHelper::Build build = [entry, args, settings, today, result](AppDatabase& d) -> std::optional<report::ReportDocument> {
        *result = made(entry.build(d, args, settings, today), entry, args, today);
        if (!*result)
            return std::nullopt;
        return (*result)->document;
    };
    co_await PdfHelper::readAside(db, std::move(build));
    if (!*result)
        co_return std::nullopt;
    co_return co_await render(std::move(**result));
}

// How often a counted copy is read again from a new private copy when the
// books changed under the one before.
constexpr int readingsFromCopies = 3;

// A counted copy, read from a private copy of the books and counted in one
// short write that first checks the books still hold what it shows; read
// again when they do not. Built and counted in one write instead, which
// saves wait for, when no private copy can be made or the books kept
// changing. Nothing on a quiet stop.
QCoro::Task<std::optional<MadeReport>> countedCopy(const ReportEntry& entry, Database& db, const ReportArgs& args,
                                                   const GlobalSettings& settings, QDate today, QDateTime at)
{
    for (int reading = 0; entry.prepareIssue && reading < readingsFromCopies; ++reading) {
        std::shared_ptr<ReadingCopy> copy = co_await db.run([](AppDatabase& d) { return ReadingCopy::make(d); });
        if (!copy)
            break;
        std::optional<PendingCopy> pending = co_await offThread([&entry, &args, &settings, today, path = copy->path()] {
            AppDatabase books(path);
            return books.largeRead([&] { return entry.prepareIssue(books, args, settings, today); });
        });
        if (!pending)
            co_return std::nullopt;
        std::optional<BuiltReport> counted = co_await db.run([&pending, &copy, at](AppDatabase& d) {
            return d.largeTransaction([&] { return pending->count(d, copy->isCurrent(d), at); });
        });
        if (counted)
            co_return made(std::move(counted), entry, args, today);
    }
    co_return co_await db.run([&entry, &args, &settings, today, at](AppDatabase& d) {
        return d.transaction([&] { return made(entry.issue(d, args, settings, today, at), entry, args, today); });
    });
}

// A counted copy that leaves the program: counted in the write that checks
// or builds it, so of any number of copies made at once, in this program or
// another, exactly one is the original; a copy that does not leave is taken
// back off the count.
QCoro::Task<bool> issueCopy(ReportEntry entry, Database& db, ReportArgs args, GlobalSettings settings, QDateTime at,
                            HandOver handOver)
{
    AppFonts::loadReportFonts();
    const QDate today = at.date(); // the copy is dated when it leaves, not when it was previewed
    std::optional<MadeReport> copy = co_await countedCopy(entry, db, args, settings, today, at);
    if (!copy)
        co_return false;
    std::function<void(AppDatabase&)> takeBack = copy->takeBack;
    bool left = false;
    std::exception_ptr failure;
    try {
        ReportFile file = co_await render(std::move(*copy));
        left = co_await handOver(std::move(file));
    } catch (...) {
        failure = std::current_exception();
    }
    if (!left && takeBack)
        co_await db.run([takeBack](AppDatabase& d) { d.transaction([&] { takeBack(d); }); });
    if (failure)
        std::rethrow_exception(failure);
    co_return left;
}

} // namespace

QCoro::Task<> generateReport(ReportEntry entry, Database& db, ReportArgs args, GlobalSettings settings, ReportOutput output)
{
    const QDate today = output.clock.today();
    if (!entry.issue) {
        std::optional<ReportFile> file = co_await readAndRender(std::move(entry), db, std::move(args), std::move(settings), today);
        if (file)
            co_await output.sink.deliver(std::move(*file));
        co_return;
    }
    const Clock* clock = &output.clock; // the program's, outlives any preview
    co_await output.sink.deliverCounted(
        [entry, &db, args, settings, today] { return readAndRender(entry, db, args, settings, today); },
        [entry, &db, args, settings, clock](HandOver handOver) {
            return issueCopy(entry, db, args, settings, clock->now(), std::move(handOver));
        });
}
