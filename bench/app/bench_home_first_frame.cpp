#include "bench_window.h"
#include "ui/home/home_screen_state.h"
#include "ui/shell/tandrel_app.h"

#include <algorithm>
#include <benchmark/benchmark.h>
#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QFile>
#include <QEventLoop>
#include <QGuiApplication>
#include <QQuickWindow>
#include <QTimer>

namespace {

// A figure of /proc/self/status in megabytes: VmRSS is all resident
// memory, RssAnon leaves out pages of mapped files (libraries, fonts).
double residentMegabytes(const QByteArray& field)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith(field + ':'))
            return line.mid(field.size() + 1).trimmed().split(' ').value(0).toDouble() / 1024;
    }
    return 0;
}

} // namespace

// From creating the window until its first frame is on screen, and until the
// period's vouchers are in the list, with the actual database being a
// 100,000-voucher, 5,000-donor file (or the file named by BENCH_BOOKS); the
// period is one financial year or the whole books. The resident memory is
// read once the list is shown and the window has settled.
static void BM_HomeFirstFrame(benchmark::State& state)
{
    const bool wholeBooks = state.range(0) == 1;
    const std::unique_ptr<AppContext> books = homeBooksContext(wholeBooks);
    AppContext& context = *books;

    double firstFrame = 0, rowsShown = 0, resident = 0, anonymous = 0;
    for (auto _ : state) {
        QElapsedTimer clock;
        clock.start();
        TandrelApp app(context);
        if (!app.load()) {
            state.SkipWithError("the window did not load");
            return;
        }
        QQuickWindow* window = app.window();
        bool framed = false;
        QObject::connect(window, &QQuickWindow::frameSwapped, window, [&] { framed = true; });
        spinUntil([&] { return framed; });
        const double frame = clock.nsecsElapsed() / 1e9;

        auto* home = window->findChild<HomeScreenState*>();
        bool loaded = false;
        spinUntil([&] { return home && home->rows()->count() > 0; });
        loaded = home && home->rows()->count() > 0;
        framed = false;
        spinUntil([&] { return framed; });
        const double rows = clock.nsecsElapsed() / 1e9;
        if (!loaded) {
            state.SkipWithError("the vouchers did not show");
            return;
        }
        const QDeadlineTimer settle(500);
        while (!settle.hasExpired())
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        resident = std::max(resident, residentMegabytes("VmRSS"));
        anonymous = std::max(anonymous, residentMegabytes("RssAnon"));
        firstFrame += frame;
        rowsShown += rows;
        state.SetIterationTime(frame);
        state.counters["vouchers"] = home->rows()->count();
    }
    const double n = double(state.iterations());
    state.counters["first_frame_ms"] = firstFrame / n * 1e3;
    state.counters["rows_shown_ms"] = rowsShown / n * 1e3;
    state.counters["resident_mb"] = resident;
    state.counters["anon_mb"] = anonymous;
}
BENCHMARK(BM_HomeFirstFrame)->ArgName("whole_books")->Arg(0)->Arg(1)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    homeBooksFile(); // generated before the clock starts
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
