/*
 * Sets up a home screen state on a test database with scripted dialogs, so that tests can run its
 * operations without a window. The add helpers write straight to the actual database and bypass
 * the state, which shows the new data only after probe().reload(). The probe starts the screen's
 * asynchronous operations and, except in saving(), waits for them to end, so results can be
 * checked on the next line.
 */
#pragma once

#include "database/app_database.h"
#include "database/database.h"
#include "database/new_id.h"
#include "recording_navigator.h"
#include "scripted_file_chooser.h"
#include "scripted_interaction.h"
#include "settings/database_stores.h"
#include "settings/db_mode.h"
#include "test_context.h"
#include "ui/framework/screen_services.h"
#include "ui/home/home_screen_state.h"
#include "wait_for.h"

#include <gtest/gtest.h>
#include <memory>

// Reaches the home screen's operations, which are private to the screen.
struct HomeScreenStateProbe {
    // A reference only, so a probe must not outlive its state; probe() makes a new one for each
    // call.
    HomeScreenState& s;
    void reload() { waitForTask(s.refreshDatabaseState()); }
    void save() { waitForTask(s.entry()->saveTransactionRecord()); }
    // Hands back the running task instead of waiting for it, so that a test can act while the save
    // is under way.
    QCoro::Task<> saving() { return s.entry()->saveTransactionRecord(); }
    std::optional<Donor> lookup() { return waitForTask(s.entry()->performDonorLookup()); }
    void selectDate() { waitForTask(s.entry()->selectDate()); }
    void switchMode() { waitForTask(s.switchMode()); }
    void pickPeriod(bool start) { waitForTask(s.pickPeriodDate(start)); }
    void openDonorSearch() { waitForTask(s.entry()->openDonorSearchDialog()); }
    void addHead(const QString& name, const QString& category) { waitForTask(s.addAccountHead(name, category)); }
    void filterMonth(QDate month) { s.filterMonth(month); }
};

// A home screen on an empty actual database (today 15 June 2026, so the
// period is 1 April 2026 to 31 March 2027), with scripted dialogs.
class HomeTest : public ::testing::Test {
protected:
    HomeTest()
    {
        // The mode is set before the state is created and attached, so the screen starts on the
        // actual database.
        t.context().dbMode().setMode(DbMode::Actual);
        state = std::make_unique<HomeScreenState>();
        state->attach(services);
    }

    template <typename F>
    auto onDb(F job) { return t.context().databases().actual().runSync(job); }

    QString addHead(const QString& name, const QString& category)
    {
        const QString id = newId();
        onDb([&](AppDatabase& d) { d.accountHeads().insert(AccountHeadsCompanion::insert(id, name, category)); });
        return id;
    }
    QString addDonor(qint64 code, const QString& name, OptText family = std::nullopt)
    {
        const QString id = newId();
        onDb([&](AppDatabase& d) { d.donors().insert(DonorsCompanion::insert(id, code, name, family)); });
        return id;
    }
    void addVoucher(const QString& headId, double amount, const QString& date, const QString& voucherNo,
                    OptText memberId = std::nullopt, OptText description = std::nullopt, OptText remarks = std::nullopt)
    {
        onDb([&](AppDatabase& d) {
            d.transactions().insert(TransactionsCompanion::insert(newId(), headId, amount, date, voucherNo, memberId,
                                                                  description, remarks));
        });
    }
    QList<Transaction> vouchers()
    {
        // Sorted by rowid, so the vouchers come in the order in which they were entered.
        return onDb([](AppDatabase& d) { return d.transactions().select(Query{{}, {}, QStringLiteral("rowid")}); });
    }
    // Fills the form so that every check passes.
    void fillValidForm(const QString& headId)
    {
        // The reload comes first because a head just inserted into the database can be selected
        // only after the state has read it.
        probe().reload();
        state->entry()->setSelectedHeadId(headId);
        state->entry()->setAmount(QStringLiteral("250"));
        state->entry()->setVoucherNo(QStringLiteral("R-1"));
    }

    HomeScreenStateProbe probe() { return {*state}; }

    TestContext t;
    ScriptedInteraction interaction;
    ScriptedFileChooser chooser;
    RecordingNavigator navigator;
    ScreenServices services{t.context(), interaction, chooser, navigator};
    // Declared last, so it is destroyed before the services it is attached to.
    std::unique_ptr<HomeScreenState> state;
};
