#pragma once

#include <memory>
#include <QByteArray>
#include <QString>

// A finished report: the PDF in a temporary file (removed when the last copy
// goes) and its base name, the file name without ".pdf". Reports are written
// to a file rather than held as bytes, so a report of thousands of pages
// costs no memory.
class ReportFile {
public:
    // A new empty temporary file for a report named `baseName`.
    static ReportFile create(const QString& baseName);

    QString baseName() const { return m_baseName; }
    QString fileName() const { return m_baseName + QStringLiteral(".pdf"); }
    QString path() const;
    QByteArray bytes() const; // throws when the file cannot be read

    // Writes the PDF to `target` through a temporary file renamed into place,
    // so an existing file is replaced whole or not at all. Throws with the reason.
    void saveTo(const QString& target) const;

private:
    struct Owner;
    std::shared_ptr<Owner> m_file;
    QString m_baseName;
};
