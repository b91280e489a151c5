#pragma once

#include <optional>
#include <QString>

// Reads an amount as people type it here: "1500", "1,500.50", "12,34,567"
// (Indian grouping) or "1,234,567" (international), with a leading minus
// and a leading currency symbol (`currencySymbol`, or ₹ $ € £ Rs) and blanks
// around them. Anything else ("12a", "1,50,0", "1e5") gives nothing.
std::optional<double> parseAmount(const QString& text, const QString& currencySymbol = {});
