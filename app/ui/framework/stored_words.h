#pragma once

#include <QString>

// Words the books store in English, as the interface shows them: an account
// head's category ("Income", "Expense"), type ("General", "Personal") and
// nature ("Opening balance"). Anything else is shown as stored.
QString categoryText(const QString& storedCategory);
QString headTypeText(const QString& storedType);
QString natureText(const QString& storedNature);
