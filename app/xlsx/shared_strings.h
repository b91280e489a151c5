#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

// The shared strings of a workbook in one UTF-8 buffer with an offset per
// string: a part of millions of tiny strings costs 8 bytes for each, not a
// string object.
class SharedStrings {
public:
    void append(const QString& text) { appendUtf8(text.toUtf8()); }
    void appendUtf8(QByteArrayView text)
    {
        m_text += text;
        m_ends.append(m_text.size());
    }
    qsizetype size() const { return m_ends.size(); }
    qsizetype bytes() const { return m_text.size(); }
    void reserve(qsizetype bytes) { m_text.reserve(bytes); }
    QString at(qsizetype i) const
    {
        const qsizetype begin = i == 0 ? 0 : m_ends[i - 1];
        return QString::fromUtf8(QByteArrayView(m_text).sliced(begin, m_ends[i] - begin));
    }

private:
    QByteArray m_text;
    QList<qsizetype> m_ends;
};
