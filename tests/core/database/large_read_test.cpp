#include "database/app_database.h"

#include <gtest/gtest.h>
#include <QDir>
#include <QTemporaryDir>
#include <sqlite3.h>

// What one large read selects is of one moment: while it runs, no other
// connection can commit, and once it ends they can.
TEST(LargeRead, HoldsOneMomentOfTheFileUntilItEnds)
{
    QTemporaryDir dir;
    const QByteArray path = QDir(dir.path()).filePath("books.db").toUtf8();
    AppDatabase db{QString::fromUtf8(path)};
    db.accountHeads().insert(AccountHeadsCompanion::insert("h", "Donation", "Income"));

    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(path.constData(), &other), SQLITE_OK);
    const auto otherWrites = [other] {
        return sqlite3_exec(other, "INSERT INTO regions (id, region_name, region_code) VALUES (hex(randomblob(8)), 'R', "
                                   "hex(randomblob(8)))",
                            nullptr, nullptr, nullptr);
    };
    const qint64 regions = db.largeRead([&] {
        const qint64 before = db.regions().count();
        EXPECT_EQ(otherWrites(), SQLITE_BUSY);
        EXPECT_EQ(db.regions().count(), before);
        return before;
    });
    EXPECT_FALSE(db.inTransaction());
    EXPECT_EQ(otherWrites(), SQLITE_OK);
    EXPECT_EQ(db.regions().count(), regions + 1);
    sqlite3_close(other);
}
