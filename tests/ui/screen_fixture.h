/*
 * Gives screen tests books they fill themselves and services that record what a screen shows, asks
 * and opens. A test adds its rows, attaches a state to the services, lets it work and then reads
 * the recorded dialogs and pushes or queries the database. Row ids are derived from names and
 * numbers, so a test can address a row without looking it up.
 */
#pragma once

#include "database/database.h"
#include "recording_navigator.h"
#include "scripted_file_chooser.h"
#include "scripted_interaction.h"
#include "settings/app_context.h"
#include "settings/db_mode.h"
#include "test_context.h"
#include "ui/framework/screen_services.h"
#include "wait_for.h"

#include <gtest/gtest.h>
#include <QAbstractItemModel>
#include <QCoreApplication>
#include <QRegularExpression>

// A screen state's world: an empty actual database (period 2026-04-01 to
// 2027-03-31 by the fixed date), scripted dialogs, file dialogs and
// navigation handed to the states as their services, and helpers to fill
// the books, read them back and make a table refuse writes.
class ScreenTest : public ::testing::Test {
protected:
    ScreenTest() { ctx.context().dbMode().setMode(DbMode::Actual); }

    // Looked up at each call, since the current database follows the mode: a reference kept across
    // setMode would still mean the former books.
    Database& db() { return ctx.context().currentDatabase(); }
    template <typename F>
    auto onDb(F job) { return db().runSync(std::move(job)); }

    // The id comes from the name, "Donation" giving "head-Donation", so a name can be added once
    // per database.
    QString addHead(const QString& name, const QString& category, qint64 sequence = 0,
                    const QString& parent = {}, const QString& type = QStringLiteral("General"))
    {
        const QString id = QStringLiteral("head-") + name;
        onDb([&](AppDatabase& d) {
            d.accountHeads().insert(AccountHeadsCompanion::insert(id, name, category, sequence, parent, type));
        });
        return id;
    }
    QString addDonor(qint64 code, const QString& name, OptText family = {}, OptText phone = {}, OptText region = {},
                     OptText photo = {})
    {
        const QString id = QStringLiteral("donor-%1").arg(code);
        onDb([&](AppDatabase& d) {
            d.donors().insert(DonorsCompanion::insert(id, code, name, family, phone, {}, {}, region, photo));
        });
        return id;
    }
    // Voucher "1001" gets the id "tx-1001". The head id is the one addHead returned.
    QString addVoucher(const QString& voucherNo, const QString& date, const QString& headId, double amount,
                       OptText memberId = {}, OptText description = {})
    {
        const QString id = QStringLiteral("tx-") + voucherNo;
        onDb([&](AppDatabase& d) {
            d.transactions().insert(
                TransactionsCompanion::insert(id, headId, amount, date, voucherNo, memberId, description));
        });
        return id;
    }
    // Every later write of `operation` (INSERT, UPDATE, DELETE) on `table` fails.
    void refuse(const QString& operation, const QString& table)
    {
        // A trigger's name and table cannot be bound as parameters, so they are put into the text:
        // INSERT on transactions creates refuse_INSERT_transactions. Reads still work.
        onDb([&](AppDatabase& d) {
            d.rawStatement(QStringLiteral("CREATE TRIGGER refuse_%1_%2 BEFORE %1 ON %2 BEGIN "
                                             "SELECT RAISE(ABORT, 'refused'); END")
                                  .arg(operation, table));
        });
    }

    // One role of every row, by its QML name.
    static QStringList column(QAbstractItemModel* model, const QByteArray& role)
    {
        // Searches the role names backwards, from name to number. An unknown name gives -1 and a
        // failed expectation, but the method runs on, as a fatal assertion needs a void function.
        const int r = model->roleNames().key(role, -1);
        EXPECT_NE(r, -1) << role.constData();
        QStringList values;
        for (int i = 0; i < model->rowCount(); ++i)
            values << model->data(model->index(i, 0), r).toString();
        return values;
    }

    static bool isUuid(const QString& id)
    {
        // Accepts version 4 only: the third group starts with 4, the fourth with 8, 9, a or b.
        // Braces and capitals do not match.
        static const QRegularExpression uuid(
            QStringLiteral("^[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}$"));
        return uuid.match(id).hasMatch();
    }

    TestContext ctx;
    ScriptedInteraction dialogs;
    ScriptedFileChooser chooser;
    RecordingNavigator navigator;
    // Declared last because it is built from the members above.
    ScreenServices services{ctx.context(), dialogs, chooser, navigator};
};

// Without this GoogleTest would print a QString as a container, character by character.
inline void PrintTo(const QString& text, std::ostream* os) { *os << '"' << text.toStdString() << '"'; }
