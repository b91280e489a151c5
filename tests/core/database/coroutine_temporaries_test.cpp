#include "database/database.h"
#include "wait_for.h"

#include <gtest/gtest.h>

namespace {

int g_live = 0;

struct Counted {
    Counted() { ++g_live; }
    Counted(const Counted&) { ++g_live; }
    Counted(Counted&&) noexcept { ++g_live; }
    ~Counted() { --g_live; }
};

struct Request {
    Counted counted;
    QString text;
};

QCoro::Task<int> echo(Database& db, Request request)
{
    const int n = co_await db.run([](AppDatabase&) { return 1; });
    co_return n + int(request.text.size());
}

} // namespace

// Screens await jobs written inline: lambdas with captures and braced
// requests as temporaries of the co_await expression. Each must be
// destroyed exactly once (GCC 12 destroys them twice and corrupts the heap).
TEST(CoroutineTemporaries, AreDestroyedExactlyOnce)
{
    Database db(std::make_unique<AppDatabase>(QStringLiteral(":memory:")));
    g_live = 0;
    auto flow = [&]() -> QCoro::Task<int> {
        const Counted counted;
        const int a = co_await db.run([counted, name = QString("captured")](AppDatabase&) { return int(name.size()); });
        const int b = co_await echo(db, {Counted(), QStringLiteral("braced")});
        const int c = co_await db.run([counted](AppDatabase&) { return 2; });
        co_return a + b + c;
    };
    EXPECT_EQ(waitForTask(flow()), 8 + 7 + 2);
    EXPECT_EQ(g_live, 0);
}
