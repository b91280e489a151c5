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
bool install();

QString iconFamily(); // "Material Icons" once installed

// The report fonts as embedded: Noto Sans (+ Malayalam), Liberation Sans as
// the standard font.
report::ReportFontFiles reportFonts();

// Hands the embedded report fonts to the PDF engine.
void loadReportFonts();

} // namespace AppFonts
