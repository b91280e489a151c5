#pragma once

#include "settings/count_text.h"

#include <QString>

// "{n} {thing}s total" while nothing is searched, "... found" otherwise.
QString searchCountText(qsizetype n, const QString& thing, bool searching);
