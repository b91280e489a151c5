#include "xlsx/excel_date.h"

#include <cmath>

namespace ExcelDate {

std::optional<QDateTime> fromSerial(double serial, bool system1904)
{
    if (!std::isfinite(serial) || serial < 0 || serial >= 2958466) // beyond 31 December 9999
        return std::nullopt;
    qint64 days = qint64(std::floor(serial));
    qint64 ms = qint64(std::llround((serial - double(days)) * 86400000.0));
    if (ms >= 86400000) {
        ++days;
        ms -= 86400000;
    }
    QDate date;
    if (system1904)
        date = QDate(1904, 1, 1).addDays(days);
    else if (days == 60)
        date = QDate(1900, 2, 28);
    else
        date = QDate(1899, 12, days < 60 ? 31 : 30).addDays(days);
    // UTC: a wall-clock value without zone, so no daylight-saving gap can move it.
    return QDateTime(date, QTime::fromMSecsSinceStartOfDay(int(ms)), Qt::UTC);
}

} // namespace ExcelDate
