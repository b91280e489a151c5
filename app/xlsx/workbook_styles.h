#pragma once

#include <QList>
#include <QString>

class ZipArchive;

// What the reader needs from styles.xml: which cell styles show numbers as
// dates, and whether with a time of day.
class WorkbookStyles {
public:
    enum class DateKind : quint8 { None, Date, DateTime };

    static WorkbookStyles read(ZipArchive& zip, const QString& entry); // empty styles when entry is empty
    DateKind dateKind(int styleIndex) const
    {
        return styleIndex >= 0 && styleIndex < m_kinds.size() ? m_kinds[styleIndex] : DateKind::None;
    }

    static DateKind builtInFormatKind(int numFmtId);
    static DateKind formatCodeKind(const QString& formatCode);

private:
    QList<DateKind> m_kinds; // by cellXfs index
};
