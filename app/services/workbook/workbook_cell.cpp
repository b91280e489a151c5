#include "workbook_cell.h"

#include <cmath>
#include <QLocale>

QString WorkbookCell::numberText(double value)
{
    if (std::isfinite(value) && std::floor(value) == value && std::fabs(value) < 1e15)
        return QString::number(qint64(value));
    return QString::number(value, 'g', QLocale::FloatingPointShortest);
}

QString WorkbookCell::toText() const
{
    switch (kind) {
    case Kind::Empty:
        return {};
    case Kind::Text:
    case Kind::Error:
        return text;
    case Kind::Number:
        return numberText(number);
    case Kind::Boolean:
        return number != 0 ? QStringLiteral("TRUE") : QStringLiteral("FALSE");
    case Kind::Date:
        return hasTimeOfDay ? dateTime.toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss"))
                            : dateTime.date().toString(QStringLiteral("yyyy-MM-dd"));
    }
    return {};
}

const WorkbookCell& WorkbookRow::cell(int column) const
{
    static const WorkbookCell empty;
    // Rows written by spreadsheets usually hold every column from A on.
    if (column >= 0 && column < m_cells.size() && m_cells[column].column == column)
        return m_cells[column].cell;
    for (const Entry& e : m_cells) {
        if (e.column == column)
            return e.cell;
        if (e.column > column)
            break;
    }
    return empty;
}

int WorkbookRow::cellCount() const { return m_cells.isEmpty() ? 0 : m_cells.last().column + 1; }

void WorkbookRow::append(int column, WorkbookCell cell)
{
    // A repeated column replaces the earlier cell; out of order ones are put in place.
    auto it = m_cells.end();
    while (it != m_cells.begin() && (it - 1)->column >= column)
        --it;
    if (it != m_cells.end() && it->column == column)
        it->cell = std::move(cell);
    else
        m_cells.insert(it, Entry{column, std::move(cell)});
}
