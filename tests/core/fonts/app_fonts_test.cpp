/*
 * Checks that the fonts embedded in the program reach the disk as real files and are registered
 * from there. fileCopy() is tested on its own first: it makes the folder, replaces a differing
 * copy, leaves a matching one alone and returns an empty path on failure. The last test runs
 * install() and asks fontconfig which files it was given.
 */
#include "fonts/app_fonts.h"

#include <gtest/gtest.h>

#include <fontconfig/fontconfig.h>

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QFont>
#include <QGuiApplication>
#include <QSet>
#include <QTemporaryDir>

namespace {

QByteArray bytesOf(const QString& path)
{
    QFile file(path);
    // A file that cannot be opened reads as empty, so two missing files would compare equal.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    // A failure here leaves only this helper; the calling test runs on and is marked as failed.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

const QString regular = QString::fromLatin1(AppFonts::regular);

} // namespace

TEST(FontFileCopy, WritesTheEmbeddedFontIntoAFolderItMakes)
{
    QTemporaryDir dir;
    // Neither cache nor fonts exists yet, so both levels have to be made.
    const QString folder = dir.filePath(QStringLiteral("cache/fonts"));
    const QString path = AppFonts::fileCopy(regular, folder);
    EXPECT_EQ(path, folder + QStringLiteral("/NotoSans-Regular.ttf"));
    EXPECT_EQ(bytesOf(path), bytesOf(regular));
    // Rules out that the comparison above passed on two empty results.
    EXPECT_FALSE(bytesOf(regular).isEmpty());
}

TEST(FontFileCopy, ReplacesACopyThatDiffers)
{
    const QByteArray embedded = bytesOf(regular);
    // The third case has the right size and wrong bytes, so comparing sizes alone would not be
    // enough.
    const struct {
        const char* name;
        QByteArray found;
    } cases[] = {
        {"empty", {}},
        {"cut short", embedded.left(embedded.size() / 2)},
        {"same size, other bytes", QByteArray(embedded.size(), 'x')},
        {"another font", bytesOf(QString::fromLatin1(AppFonts::bold))},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A new folder for each case, so no earlier copy can help a later one.
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("NotoSans-Regular.ttf"));
        writeFile(path, c.found);
        EXPECT_EQ(AppFonts::fileCopy(regular, dir.path()), path);
        EXPECT_EQ(bytesOf(path), embedded);
    }
}

TEST(FontFileCopy, LeavesAMatchingCopyUntouched)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("NotoSans-Regular.ttf"));
    writeFile(path, bytesOf(regular));
    // Sets the file a year back: any rewrite would bring its time to the present and show below.
    const QDateTime long_ago = QDateTime::currentDateTimeUtc().addYears(-1);
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadWrite) && file.setFileTime(long_ago, QFileDevice::FileModificationTime));
    }
    EXPECT_EQ(AppFonts::fileCopy(regular, dir.path()), path);
    // Compared in whole seconds, because file systems differ in how finely they store times.
    EXPECT_EQ(QFileInfo(path).lastModified().toUTC().toSecsSinceEpoch(), long_ago.toSecsSinceEpoch());
}

TEST(FontFileCopy, GivesNothingForAMissingFontOrAFolderThatCannotBeMade)
{
    QTemporaryDir dir;
    EXPECT_TRUE(AppFonts::fileCopy(QStringLiteral(":/fonts/missing.ttf"), dir.path()).isEmpty());
    // A folder cannot be made beneath a plain file, whatever rights the user running the tests
    // has.
    const QString plainFile = dir.filePath(QStringLiteral("a-file"));
    writeFile(plainFile, "not a folder");
    EXPECT_TRUE(AppFonts::fileCopy(regular, plainFile + QStringLiteral("/fonts")).isEmpty());
    EXPECT_EQ(bytesOf(plainFile), "not a folder");
}

// What GTK's dialog meets in the same process: every font the program added
// must be a file that cairo can open.
TEST(AppFontsInstall, HandsFontconfigOnlyRealFiles)
{
    QTemporaryDir dir;
    ASSERT_TRUE(AppFonts::install(dir.path()));
    // The application set holds the fonts this process added, apart from those of the system.
    FcFontSet* added = FcConfigGetFonts(FcConfigGetCurrent(), FcSetApplication);
    ASSERT_NE(added, nullptr);
    QSet<QString> families;
    for (int i = 0; i < added->nfont; ++i) {
        // The string belongs to the pattern and must not be freed.
        FcChar8* file = nullptr;
        ASSERT_EQ(FcPatternGetString(added->fonts[i], FC_FILE, 0, &file), FcResultMatch);
        const QString path = QString::fromUtf8(reinterpret_cast<const char*>(file));
        // Fonts that the same process had added earlier from another folder would fail this too.
        EXPECT_TRUE(QFileInfo(path).isFile() && path.startsWith(dir.path())) << path.toStdString();
        FcChar8* family = nullptr;
        if (FcPatternGetString(added->fonts[i], FC_FAMILY, 0, &family) == FcResultMatch)
            families.insert(QString::fromUtf8(reinterpret_cast<const char*>(family)));
    }
    // Checks that the loop above saw the expected fonts, since it would also pass on an empty set.
    for (const char* family : {"Noto Sans", "Noto Sans Malayalam", "Material Icons"})
        EXPECT_TRUE(families.contains(QString::fromLatin1(family))) << family;
    // Installing also makes Noto Sans the application's default font.
    EXPECT_EQ(QGuiApplication::font().family(), QStringLiteral("Noto Sans"));
}
