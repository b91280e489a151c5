#include "ui/shell/qml_file_chooser.h"
#include "wait_for.h"

#include <functional>
#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <stdexcept>

namespace {

// The window's chooser with its dialog replaced by `dialog`, which answers
// each request as DialogHost.qml would.
struct Chooser {
    QmlFileChooser chooser{nullptr};
    std::function<void(int id)> dialog;
    Chooser()
    {
        // Passes on only the id, which the reply needs to reach the right request.
        QObject::connect(&chooser, &QmlFileChooser::fileRequested, &chooser,
                         [this](int id, bool, const QString&, const QUrl&, const QStringList&) { dialog(id); });
    }
    // The path answered, or the failure's text.
    QString save(const QString& name = "report.pdf")
    {
        try {
            // Folds the three outcomes into one string, so that a single table can list them: a
            // path, "(nothing)" for a cancelled dialog, or the exception's text.
            return waitForTask(chooser.saveFile("Save report", name, {"PDF document (*.pdf)"})).value_or("(nothing)");
        } catch (const std::exception& e) {
            return QString::fromUtf8(e.what());
        }
    }
};

} // namespace

TEST(QmlFileChooser, AnswersTheChosenPathNothingOrTheDialogsFailure)
{
    QTemporaryDir dir;
    // A plain file used as a folder: nothing can be created below "plain-file/", whatever the
    // user's rights.
    QFile notAFolder(dir.filePath("plain-file"));
    ASSERT_TRUE(notAFolder.open(QIODevice::WriteOnly));
    notAFolder.close();
    const struct {
        const char* what;
        std::function<void(QmlFileChooser&, int)> answer;
        QString expected;
    } cases[] = {
        {"chosen", [&](QmlFileChooser& c, int id) { c.answer(id, QUrl::fromLocalFile(dir.filePath("out.pdf"))); },
         dir.filePath("out.pdf")},
        {"cancelled", [](QmlFileChooser& c, int id) { c.answer(id, QUrl()); }, "(nothing)"},
        {"no dialog", [](QmlFileChooser& c, int id) { c.fail(id, "no file dialog is available on this system."); },
         "Could not open the file dialog: no file dialog is available on this system."},
        {"folder that cannot be written",
         [&](QmlFileChooser& c, int id) { c.answer(id, QUrl::fromLocalFile(dir.filePath("plain-file/out.pdf"))); },
         "You cannot save in the folder " + QDir::toNativeSeparators(dir.filePath("plain-file")) +
             ": choose another folder."},
    };
    for (const auto& c : cases) {
        // A new chooser for each case, so no request carries over.
        Chooser chooser;
        chooser.dialog = [&](int id) { c.answer(chooser.chooser, id); };
        EXPECT_EQ(chooser.save(), c.expected) << c.what;
    }
    // Hidden files are listed too, so a leftover probe would show. "out.pdf" is missing as well:
    // choosing a path does not create the file.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"plain-file"})
        << "the write check leaves nothing behind";
}
