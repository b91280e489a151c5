#pragma once

#include "report_document.h"

#include <QCoroTask>
#include <QFont>
#include <QStringList>

// The report fonts: two process-wide slots (regular, bold) that loadFonts
// fills with the embedded Noto Sans, and the standard font (the embedded
// Liberation Sans) the renderer uses for FontFace::Standard and whenever a
// font resource is missing.
namespace report {

struct ReportFontSet {
    QFont regular;
    QFont bold;
    QFont standard;
    QFont standardBold;
    QString malayalamFamily;      // Malayalam runs are shaped with it; empty when missing
    bool embedded = false;        // false: the slots hold the standard font

    QFont font(const TextStyle& style) const;
};

// Fills the regular slot with "NotoSans-Regular", then the bold slot with
// "NotoSans-Bold". Never fails: a missing resource leaves the standard font in its slot.
QCoro::Task<> loadFonts();
void loadFontsFrom(const QString& regularPath, const QString& boldPath);

// A copy of the slots, safe to use on any thread.
ReportFontSet currentFonts();

// A text style in that colour and size, bold slot when `bold`.
TextStyle pdfStyle(const QColor& color, qreal size, bool bold = false);

} // namespace report
