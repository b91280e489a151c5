/*
 * Holds the reports' shared colours as red, green and blue values; inline makes every source file
 * that includes them use the same objects.
 */
#pragma once

#include <QColor>

// The colours of every report.
namespace report::palette {

inline const QColor teal{0x0F, 0x76, 0x6E};
inline const QColor ink{0x1A, 0x1A, 0x2E};
inline const QColor grey{0x75, 0x75, 0x75};
inline const QColor zebra{0xF5, 0xF5, 0xF5};
inline const QColor white{0xFF, 0xFF, 0xFF};
inline const QColor paleTeal{0xE0, 0xF2, 0xF1};
inline const QColor incomeGreen{0x2E, 0x7D, 0x32};
inline const QColor expenseRed{0xC6, 0x28, 0x28};

} // namespace report::palette
