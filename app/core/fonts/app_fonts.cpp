/*
 * Registers the program's fonts with Qt, preferably from copies on disk, and makes the regular one
 * the default. install() needs a QGuiApplication and should run before iconFamily() is asked,
 * which until then gives a fixed name. Reports get the resource paths instead of the copies.
 */
#include "fonts/app_fonts.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFont>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QSaveFile>
#include <QStandardPaths>

namespace AppFonts {

namespace {
QString g_iconFamily;

// Comparing sizes first avoids reading a file that can't match; a missing file fails at open().
bool holds(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.size() == bytes.size() && file.open(QIODevice::ReadOnly) && file.readAll() == bytes;
}
} // namespace

// Returns the path of the copy, or an empty string on failure. A copy with the same bytes is left
// alone, so usually nothing is written.
QString fileCopy(const QString& resource, const QString& folder)
{
    QFile source(resource);
    if (!source.open(QIODevice::ReadOnly))
        return {};
    const QByteArray bytes = source.readAll();
    const QString path = QDir(folder).filePath(QFileInfo(resource).fileName());
    if (holds(path, bytes))
        return path;
    if (!QDir().mkpath(folder))
        return {};
    // QSaveFile replaces the target only at commit(), so a failed write leaves an earlier copy
    // whole.
    QSaveFile copy(path);
    if (!copy.open(QIODevice::WriteOnly) || copy.write(bytes) != bytes.size() || !copy.commit())
        return {};
    return path;
}

bool install()
{
    return install(QStandardPaths::writableLocation(QStandardPaths::CacheLocation) + QStringLiteral("/fonts"));
}

bool install(const QString& cacheFolder)
{
    // A missing or unloadable font makes the result false; a failed copy only leads to the
    // warning.
    bool allFound = true;
    bool allCopied = true;
    QString family;
    for (const char* path : {regular, bold, malayalamRegular, malayalamBold, icons}) {
        const QString resource = QString::fromLatin1(path);
        if (!QFile::exists(resource)) {
            allFound = false;
            continue;
        }
        QString file = fileCopy(resource, cacheFolder);
        if (file.isEmpty()) {
            allCopied = false;
            file = resource; // the program still draws with it; only other toolkits may not
        }
        const int id = QFontDatabase::addApplicationFont(file);
        if (id < 0) {
            allFound = false;
            continue;
        }
        const QStringList families = QFontDatabase::applicationFontFamilies(id);
        if (families.isEmpty())
            continue;
        // This compares pointers, not text, and works because the loop runs over the same
        // constants.
        if (path == regular)
            family = families.first();
        if (path == icons)
            g_iconFamily = families.first();
    }
    if (!family.isEmpty()) {
        QFont font(family);
        // The second family supplies the characters the first one lacks.
        font.setFamilies({family, QStringLiteral("Noto Sans Malayalam")});
        QGuiApplication::setFont(font);
    }
    if (!allCopied)
        qWarning("The fonts could not be copied into %s; file dialogs of other toolkits may show no text.",
                 qPrintable(QDir::toNativeSeparators(cacheFolder)));
    return allFound;
}

QString iconFamily() { return g_iconFamily.isEmpty() ? QStringLiteral("Material Icons") : g_iconFamily; }

// The two standard fonts are for reports only; install() doesn't register them.
report::ReportFontFiles reportFonts()
{
    return {QString::fromLatin1(regular),         QString::fromLatin1(bold),
            QString::fromLatin1(malayalamRegular), QString::fromLatin1(malayalamBold),
            QString::fromLatin1(standardRegular),  QString::fromLatin1(standardBold)};
}

void loadReportFonts() { report::loadFonts(reportFonts()); }

} // namespace AppFonts
