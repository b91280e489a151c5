#pragma once

#include <optional>
#include <QString>
#include <QVariant>

// One slot of an insert/update record: absent, or present with a value.
// For a nullable column T is std::optional<X>, so a present slot may hold null.
template <typename T>
struct ColumnValue {
    bool present = false;
    T value{};

    ColumnValue() = default;
    ColumnValue(T v) : present(true), value(std::move(v)) {} // NOLINT: implicit on purpose

    static ColumnValue absent() { return {}; }
    bool operator==(const ColumnValue&) const = default;
};

namespace sqlvalue {

inline QVariant toVariant(const QString& v) { return v; }
inline QVariant toVariant(qint64 v) { return QVariant::fromValue<qint64>(v); }
inline QVariant toVariant(double v) { return v; }
template <typename X>
QVariant toVariant(const std::optional<X>& v) { return v ? toVariant(*v) : QVariant(); }

template <typename T> constexpr bool isNullable = false;
template <typename X> constexpr bool isNullable<std::optional<X>> = true;

} // namespace sqlvalue
