#pragma once

#include <memory>
#include <QString>

class QTemporaryDir;
struct BackupTables;

// A finished backup workbook waiting in a private temporary folder until
// the user has chosen where it goes.
class EncodedBackup {
public:
    static EncodedBackup encode(const BackupTables& tables); // throws when the workbook cannot be built

    // Copies share the one file; it is removed with the last copy.

    // Writes the workbook to `path` through a temporary file beside it that
    // is renamed into place, replacing any file there; a failure leaves no
    // file under that name. Throws std::runtime_error with the reason.
    void saveAs(const QString& path) const;
    QString encodedPath() const;

private:
    EncodedBackup();
    std::shared_ptr<QTemporaryDir> m_dir;
};
