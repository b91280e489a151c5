#pragma once

#include "pdf/report_file.h"

#include <QCoroTask>
#include <QString>

// A desktop has no share sheet: the PDF is written under its own file name
// into this run's share folder and handed to the system's opener. The folder
// is one per run, reused by every share and removed when the program ends
// (with any left behind by a run that did not end well).
namespace ReportSharing {

// Throws with the reason when the file cannot be written or the opener
// says it failed. An opener still running after a moment has taken the file.
QCoro::Task<> share(ReportFile report);

// The folder shares are written to, made on first use.
QString shareFolder();

// The program that opens a file (xdg-open); tests put a script of their own.
QString opener();
void setOpener(const QString& program);

} // namespace ReportSharing
