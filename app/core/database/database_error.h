#pragma once

#include <QString>
#include <stdexcept>

// Every failure of the data store travels as this exception. It carries
// SQLite's extended result code (0 when the failure is our own check).
class DatabaseError : public std::runtime_error {
public:
    explicit DatabaseError(const QString& message, int sqliteCode = 0)
        : std::runtime_error(message.toStdString()), m_code(sqliteCode) {}

    int sqliteCode() const { return m_code; }
    QString message() const { return QString::fromStdString(what()); }

private:
    int m_code;
};
