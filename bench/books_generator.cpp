#include "books_generator.h"

#include "database/app_database.h"
#include "database/new_id.h"

#include <QDate>
#include <random>

void generateBooks(AppDatabase& db, const BooksSpec& spec)
{
    std::mt19937 rng(spec.seed);
    auto uniform = [&rng](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };

    db.transaction([&] {
        QStringList regionCodes;
        for (int r = 1; r <= spec.regions; ++r) {
            const QString code = QStringLiteral("R%1").arg(r, 2, 10, QLatin1Char('0'));
            regionCodes << code;
            db.regions().insert(RegionsCompanion::insert(newId(), QStringLiteral("Region %1").arg(r), code));
        }

        struct Head { QString id; bool personal; };
        QList<Head> heads;
        const int incomeHeads = qMax(1, spec.heads / 2);
        for (int h = 0; h < spec.heads; ++h) {
            const bool income = h < incomeHeads;
            const bool personal = income && h % 3 == 0;
            const QString name = income ? QStringLiteral("Income Head %1").arg(h + 1)
                                        : QStringLiteral("Expense Head %1").arg(h + 1 - incomeHeads);
            const QString parent = h % 5 == 4 ? QStringLiteral("Group %1").arg(h / 10 + 1) : name;
            Head head{newId(), personal};
            db.accountHeads().insert(AccountHeadsCompanion::insert(
                head.id, name, income ? QStringLiteral("Income") : QStringLiteral("Expense"), qint64(h + 1), parent,
                personal ? QStringLiteral("Personal") : QStringLiteral("General")));
            heads << head;
        }

        QStringList donorIds;
        static const char* givenNames[] = {"Thomas", "Mary", "George", "Anna", "Joseph", "Elsa", "Mathew", "Susan",
                                           "Paul", "Reena", "John", "Leela", "Philip", "Sara", "Jacob", "Tessa"};
        static const char* familyNames[] = {"Puthenpurayil", "Kalathingal", "Mundackal", "Chennattu", "Kaithavana",
                                            "Thadissery", "Manjooran", "Peedikayil", "Valiyaveettil", "Nediyakal"};
        for (int d = 1; d <= spec.donors; ++d) {
            const QString id = newId();
            donorIds << id;
            const QString name = QStringLiteral("%1 %2").arg(QLatin1String(givenNames[d % 16]), QLatin1String(givenNames[(d / 16) % 16]));
            db.donors().insert(DonorsCompanion::insert(
                id, d, name, OptText(QString::fromLatin1(familyNames[d % 10])),
                OptText(QStringLiteral("94%1").arg(d, 8, 10, QLatin1Char('0'))), OptText(), OptText(),
                OptText(regionCodes.isEmpty() ? QString() : regionCodes[d % regionCodes.size()]), OptText()));
        }

        const QDate first(spec.firstYear, 4, 1);
        const int days = int(first.daysTo(QDate(spec.firstYear + spec.years, 3, 31)));
        for (int v = 0; v < spec.vouchers; ++v) {
            const Head& head = heads[uniform(0, int(heads.size()) - 1)];
            const QString date = first.addDays(uniform(0, days)).toString(Qt::ISODate);
            OptText member;
            if (head.personal && !donorIds.isEmpty())
                member = donorIds[uniform(0, int(donorIds.size()) - 1)];
            OptInt manualRef;
            if (v % 4 == 0)
                manualRef = qint64(uniform(1, 400)) * 100 + uniform(1, 30);
            const double amount = uniform(1, 20000) * 5.0 + (v % 7 == 0 ? 0.5 : 0.0);
            db.transactions().insert(TransactionsCompanion::insert(
                newId(), head.id, amount, date, QString::number(10000 + v), member,
                OptText(QStringLiteral("Voucher %1").arg(v + 1)), OptText(), manualRef));
        }
    });
}
