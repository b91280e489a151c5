#include "fonts/app_fonts.h"

#include <QFont>
#include <QFontDatabase>
#include <QGuiApplication>

namespace AppFonts {

namespace {
QString g_iconFamily;
}

bool install()
{
    bool allFound = true;
    QString family;
    for (const char* path : {regular, bold, malayalamRegular, malayalamBold, icons}) {
        const int id = QFontDatabase::addApplicationFont(QString::fromLatin1(path));
        if (id < 0) {
            allFound = false;
            continue;
        }
        const QStringList families = QFontDatabase::applicationFontFamilies(id);
        if (families.isEmpty())
            continue;
        if (path == regular)
            family = families.first();
        if (path == icons)
            g_iconFamily = families.first();
    }
    if (!family.isEmpty()) {
        QFont font(family);
        font.setFamilies({family, QStringLiteral("Noto Sans Malayalam")});
        QGuiApplication::setFont(font);
    }
    return allFound;
}

QString iconFamily() { return g_iconFamily.isEmpty() ? QStringLiteral("Material Icons") : g_iconFamily; }

report::ReportFontFiles reportFonts()
{
    return {QString::fromLatin1(regular),         QString::fromLatin1(bold),
            QString::fromLatin1(malayalamRegular), QString::fromLatin1(malayalamBold),
            QString::fromLatin1(standardRegular),  QString::fromLatin1(standardBold)};
}

void loadReportFonts() { report::loadFonts(reportFonts()); }

} // namespace AppFonts
