#pragma once

#include <optional>
#include <QByteArray>
#include <QList>
#include <QString>

// libxlsxwriter writes a number with 16 significant digits, which cannot
// carry every double: 0.1 + 0.2 would come back as 0.3. The few cells that
// need more are noted while the sheets are written, and the finished
// workbook is written again with their shortest exact text.
class ExactNumbers {
public:
    // The shortest text that reads back as `value`, when 16 digits do not; nothing otherwise.
    static std::optional<QByteArray> textNeeded(double value);

    // `sheet` counts from 0 in the order the sheets were added; `cell` is its reference, "C5".
    void note(int sheet, QByteArray cell, QByteArray text) { m_cells.append({sheet, std::move(cell), std::move(text)}); }
    bool isEmpty() const { return m_cells.isEmpty(); }

    // Rewrites the workbook at `path` (as libxlsxwriter wrote it) with the
    // noted cells' exact texts; the other entries are copied as they are
    // packed. Throws std::runtime_error; the file is then unchanged.
    void apply(const QString& path) const;

private:
    struct Cell {
        int sheet;
        QByteArray reference, text;
    };
    QList<Cell> m_cells; // in the order written: by sheet, row and column
};
