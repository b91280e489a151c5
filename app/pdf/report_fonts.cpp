/*
 * Registers the report's font files with Qt and keeps the resulting set for the whole process.
 * loadFonts builds a complete set and stores it under a mutex; currentFonts hands out copies under
 * the same mutex, so choosing a font from a copy needs no lock. A file that yields no family falls
 * back to the standard font, and that in turn to Helvetica.
 */
#include "pdf/report_fonts.h"

#include <QFontDatabase>
#include <QHash>
#include <QMutex>

namespace report {

namespace {

// Guards the globals below and also the family cache in registeredFamily, which has no lock of its
// own: call the helpers here only while holding it.
QMutex g_mutex;
ReportFontSet g_fonts;
ReportFontFiles g_files;
bool g_loaded = false;

// The family of a font file, registered once per path; empty when the file is missing.
QString registeredFamily(const QString& path)
{
    static QHash<QString, QString> families;
    if (auto it = families.constFind(path); it != families.constEnd())
        return *it;
    const int id = QFontDatabase::addApplicationFont(path);
    const QStringList names = id < 0 ? QStringList() : QFontDatabase::applicationFontFamilies(id);
    const QString family = names.isEmpty() ? QString() : names.first();
    // Failures are cached as well: a path that gave no family once stays empty for the rest of the
    // process, even if the file appears later.
    families.insert(path, family);
    return family;
}

// The standard font is the embedded Liberation Sans, drawn with Helvetica's
// metrics: whatever the system calls Helvetica may lack TrueType outlines.
QFont standardFont(const ReportFontFiles& files, bool bold)
{
    const QString path = bold ? files.standardBold : files.standardRegular;
    QString family = path.isEmpty() ? QString() : registeredFamily(path);
    QFont f(family.isEmpty() ? QStringLiteral("Helvetica") : family);
    f.setStyleHint(QFont::SansSerif);
    f.setBold(bold);
    return f;
}

// Falls back to the standard font of the same weight, so a missing bold file still leaves a bold
// slot.
QFont slotFont(const ReportFontFiles& files, const QString& path, bool bold)
{
    const QString family = registeredFamily(path);
    if (family.isEmpty())
        return standardFont(files, bold);
    QFont f(family);
    f.setBold(bold);
    return f;
}

QString malayalamFamily(const ReportFontFiles& files)
{
    if (files.malayalamRegular.isEmpty())
        return {};
    // Registered only to make the bold face available to Qt; the family name returned is the
    // regular file's.
    if (!files.malayalamBold.isEmpty())
        registeredFamily(files.malayalamBold);
    return registeredFamily(files.malayalamRegular);
}

} // namespace

QFont ReportFontSet::font(const TextStyle& style) const
{
    if (style.face == FontFace::Standard)
        return style.bold ? standardBold : standard;
    return style.bold ? bold : regular;
}

void loadFonts(const ReportFontFiles& files)
{
    QMutexLocker lock(&g_mutex);
    ReportFontSet set;
    set.regular = slotFont(files, files.regular, false);
    set.bold = slotFont(files, files.bold, true);
    set.standard = standardFont(files, false);
    set.standardBold = standardFont(files, true);
    // Needs both slots from their own files; one missing file makes it false. These calls hit the
    // cache, so nothing is registered twice.
    set.embedded = !registeredFamily(files.regular).isEmpty() && !registeredFamily(files.bold).isEmpty();
    set.malayalamFamily = malayalamFamily(files);
    // Replaced only once the set is complete; copies handed out earlier keep their old fonts.
    g_fonts = set;
    g_files = files;
    g_loaded = true;
}

ReportFontSet currentFonts()
{
    QMutexLocker lock(&g_mutex);
    if (g_loaded)
        return g_fonts;
    // Not loaded yet: the standard font everywhere, so a report still comes out.
    ReportFontSet set;
    // This set isn't stored, so a later loadFonts takes effect at the next call, and `embedded`
    // keeps its default of false.
    set.regular = set.standard = standardFont(g_files, false);
    set.bold = set.standardBold = standardFont(g_files, true);
    set.malayalamFamily = malayalamFamily(g_files);
    return set;
}

TextStyle pdfStyle(const QColor& color, qreal size, bool bold) { return TextStyle{color, size, bold, FontFace::Report}; }

} // namespace report
