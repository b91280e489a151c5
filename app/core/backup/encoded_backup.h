#pragma once

#include <memory>
#include <QString>

class AppDatabase;
class QTemporaryDir;

// A finished backup workbook waiting in a private temporary folder until
// the user has chosen where it goes.
class EncodedBackup {
public:
    // Writes the books as they are now; throws when the workbook cannot be built.
    static EncodedBackup encode(AppDatabase& db);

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
