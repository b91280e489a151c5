#include "bench_window.h"
#include "ui/home/home_screen_state.h"
#include "ui/shell/tandrel_app.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <optional>
#include <vector>
#include <benchmark/benchmark.h>
#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QGuiApplication>
#include <QQuickWindow>
#include <QProcess>
#include <QProcessEnvironment>

namespace {

// What one start of the program shows.
struct FirstStart {
    double frameSeconds = 0, rowsSeconds = 0, residentMb = 0, anonymousMb = 0;
    int vouchers = 0;
};

// From creating the window until its first frame is on screen, and until the
// period's vouchers are in the list and drawn; the memory once the window has
// settled. Nothing when the window or the vouchers did not show.
std::optional<FirstStart> startOnce(bool wholeBooks)
{
    const std::unique_ptr<AppContext> context = homeBooksContext(wholeBooks);
    QElapsedTimer clock;
    clock.start();
    TandrelApp app(*context);
    if (!app.load())
        return std::nullopt;
    QQuickWindow* window = app.window();
    bool framed = false;
    QObject::connect(window, &QQuickWindow::frameSwapped, window, [&] { framed = true; });
    spinUntil([&] { return framed; });
    FirstStart start;
    start.frameSeconds = clock.nsecsElapsed() / 1e9;

    auto* home = window->findChild<HomeScreenState*>();
    if (!home || !spinUntil([&] { return home->rows()->count() > 0; }))
        return std::nullopt;
    framed = false;
    spinUntil([&] { return framed; });
    start.rowsSeconds = clock.nsecsElapsed() / 1e9;
    const QDeadlineTimer settle(500);
    while (!settle.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    start.residentMb = residentMegabytes("VmRSS");
    start.anonymousMb = residentMegabytes("RssAnon");
    start.vouchers = home->rows()->count();
    return start;
}

const char* const oneStartOption = "--one-start=";

// One start in a process of its own (this program run with oneStartOption),
// so that no start finds what an earlier one left in memory.
std::optional<FirstStart> startInOwnProcess(bool wholeBooks)
{
    QProcess child;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("BENCH_BOOKS"), homeBooksFile());
    child.setProcessEnvironment(environment);
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    child.start(QCoreApplication::applicationFilePath(),
                {QString::fromLatin1(oneStartOption) + (wholeBooks ? QLatin1Char('1') : QLatin1Char('0'))});
    if (!child.waitForFinished(120000) || child.exitCode() != 0)
        return std::nullopt;
    const QList<QByteArray> figures = child.readAllStandardOutput().trimmed().split(' ');
    if (figures.size() != 5)
        return std::nullopt;
    return FirstStart{figures[0].toDouble(), figures[1].toDouble(), figures[2].toDouble(), figures[3].toDouble(),
                      figures[4].toInt()};
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values.empty() ? 0 : values[values.size() / 2];
}

} // namespace

// The program's start on a 100,000-voucher, 5,000-donor file (or the file
// named by BENCH_BOOKS), the period one financial year or the whole books,
// each start in a process of its own: the times to the first frame and to
// the drawn list, and the resident memory once settled (median and highest).
static void BM_HomeFirstFrame(benchmark::State& state)
{
    const bool wholeBooks = state.range(0) == 1;
    double firstFrame = 0, rowsShown = 0;
    std::vector<double> resident, anonymous;
    int vouchers = 0;
    for (auto _ : state) {
        const std::optional<FirstStart> start = startInOwnProcess(wholeBooks);
        if (!start) {
            state.SkipWithError("the window or its vouchers did not show");
            return;
        }
        firstFrame += start->frameSeconds;
        rowsShown += start->rowsSeconds;
        resident.push_back(start->residentMb);
        anonymous.push_back(start->anonymousMb);
        vouchers = start->vouchers;
        state.SetIterationTime(start->frameSeconds);
    }
    const double n = double(state.iterations());
    state.counters["first_frame_ms"] = firstFrame / n * 1e3;
    state.counters["rows_shown_ms"] = rowsShown / n * 1e3;
    state.counters["resident_mb"] = median(resident);
    state.counters["resident_max_mb"] = *std::max_element(resident.begin(), resident.end());
    state.counters["anon_mb"] = median(anonymous);
    state.counters["vouchers"] = vouchers;
}
BENCHMARK(BM_HomeFirstFrame)->ArgName("whole_books")->Arg(0)->Arg(1)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    if (argc == 2 && std::strncmp(argv[1], oneStartOption, std::strlen(oneStartOption)) == 0) {
        const std::optional<FirstStart> start = startOnce(argv[1][std::strlen(oneStartOption)] == '1');
        if (!start)
            return 1;
        std::printf("%.6f %.6f %.3f %.3f %d\n", start->frameSeconds, start->rowsSeconds, start->residentMb,
                    start->anonymousMb, start->vouchers);
        return 0;
    }
    benchmark::Initialize(&argc, argv);
    homeBooksFile(); // generated before the clock starts, once for every start
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
