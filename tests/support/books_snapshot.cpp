#include "books_snapshot.h"

#include "database/app_database.h"
#include "database/receipt_log.h"

QStringList booksSnapshot(AppDatabase& d)
{
    QStringList all;
    const Query byId{.orderBy = QStringLiteral("id")};
    for (const auto& r : d.accountHeads().select(byId)) all << r.toString();
    for (const auto& r : d.regions().select(byId)) all << r.toString();
    for (const auto& r : d.relationships().select(byId)) all << r.toString();
    for (const auto& r : d.donors().select(byId)) all << r.toString();
    for (const auto& r : d.donorFamilies().select(byId)) all << r.toString();
    for (const auto& r : d.transactions().select(byId)) all << r.toString();
    for (const auto& r : ReceiptLog::all(d)) all << r.toString();
    return all;
}
