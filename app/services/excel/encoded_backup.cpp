#include "encoded_backup.h"

#include "backup_workbook_writer.h"

#include <QFile>
#include <QSaveFile>
#include <QTemporaryDir>
#include <stdexcept>

EncodedBackup::EncodedBackup() : m_dir(std::make_shared<QTemporaryDir>()) {}

QString EncodedBackup::encodedPath() const { return m_dir->filePath(QStringLiteral("backup.xlsx")); }

EncodedBackup EncodedBackup::encode(const BackupTables& tables)
{
    EncodedBackup backup;
    if (!backup.m_dir->isValid())
        throw std::runtime_error("No temporary folder is available for building the workbook.");
    BackupWorkbookWriter::write(tables, backup.encodedPath());
    return backup;
}

void EncodedBackup::saveAs(const QString& path) const
{
    const auto failed = [&path](const QString& why) {
        return std::runtime_error(QStringLiteral("Could not write \"%1\": %2").arg(path, why).toStdString());
    };
    QFile source(encodedPath());
    if (!source.open(QIODevice::ReadOnly))
        throw failed(source.errorString());
    QSaveFile target(path);
    target.setDirectWriteFallback(false); // always a temporary file beside the target, then a rename
    if (!target.open(QIODevice::WriteOnly))
        throw failed(target.errorString());
    QByteArray chunk;
    while (!(chunk = source.read(1 << 20)).isEmpty()) {
        if (target.write(chunk) != chunk.size()) {
            const QString why = target.errorString();
            target.cancelWriting();
            throw failed(why);
        }
    }
    if (source.error() != QFile::NoError) {
        target.cancelWriting();
        throw failed(source.errorString());
    }
    if (!target.commit())
        throw failed(target.errorString());
}
