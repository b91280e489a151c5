#pragma once

#include <QString>

// The language a report is printed in. The command line prints English only.
enum class ReportLanguage { English, Malayalam };

// The words a report prints (titles, column labels, totals), in the report's
// own language. Reports are made on the database worker and rendered on other
// threads, in a language of their own that need not be the interface's, so
// they never use the application's installed translator: a report's texts are
// looked up in the reports' own translation, asked directly.
//
// A text is marked where it is written, so that lupdate finds it:
//   t(QT_TRANSLATE_NOOP("Report", "Account Head"))
// Amounts, dates, names from the books and the amount in words are not
// translated. English prints every text exactly as written.
class ReportTexts {
public:
    explicit ReportTexts(ReportLanguage language = ReportLanguage::English);

    ReportLanguage language() const { return m_language; }
    // `source` in the report's language; itself when it has no translation. Any thread.
    QString operator()(const char* source) const;
    // A count with its noun, `one` or `many` with "%1" for `n`: "1 member", "57 members".
    QString count(qsizetype n, const char* one, const char* many) const;

private:
    ReportLanguage m_language;
};
