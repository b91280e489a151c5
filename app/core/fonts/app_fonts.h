#pragma once

#include "pdf/report_fonts.h"

#include <QString>

// The embedded fonts: Noto Sans (+ Malayalam), Liberation Sans (the reports'
// standard font, metric-compatible with Helvetica) and the Material icons.
namespace AppFonts {

inline constexpr const char* regular = ":/fonts/NotoSans-Regular.ttf";
inline constexpr const char* bold = ":/fonts/NotoSans-Bold.ttf";
inline constexpr const char* malayalamRegular = ":/fonts/NotoSansMalayalam-Regular.ttf";
inline constexpr const char* malayalamBold = ":/fonts/NotoSansMalayalam-Bold.ttf";
inline constexpr const char* standardRegular = ":/fonts/LiberationSans-Regular.ttf";
inline constexpr const char* standardBold = ":/fonts/LiberationSans-Bold.ttf";
inline constexpr const char* icons = ":/fonts/MaterialIcons-Regular.ttf";

// Adds the fonts to the application and makes Noto Sans (with Malayalam as
// fallback) the application font. Returns false when a font is missing.
// The fonts are added from copies in cacheFolder (by default the user's cache
// folder), see fileCopy().
bool install();
bool install(const QString& cacheFolder);

// A file in folder holding the bytes of the embedded font at resource, written
// (whole, under a temporary name) only when missing or different; empty when
// the resource cannot be read or the file cannot be written.
// Fontconfig shares the fonts Qt adds with every toolkit in the process, and
// cairo, which draws GTK's file dialog, opens only real files, not ":/" paths.
QString fileCopy(const QString& resource, const QString& folder);

QString iconFamily(); // "Material Icons" once installed

// The report fonts as embedded: Noto Sans (+ Malayalam), Liberation Sans as
// the standard font.
report::ReportFontFiles reportFonts();

// Hands the embedded report fonts to the PDF engine.
void loadReportFonts();

} // namespace AppFonts
