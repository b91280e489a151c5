#pragma once

#include <QDateTime>
#include <QList>
#include <QString>

// One cell as a spreadsheet stores it. Numbers are doubles (a whole-number
// cell is a number without fraction); a date is a number whose style has a
// date format.
struct WorkbookCell {
    enum class Kind { Empty, Text, Number, Boolean, Error, Date };

    Kind kind = Kind::Empty;
    QString text;        // Text and Error
    double number = 0;   // Number, Boolean (0 or 1), Date (the serial number)
    QDateTime dateTime;  // Date, as a local date-time without zone conversion
    bool hasTimeOfDay = false; // Date: the format shows hours, minutes or seconds

    bool isEmpty() const { return kind == Kind::Empty || (kind == Kind::Text && text.isEmpty()); }
    bool isNumber() const { return kind == Kind::Number; }

    // The value's text form: text as stored, whole numbers as digits, other
    // numbers as their shortest decimal text, TRUE/FALSE, dates as yyyy-MM-dd
    // (yyyy-MM-ddTHH:mm:ss when the format has a time of day).
    QString toText() const;

    static QString numberText(double value);
};

// The cells of one row, by column (0 = A). Cells that the file leaves out
// are empty.
class WorkbookRow {
public:
    int index = 0; // 0 for spreadsheet row 1

    const WorkbookCell& cell(int column) const;
    int cellCount() const; // one past the last column that holds a cell element
    bool hasCells() const { return !m_cells.isEmpty(); }
    qsizetype textLength() const { return m_textLength; } // the characters of all its texts, for bounding memory

    void clear()
    {
        m_cells.clear();
        m_unordered = false;
        m_textLength = 0;
    }
    void append(int column, WorkbookCell cell); // any order; finish() puts the cells in place
    void finish();

private:
    struct Entry {
        int column;
        WorkbookCell cell;
    };
    QList<Entry> m_cells; // in column order after finish()
    bool m_unordered = false;
    qsizetype m_textLength = 0;
};
