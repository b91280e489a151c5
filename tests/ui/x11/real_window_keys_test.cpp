// The entry form's keys in the real window on X11: Xvfb as the display,
// xdotool as the keyboard. X11 text fields own keys the offscreen platform
// leaves alone (Ctrl+D deletes the next character), so these keys are
// tried where a Linux user presses them. Skipped, with the reason, when
// Xvfb or xdotool is not installed.
#include "settings/app_context.h"
#include "settings/db_mode.h"
#include "settings/preferences.h"
#include "ui/home/entry_form_state.h"
#include "ui/home/home_screen_state.h"
#include "ui/models/home_rows_model.h"
#include "ui/shell/tandrel_app.h"
#include "wait_for.h"

#include <gtest/gtest.h>

#include <memory>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QProcess>
#include <QQuickItem>
#include <QQuickWindow>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>

namespace {

// Set by main before the tests run. When it is not empty, SetUp skips each test with this text.
QString skipReason;
// Belongs to the TandrelApp in main, which sets it before the tests and clears it after them.
QQuickWindow* window = nullptr;

// The keyboard: one xdotool command, e.g. {"key", "ctrl+d"}.
void press(const QStringList& arguments)
{
    // An ASSERT here ends only this function: the test is marked as failed, but the caller goes on
    // with its next line.
    QProcess xdotool;
    xdotool.start(QStringLiteral("xdotool"), arguments);
    ASSERT_TRUE(xdotool.waitForFinished(10000)) << arguments.join(' ').toStdString();
    ASSERT_EQ(xdotool.exitCode(), 0) << xdotool.readAllStandardError().toStdString();
}
// The option makes xdotool lift modifier keys that are held down, so that they do not mix with the
// keys sent.
void key(const QString& keys) { press({QStringLiteral("key"), QStringLiteral("--clearmodifiers"), keys}); }
void type(const QString& text) { press({QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("30"), text}); }

class RealWindowKeys : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The skip returns from SetUp before the window is touched, and the test's body is not
        // run.
        if (!skipReason.isEmpty())
            GTEST_SKIP() << skipReason.toStdString();
        ASSERT_TRUE(window);
        home = window->findChild<QObject*>(QStringLiteral("homeScreen"))->property("screenState").value<HomeScreenState*>();
        ASSERT_TRUE(home);
        // Rows and heads arrive after the window shows. The tests use head 0 and the first head's
        // name, so both lists must be filled.
        ASSERT_TRUE(waitUntil([&] { return home->rows()->count() > 0 && !entry().headNames().isEmpty(); }));
        // The tests share one window and one form, so what an earlier test typed is cleared here.
        entry().resetForm();
    }
    EntryFormState& entry() { return *home->entry(); }
    // The field of the form on screen that has the keyboard, by its name.
    QString focusedField() const
    {
        // The item with the keyboard may be a part inside the named field, so the search climbs
        // through its parents to the first name ending in "Field". An empty result means that no
        // such field has the focus.
        for (QQuickItem* item = window->activeFocusItem(); item; item = item->parentItem())
            if (item->objectName().endsWith(QLatin1String("Field")))
                return item->objectName();
        return {};
    }
    void focus(const QString& field)
    {
        // The form on screen, as the home screen knows it.
        QObject* form = window->findChild<QObject*>(QStringLiteral("homeScreen"))->property("entryForm").value<QObject*>();
        ASSERT_TRUE(form);
        // The function is called by name with a QVariant, the type QML functions take. A renamed
        // function is noticed only when the test runs.
        ASSERT_TRUE(QMetaObject::invokeMethod(form, "focusField", Q_ARG(QVariant, field)));
        ASSERT_TRUE(waitUntil([&] { return focusedField() == field; })) << focusedField().toStdString();
    }
    bool dialogOpen() const
    {
        QObject* dialog = window->findChild<QObject*>(QStringLiteral("confirmDialog"));
        // A dialog that cannot be found counts as closed.
        return dialog && dialog->property("opened").toBool();
    }
    HomeScreenState* home = nullptr;
};

TEST_F(RealWindowKeys, TypingStartsInVoucherNoAndCtrlDRepeatsFromThereWithoutDeletingIt)
{
    // Must come before any focus() call. The window is shared, so the starting focus can be seen
    // here because this test is defined first.
    EXPECT_EQ(focusedField(), "voucherField"); // where the program starts
    // One voucher saved through the state, to be repeated by the keys.
    entry().setSelectedHeadIndex(0);
    entry().setVoucherNo(QStringLiteral("X-1"));
    entry().setDescription(QStringLiteral("Repeated by Ctrl+D"));
    entry().setAmount(QStringLiteral("1,500"));
    const int rows = home->rows()->count();
    entry().save();
    // The new row alone is not enough: the keys must wait until the entry is no longer busy with
    // the save.
    ASSERT_TRUE(waitUntil([&] { return home->rows()->count() == rows + 1 && !entry().busy(); }));
    focus(QStringLiteral("voucherField"));
    type(QStringLiteral("X-2"));
    ASSERT_TRUE(waitUntil([&] { return entry().voucherNo() == "X-2"; })) << entry().voucherNo().toStdString();
    // Puts the cursor before the X. If the field took Ctrl+D as "delete the next character", the
    // number would become "-2".
    key(QStringLiteral("Home"));
    key(QStringLiteral("ctrl+d"));
    ASSERT_TRUE(waitUntil([&] { return entry().description() == "Repeated by Ctrl+D"; }));
    EXPECT_EQ(entry().amount(), "1,500");
    EXPECT_EQ(entry().voucherNo(), "X-2"); // not "-2"
    EXPECT_GE(entry().selectedHeadIndex(), 0);
}

TEST_F(RealWindowKeys, EscapeThenEnterKeepsWhatWasTyped)
{
    focus(QStringLiteral("descriptionField"));
    type(QStringLiteral("half typed"));
    ASSERT_TRUE(waitUntil([&] { return entry().description() == "half typed"; }));
    key(QStringLiteral("Escape"));
    // Return is sent only once the dialog is open; sent earlier, it would go to the text field.
    ASSERT_TRUE(waitUntil([&] { return dialogOpen(); }));
    key(QStringLiteral("Return"));
    ASSERT_TRUE(waitUntil([&] { return !dialogOpen(); }));
    EXPECT_EQ(entry().description(), "half typed");
    EXPECT_TRUE(waitUntil([&] { return focusedField() == "descriptionField"; })) // the keys go on where they were
        << focusedField().toStdString();
}

TEST_F(RealWindowKeys, CtrlSInTheHeadFieldTakesTheHighlightedHead)
{
    const QString head = entry().headNames().first();
    // X delivers the keys after xdotool has ended: each field is waited for before the next.
    focus(QStringLiteral("voucherField"));
    type(QStringLiteral("X-9"));
    ASSERT_TRUE(waitUntil([&] { return entry().voucherNo() == "X-9"; }));
    focus(QStringLiteral("amountField"));
    type(QStringLiteral("250"));
    ASSERT_TRUE(waitUntil([&] { return entry().amount() == "250"; }));
    focus(QStringLiteral("headField"));
    // Five letters at most, so the field normally holds just the start of a name and the save
    // depends on the highlighted entry of the open list.
    type(head.left(5));
    ASSERT_TRUE(waitUntil([&] { return entry().headText() == head.left(5) && entry().headListOpen(); }));
    const int rows = home->rows()->count();
    key(QStringLiteral("ctrl+s"));
    // The added row shows that the save found a head.
    ASSERT_TRUE(waitUntil([&] { return home->rows()->count() == rows + 1; }));
    EXPECT_NE(entry().voucherNo(), "X-9"); // the form is ready for the next one
}

// A display of its own: the first free number from 90.
std::unique_ptr<QProcess> startDisplay()
{
    for (int number = 90; number < 140; ++number) {
        // A lock file marks the number as taken, so it is passed over without starting a server.
        if (QFileInfo::exists(QStringLiteral("/tmp/.X%1-lock").arg(number)))
            continue;
        auto xvfb = std::make_unique<QProcess>();
        xvfb->start(QStringLiteral("Xvfb"), {QStringLiteral(":%1").arg(number), QStringLiteral("-screen"), QStringLiteral("0"),
                                              QStringLiteral("1280x720x24"), QStringLiteral("-nolisten"), QStringLiteral("tcp")});
        // A program that does not start at all will not start under another number either, so the
        // search ends here.
        if (!xvfb->waitForStarted(5000))
            return nullptr;
        const QString socket = QStringLiteral("/tmp/.X11-unix/X%1").arg(number);
        // Waits up to 100 times 100 ms, about ten seconds, for the server's socket, and stops
        // early if the server ends.
        for (int i = 0; i < 100 && xvfb->state() == QProcess::Running && !QFileInfo::exists(socket); ++i)
            QThread::msleep(100);
        if (xvfb->state() != QProcess::Running)
            continue; // taken meanwhile
        // Set before main makes its QGuiApplication, which reads it to find the display.
        qputenv("DISPLAY", QStringLiteral(":%1").arg(number).toUtf8());
        return xvfb;
    }
    return nullptr;
}

} // namespace

int main(int argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    std::unique_ptr<QProcess> display;
    // The display is started only when both programs are found, as the last step of the chain.
    if (QStandardPaths::findExecutable(QStringLiteral("Xvfb")).isEmpty())
        skipReason = QStringLiteral("Xvfb is not installed (apt-get install xvfb)");
    else if (QStandardPaths::findExecutable(QStringLiteral("xdotool")).isEmpty())
        skipReason = QStringLiteral("xdotool is not installed (apt-get install xdotool)");
    else if (!(display = startDisplay()))
        skipReason = QStringLiteral("no X display could be started with Xvfb");
    if (!skipReason.isEmpty()) {
        // Without a display the tests still run on the offscreen platform, so that each is
        // reported as skipped with the reason.
        qputenv("QT_QPA_PLATFORM", "offscreen");
        QGuiApplication app(argc, argv);
        return RUN_ALL_TESTS();
    }

    qputenv("QT_QPA_PLATFORM", "xcb");
    // Moves Qt's standard folders to test locations, away from the user's own files.
    QStandardPaths::setTestModeEnabled(true);
    QGuiApplication app(argc, argv);
    QTemporaryDir folder;
    auto prefs = std::make_unique<MemoryPreferences>();
    prefs->setText(QStringLiteral("period_start"), QStringLiteral("2026-04-01T00:00:00.000"));
    prefs->setText(QStringLiteral("period_end"), QStringLiteral("2027-03-31T00:00:00.000"));
    AppContext::Options options;
    options.preferences = std::move(prefs);
    options.actualDatabasePath = [path = QDir(folder.path()).filePath(QStringLiteral("tandrel_plus.db"))] { return path; };
    // Stays 1 when the window cannot be made: the tests are not run then, and the program must
    // still end with a failure.
    int result = 1;
    {
        // The inner block destroys the window and the context, with its database, before the
        // temporary folder is removed.
        AppContext context(std::move(options));
        context.dbMode().load();
        TandrelApp tandrel(context);
        if (!tandrel.load()) {
            ADD_FAILURE() << "the window could not be created";
        } else {
            window = tandrel.window();
            window->show();
            window->requestActivate();
            // The middle of the 1280 x 720 screen. No window manager is started here, and X then
            // sends keys to the window under the pointer until a focus is set.
            press({QStringLiteral("mousemove"), QStringLiteral("640"), QStringLiteral("360")});
            if (!waitUntil([] { return window->isActive() && window->activeFocusItem(); }))
                ADD_FAILURE() << "the window never had the keyboard";
            result = RUN_ALL_TESTS();
            window = nullptr;
        }
    }
    display->terminate();
    display->waitForFinished(5000);
    return result;
}
