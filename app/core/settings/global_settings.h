#pragma once

#include <optional>
#include <QDateTime>
#include <QString>

class Clock;

// The organisation's settings with the formatting every screen and report uses.
struct GlobalSettings {
    QString orgName = QStringLiteral("My Organization");
    QString dateFormat = QStringLiteral("dd/MM/yyyy");
    QString currencySymbol = QStringLiteral("₹");
    QString thousandsSep = QStringLiteral("indian");
    QDateTime periodStart; // 00:00 of the first day
    QDateTime periodEnd;   // 00:00 of the last day
    // Printed on receipts and giving statements; the address and registration lines may stay empty.
    QString orgAddress;
    QString orgRegistration;
    QString signatureLabel = QStringLiteral("Treasurer");
    QString thankYouLine = QStringLiteral("Thank you for your generous support.");

    // 1 April of the financial year that holds `today` to 31 March after it.
    static GlobalSettings defaultSettings(QDate today);
    static GlobalSettings defaultSettings(const Clock& clock);

    GlobalSettings copyWith(std::optional<QString> orgName = {}, std::optional<QString> dateFormat = {},
                            std::optional<QString> currencySymbol = {}, std::optional<QString> thousandsSep = {},
                            std::optional<QDateTime> periodStart = {}, std::optional<QDateTime> periodEnd = {}) const;

    QString formatDate(const QString& text) const;          // a stored "yyyy-MM-dd" (or ISO date-time)
    QString formatDateTime(const QDateTime& dateTime) const;
    QString formatMonth(QDate month) const;                 // the date pattern without its day: 04/2026, Apr-2026
    QString formatAmount(double number) const;              // 12,34,567.50 or 1,234,567.50
    QString formatCurrency(double number) const;            // ₹12,34,567.50, -$50.00
    bool isWithinPeriod(const QString& text) const;         // both ends inclusive; unparsable counts as within

    // The period's ends as stored dates, for text comparison with transaction_date.
    QString periodStartText() const { return periodStart.date().toString(Qt::ISODate); }
    QString periodEndText() const { return periodEnd.date().toString(Qt::ISODate); }

    bool operator==(const GlobalSettings&) const = default;
};

// Parses a date, with or without time, in ISO 8601; local time, midnight when no time is given.
QDateTime parseIsoDateTime(const QString& text);

// The stored form of a period end: 2025-04-01T00:00:00.000.
QString toStoredDateTime(const QDateTime& dateTime);
