#include "report_fonts.h"

#include "app_fonts.h"

#include <QFontDatabase>
#include <QHash>
#include <QMutex>

namespace report {

namespace {

QMutex g_mutex;
ReportFontSet g_fonts;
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
    families.insert(path, family);
    return family;
}

// The standard font is the embedded Liberation Sans, drawn with Helvetica's
// metrics: whatever the system calls Helvetica may lack TrueType outlines.
QFont standardFont(bool bold)
{
    QString family = registeredFamily(QString::fromLatin1(bold ? AppFonts::standardBold : AppFonts::standardRegular));
    QFont f(family.isEmpty() ? QStringLiteral("Helvetica") : family);
    f.setStyleHint(QFont::SansSerif);
    f.setBold(bold);
    return f;
}

QFont slotFont(const QString& path, bool bold)
{
    const QString family = registeredFamily(path);
    if (family.isEmpty())
        return standardFont(bold);
    QFont f(family);
    f.setBold(bold);
    return f;
}

QString malayalamFamily()
{
    registeredFamily(QString::fromLatin1(AppFonts::malayalamBold));
    return registeredFamily(QString::fromLatin1(AppFonts::malayalamRegular));
}

} // namespace

QFont ReportFontSet::font(const TextStyle& style) const
{
    if (style.face == FontFace::Standard)
        return style.bold ? standardBold : standard;
    return style.bold ? bold : regular;
}

void loadFontsFrom(const QString& regularPath, const QString& boldPath)
{
    QMutexLocker lock(&g_mutex);
    ReportFontSet set;
    set.regular = slotFont(regularPath, false);
    set.bold = slotFont(boldPath, true);
    set.standard = standardFont(false);
    set.standardBold = standardFont(true);
    set.embedded = !registeredFamily(regularPath).isEmpty() && !registeredFamily(boldPath).isEmpty();
    set.malayalamFamily = malayalamFamily();
    g_fonts = set;
    g_loaded = true;
}

QCoro::Task<> loadFonts()
{
    loadFontsFrom(QString::fromLatin1(AppFonts::regular), QString::fromLatin1(AppFonts::bold));
    co_return;
}

ReportFontSet currentFonts()
{
    QMutexLocker lock(&g_mutex);
    if (g_loaded)
        return g_fonts;
    // Not loaded yet: the standard font everywhere, so a report still comes out.
    ReportFontSet set;
    set.regular = set.standard = standardFont(false);
    set.bold = set.standardBold = standardFont(true);
    set.malayalamFamily = malayalamFamily();
    return set;
}

TextStyle pdfStyle(const QColor& color, qreal size, bool bold) { return TextStyle{color, size, bold, FontFace::Report}; }

} // namespace report
