/*
 * Looks up a report's texts in the language the report was made for. English returns the source as
 * written and never touches the translation; Malayalam goes through one shared translator, made on
 * first use, whose lookups wait on a mutex.
 */
#include "reports/report_texts.h"

#include <QMutex>
#include <QTranslator>

namespace {

// Loaded once, on whichever thread asks first; a QTranslator is reentrant,
// not thread-safe, so its lookups take turns.
struct MalayalamReports {
    QTranslator translator;
    QMutex lookup;
    bool loaded = false;

    MalayalamReports() { loaded = translator.load(QStringLiteral(":/i18n/reports_ml.qm")); }

    static MalayalamReports& instance()
    {
        static MalayalamReports reports;
        return reports;
    }

    QString translate(const char* source)
    {
        // Set in the constructor and not changed after it, so it is read without the lock.
        if (!loaded)
            return QString::fromUtf8(source);
        QMutexLocker locker(&lookup);
        const QString text = translator.translate("Report", source);
        return text.isEmpty() ? QString::fromUtf8(source) : text;
    }
};

} // namespace

ReportTexts::ReportTexts(ReportLanguage language) : m_language(language) {}

QString ReportTexts::operator()(const char* source) const
{
    if (m_language == ReportLanguage::English)
        return QString::fromUtf8(source);
    return MalayalamReports::instance().translate(source);
}

QString ReportTexts::count(qsizetype n, const char* one, const char* many) const
{
    // Only 1 takes `one`, so 0 prints with `many`: "0 members".
    return (*this)(n == 1 ? one : many).arg(n);
}
