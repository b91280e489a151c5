/*
 * Turns cell values into text and keeps a row's cells findable by column. append() takes cells in
 * whatever order they come and notes when columns do not ascend; finish() then sorts them and
 * drops repeats. cell() and cellCount() count on ascending columns, so finish() has to run before
 * them.
 */
#include "xlsx/workbook_cell.h"

#include <cmath>
#include <QLocale>
#include <algorithm>

QString WorkbookCell::numberText(double value)
{
    // Below 1e15 a double holds whole numbers exactly and the cast fits qint64: 1234.0 gives
    // "1234", while 0.5 goes on to the shortest form.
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
    // With cells in A, C and D, column 2 misses the guess, as position 2 holds column 3; the scan
    // then finds it at position 1.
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
    // A repeated column counts as disorder too, or finish() would return early and keep both
    // cells.
    if (!m_cells.isEmpty() && m_cells.last().column >= column)
        m_unordered = true;
    m_textLength += cell.text.size();
    m_cells.append(Entry{column, std::move(cell)});
}

void WorkbookRow::finish()
{
    if (!m_unordered)
        return;
    // Out of order columns are put in place; of a repeated column the last cell wins.
    std::stable_sort(m_cells.begin(), m_cells.end(), [](const Entry& a, const Entry& b) { return a.column < b.column; });
    // Columns 2, 0, 2 are sorted to 0, 2, 2 by now and shrink to two cells.
    qsizetype kept = 0;
    for (qsizetype i = 0; i < m_cells.size(); ++i) {
        if (kept > 0 && m_cells[kept - 1].column == m_cells[i].column)
            m_cells[kept - 1] = std::move(m_cells[i]);
        else
            m_cells[kept++] = std::move(m_cells[i]);
    }
    m_cells.resize(kept);
    m_unordered = false;
    m_textLength = 0;
    for (const Entry& e : m_cells)
        m_textLength += e.cell.text.size();
}
