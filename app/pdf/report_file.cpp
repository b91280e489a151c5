/*
 * Ties a temporary PDF's lifetime to the copies of a ReportFile, which share one Owner. create()
 * leaves an empty, closed file whose path a writer can fill; bytes() and saveTo() open it afresh
 * by that path.
 */
#include "pdf/report_file.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <QTemporaryFile>
#include <stdexcept>

// Not copyable: a copy going away would remove the file under the others.
struct ReportFile::Owner {
    explicit Owner(QString p) : path(std::move(p)) {}
    Owner(const Owner&) = delete;
    Owner& operator=(const Owner&) = delete;
    ~Owner() { QFile::remove(path); }
    QString path;
};

ReportFile ReportFile::create(const QString& baseName)
{
    QTemporaryFile temp(QDir::temp().filePath(QStringLiteral("tandrel-report-XXXXXX.pdf")));
    // Otherwise the file would vanish when `temp` goes out of scope at the end of create(); Owner
    // does the removing instead.
    temp.setAutoRemove(false);
    if (!temp.open())
        throw std::runtime_error(("Could not create a temporary file: " + temp.errorString()).toStdString());
    ReportFile file;
    file.m_file = std::make_shared<Owner>(temp.fileName());
    file.m_baseName = baseName;
    return file;
}

// A default-constructed ReportFile has no Owner and gives an empty path.
QString ReportFile::path() const { return m_file ? m_file->path : QString(); }

QByteArray ReportFile::bytes() const
{
    QFile f(path());
    if (!f.open(QIODevice::ReadOnly))
        throw std::runtime_error(f.errorString().toStdString());
    return f.readAll();
}

void ReportFile::saveTo(const QString& target) const
{
    QFile source(path());
    if (!source.open(QIODevice::ReadOnly))
        throw std::runtime_error(source.errorString().toStdString());
    QSaveFile out(target);
    if (!out.open(QIODevice::WriteOnly))
        throw std::runtime_error(out.errorString().toStdString());
    QByteArray chunk;
    // Copies at most 1 MiB at a time, so memory use doesn't grow with the report.
    while (!(chunk = source.read(1 << 20)).isEmpty()) {
        if (out.write(chunk) != chunk.size())
            throw std::runtime_error(out.errorString().toStdString());
    }
    // The target changes only here; a throw before this leaves it as it was, as QSaveFile then
    // discards its own temporary file.
    if (!out.commit())
        throw std::runtime_error(out.errorString().toStdString());
}
