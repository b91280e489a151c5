#pragma once

#include <QString>

// Count lines under the lists: "1 head", "12 heads".
QString countText(qsizetype n, const QString& thing);

// "{n} {thing}s total" while nothing is searched, "... found" otherwise.
QString searchCountText(qsizetype n, const QString& thing, bool searching);
