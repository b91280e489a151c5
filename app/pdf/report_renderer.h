#pragma once

#include "pdf/report_document.h"

#include <QByteArray>
#include <QString>

class QIODevice;

namespace report {

// Lays a ReportDocument out on A4 pages and writes the PDF to `out` while the
// body is produced: each page is finished and written before the next one
// starts, so memory does not grow with the page count. Pages break between
// blocks only; the header is built and drawn again on every page. Throws
// ReportLayoutError for a block (or header) taller than a page, and
// std::runtime_error when the output cannot be written. Pages are written by PdfCanvas.
// Runs on any one thread (reports render on a thread of Qt's pool, not on the database worker);
// the body is produced and laid out on threads of its own meanwhile (LayoutPipeline).
class ReportRenderer {
public:
    static void render(const ReportDocument& doc, QIODevice& out, const QString& title = {});
    static QByteArray renderToBytes(const ReportDocument& doc, const QString& title = {});
};

} // namespace report
