/*
 * Builds the backup workbook in a temporary folder first and copies it to the chosen place later.
 * encode() does the database work; saveAs() needs only the finished file and can be called again
 * for another path.
 */
#include "backup/encoded_backup.h"

#include "backup/backup_workbook_writer.h"
#include "backup/write_failure.h"

#include <cerrno>
#include <QCoreApplication>
#include <QFile>
#include <QSaveFile>
#include <QTemporaryDir>
#include <stdexcept>

EncodedBackup::EncodedBackup() : m_dir(std::make_shared<QTemporaryDir>()) {}

QString EncodedBackup::encodedPath() const { return m_dir->filePath(QStringLiteral("backup.xlsx")); }

EncodedBackup EncodedBackup::encode(AppDatabase& db)
{
    EncodedBackup backup;
    if (!backup.m_dir->isValid())
        throw std::runtime_error(
            QCoreApplication::translate("EncodedBackup", "No temporary folder is available for building the workbook.")
                .toStdString());
    BackupWorkbookWriter::write(db, backup.encodedPath());
    return backup;
}

void EncodedBackup::saveAs(const QString& path) const
{
    const auto failed = [&path](int errorNumber, const QString& why) {
        return std::runtime_error(WriteFailure::message(path, WriteFailure::reason(errorNumber, path, why)).toStdString());
    };
    QFile source(encodedPath());
    if (!source.open(QIODevice::ReadOnly))
        throw std::runtime_error(WriteFailure::message(path, source.errorString()).toStdString());
    QSaveFile target(path);
    target.setDirectWriteFallback(false); // always a temporary file beside the target, then a rename
    // Successful calls do not clear errno, so it is reset before each step to keep an older error
    // from being given as the reason.
    errno = 0;
    if (!target.open(QIODevice::WriteOnly))
        throw failed(errno, target.errorString());
    QByteArray chunk;
    // An empty chunk means either the end of the file or a read error; the check after the loop
    // tells them apart.
    while (!(chunk = source.read(1 << 20)).isEmpty()) {
        errno = 0;
        if (target.write(chunk) != chunk.size()) {
            // Both are saved first because cancelling may overwrite them.
            const int writeErrno = errno;
            const QString why = target.errorString();
            target.cancelWriting();
            throw failed(writeErrno, why);
        }
    }
    if (source.error() != QFile::NoError) {
        target.cancelWriting();
        throw std::runtime_error(WriteFailure::message(path, source.errorString()).toStdString());
    }
    errno = 0;
    // Until this succeeds, a file already at `path` is untouched.
    if (!target.commit())
        throw failed(errno, target.errorString());
}
