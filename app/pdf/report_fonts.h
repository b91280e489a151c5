#pragma once

#include "pdf/report_document.h"

#include <QFont>
#include <QStringList>

// The report fonts: two process-wide slots (regular, bold) that loadFonts
// fills from the font files the program hands in, and the standard font the
// renderer uses for FontFace::Standard and whenever a font file is missing.
namespace report {

// The font files of a report, handed in by the program (the engine embeds
// whatever it is given).
struct ReportFontFiles {
    QString regular;
    QString bold;
    QString malayalamRegular;     // Malayalam runs are shaped with it
    QString malayalamBold;
    QString standardRegular;      // metric-compatible with Helvetica
    QString standardBold;
};

struct ReportFontSet {
    QFont regular;
    QFont bold;
    QFont standard;
    QFont standardBold;
    QString malayalamFamily;      // Malayalam runs are shaped with it; empty when missing
    bool embedded = false;        // false: the slots hold the standard font

    QFont font(const TextStyle& style) const;
};

// Fills the regular slot with `files.regular`, then the bold slot with
// `files.bold`. Never fails: a missing file leaves the standard font in its
// slot (and a missing standard font, the system's Helvetica).
void loadFonts(const ReportFontFiles& files);

// A copy of the slots, safe to use on any thread.
ReportFontSet currentFonts();

// A text style in that colour and size, bold slot when `bold`.
TextStyle pdfStyle(const QColor& color, qreal size, bool bold = false);

} // namespace report
