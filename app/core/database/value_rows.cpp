/*
 * Stores rows as one flat list of values beside a shared UTF-8 buffer. A text value keeps an
 * offset and a length rather than a pointer, so the buffer can grow and move without breaking
 * earlier rows.
 */
#include "database/value_rows.h"

#include "database/sqlite_connection.h"

ValueRows::Value ValueRows::encode(QStringView text)
{
    const qsizetype begin = m_text.size();
    // Most texts are ASCII: copied as they are, without a converted copy of each.
    bool ascii = true;
    for (QChar c : text)
        ascii = ascii && c.unicode() < 0x80;
    if (ascii) {
        m_text.resize(begin + text.size());
        char* out = m_text.data() + begin;
        for (QChar c : text)
            *out++ = char(c.unicode());
    } else {
        m_text += text.toUtf8();
    }
    return Value{Type::Text, 0, 0, begin, m_text.size() - begin};
}

void ValueRows::addText(QStringView text) { m_values.append(encode(text)); }

// The new bytes go to the end of the buffer; the old ones stay there unused and still count in
// textBytes().
void ValueRows::setText(int column, QStringView text) { current(column) = encode(text); }

// Cuts back to the marks set by startRow(), which also removes bytes left behind by setText().
void ValueRows::dropRow()
{
    m_values.resize(m_rowStart);
    m_text.truncate(m_textStart);
}

QByteArrayView ValueRows::text(int column) const
{
    const Value& v = current(column);
    return QByteArrayView(m_text).sliced(v.begin, v.length);
}

QByteArrayView ValueRows::textAt(qsizetype row, int column) const
{
    const Value& v = at(row, column);
    return v.type == Type::Text ? QByteArrayView(m_text).sliced(v.begin, v.length) : QByteArrayView();
}

void ValueRows::bind(SqliteStatement& statement, qsizetype row) const
{
    for (int c = 0; c < m_columns; ++c) {
        const Value& v = m_values[row * m_columns + c];
        switch (v.type) {
        case Type::Null:
            statement.bindNull(c + 1);
            break;
        case Type::Integer:
            statement.bindInteger(c + 1, v.integer);
            break;
        case Type::Real:
            statement.bindReal(c + 1, v.real);
            break;
        case Type::Text:
            // bindText() keeps a pointer into m_text, so add no text until the statement is reset.
            statement.bindText(c + 1, QByteArrayView(m_text).sliced(v.begin, v.length));
            break;
        }
    }
}
