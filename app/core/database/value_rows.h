#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QStringView>

class SqliteStatement;

// Rows of statement parameters made ahead of writing them: nulls, whole
// numbers, real numbers and texts, the texts already UTF-8 in one buffer.
// A batch of rows costs a few allocations, not one per value, and binding
// a row converts nothing.
class ValueRows {
public:
    explicit ValueRows(int columns) : m_columns(columns) {}

    qsizetype size() const { return m_values.size() / m_columns; }
    bool isEmpty() const { return m_values.isEmpty(); }

    // A row is made by startRow() and then `columns()` values, column by column.
    void startRow()
    {
        m_rowStart = m_values.size();
        m_textStart = m_text.size();
    }
    void addNull() { m_values.append(Value{}); }
    void addInteger(qint64 value) { m_values.append(Value{Type::Integer, value, 0, 0, 0}); }
    void addReal(double value) { m_values.append(Value{Type::Real, 0, value, 0, 0}); }
    void addText(QStringView text);
    void dropRow(); // the row last started, for a row that is not written

    // Of the row last started.
    bool isNull(int column) const { return current(column).type == Type::Null; }
    bool isText(int column) const { return current(column).type == Type::Text; }
    bool isReal(int column) const { return current(column).type == Type::Real; }
    qint64 integer(int column) const { return current(column).integer; }
    double real(int column) const { return current(column).real; }
    QByteArrayView text(int column) const;
    void setText(int column, QStringView text);
    void copy(int from, int to) { current(to) = current(from); }

    // Of any row made.
    bool isNullAt(qsizetype row, int column) const { return at(row, column).type == Type::Null; }
    QByteArrayView textAt(qsizetype row, int column) const;
    qint64 integerAt(qsizetype row, int column) const { return at(row, column).integer; }
    qsizetype textBytes() const { return m_text.size(); }

    // Binds row `row` to parameters 1 to columns(); the texts stay valid while these rows live.
    void bind(SqliteStatement& statement, qsizetype row) const;

private:
    enum class Type : quint8 { Null, Integer, Real, Text };
    struct Value {
        Type type = Type::Null;
        qint64 integer = 0;
        double real = 0;
        qsizetype begin = 0, length = 0; // of a text, in m_text
    };
    Value encode(QStringView text); // appended to m_text
    const Value& current(int column) const { return m_values[m_rowStart + column]; }
    Value& current(int column) { return m_values[m_rowStart + column]; }
    const Value& at(qsizetype row, int column) const { return m_values[row * m_columns + column]; }

    int m_columns;
    QList<Value> m_values;
    QByteArray m_text;
    qsizetype m_rowStart = 0, m_textStart = 0;
};
