#include "zip_archive.h"

#include "workbook_error.h"

#include <QFile>
#include <minizip/unzip.h>

namespace {

// minizip reads the file through QFile, so any path Qt can open works.
voidpf openFile(voidpf opaque, const void* filename, int)
{
    auto* file = new QFile(*static_cast<const QString*>(filename));
    if (!file->open(QIODevice::ReadOnly)) {
        delete file;
        return nullptr;
    }
    return file;
}
uLong readFile(voidpf, voidpf stream, void* buf, uLong size)
{
    const qint64 n = static_cast<QFile*>(stream)->read(static_cast<char*>(buf), qint64(size));
    return n < 0 ? 0 : uLong(n);
}
uLong writeFile(voidpf, voidpf, const void*, uLong) { return 0; }
ZPOS64_T tellFile(voidpf, voidpf stream) { return ZPOS64_T(static_cast<QFile*>(stream)->pos()); }
long seekFile(voidpf, voidpf stream, ZPOS64_T offset, int origin)
{
    auto* file = static_cast<QFile*>(stream);
    qint64 target = qint64(offset);
    if (origin == ZLIB_FILEFUNC_SEEK_CUR)
        target += file->pos();
    else if (origin == ZLIB_FILEFUNC_SEEK_END)
        target += file->size();
    return file->seek(target) ? 0 : -1;
}
int closeFile(voidpf, voidpf stream)
{
    delete static_cast<QFile*>(stream);
    return 0;
}
int errorFile(voidpf, voidpf stream) { return static_cast<QFile*>(stream)->error() == QFile::NoError ? 0 : 1; }

QString megabytes(qint64 bytes) { return QString::number(bytes / (1024 * 1024)); }

} // namespace

struct ZipArchive::Handle {
    unzFile zip = nullptr;
    QString path;
    ~Handle()
    {
        if (zip)
            unzClose(zip);
    }
};

ZipEntryDevice::ZipEntryDevice(void* zip, QString entry, qint64 limit)
    : m_zip(zip), m_entry(std::move(entry)), m_limit(limit)
{
}

ZipEntryDevice::~ZipEntryDevice() { finish(); }

qint64 ZipEntryDevice::read(char* data, qint64 maxSize)
{
    if (!m_failure.isEmpty())
        return -1;
    if (m_ended)
        return 0;
    const int n = unzReadCurrentFile(static_cast<unzFile>(m_zip), data, unsigned(qMin<qint64>(maxSize, 1 << 20)));
    if (n < 0)
        return fail(QStringLiteral("the zip archive is damaged (%1 cannot be unpacked).").arg(m_entry));
    if (n == 0) {
        finish();
        return m_failure.isEmpty() ? 0 : -1;
    }
    m_total += n;
    if (m_total > m_limit)
        return fail(QStringLiteral("%1 unpacks to more than %2 MB, the most a workbook part may hold.")
                        .arg(m_entry, megabytes(m_limit)));
    return n;
}

qint64 ZipEntryDevice::fail(const QString& why)
{
    if (m_failure.isEmpty())
        m_failure = why;
    finish();
    return -1;
}

void ZipEntryDevice::finish()
{
    if (m_ended)
        return;
    m_ended = true;
    // The CRC is checked when the entry is closed after reading all of it.
    if (unzCloseCurrentFile(static_cast<unzFile>(m_zip)) == UNZ_CRCERROR && m_failure.isEmpty())
        m_failure = QStringLiteral("the zip archive is damaged (%1 fails its checksum).").arg(m_entry);
}

void ZipEntryDevice::throwIfFailed() const
{
    if (!m_failure.isEmpty())
        throw WorkbookError(QStringLiteral("The file is not a valid .xlsx workbook: ") + m_failure);
}

ZipArchive::ZipArchive(const QString& path, qint64 maxEntryBytes)
    : m_handle(std::make_unique<Handle>()), m_maxEntryBytes(maxEntryBytes)
{
    m_handle->path = path;
    QFile probe(path);
    if (!probe.open(QIODevice::ReadOnly))
        throw WorkbookError(QStringLiteral("Cannot read \"%1\": %2").arg(path, probe.errorString()));
    probe.close();
    zlib_filefunc64_def io{};
    io.zopen64_file = openFile;
    io.zread_file = readFile;
    io.zwrite_file = writeFile;
    io.ztell64_file = tellFile;
    io.zseek64_file = seekFile;
    io.zclose_file = closeFile;
    io.zerror_file = errorFile;
    m_handle->zip = unzOpen2_64(&m_handle->path, &io);
    if (!m_handle->zip)
        throw WorkbookError(QStringLiteral("The file is not a valid .xlsx workbook: it is not a zip archive, or the archive "
                                           "is damaged or incomplete."));
}

ZipArchive::~ZipArchive() = default;

bool ZipArchive::contains(const QString& entry)
{
    return unzLocateFile(m_handle->zip, entry.toUtf8().constData(), 1) == UNZ_OK;
}

std::unique_ptr<ZipEntryDevice> ZipArchive::open(const QString& entry)
{
    if (unzLocateFile(m_handle->zip, entry.toUtf8().constData(), 1) != UNZ_OK)
        throw WorkbookError(QStringLiteral("The file is not a valid .xlsx workbook: %1 is missing.").arg(entry));
    unz_file_info64 info{};
    if (unzGetCurrentFileInfo64(m_handle->zip, &info, nullptr, 0, nullptr, 0, nullptr, 0) != UNZ_OK)
        throw WorkbookError(QStringLiteral("The file is not a valid .xlsx workbook: the zip archive is damaged (%1).").arg(entry));
    if (qint64(info.uncompressed_size) > m_maxEntryBytes)
        throw WorkbookError(QStringLiteral("The file is not a valid .xlsx workbook: %1 unpacks to more than %2 MB, the most "
                                           "a workbook part may hold.")
                                .arg(entry, megabytes(m_maxEntryBytes)));
    if (unzOpenCurrentFile(m_handle->zip) != UNZ_OK)
        throw WorkbookError(QStringLiteral("The file is not a valid .xlsx workbook: the zip archive is damaged (%1 cannot be "
                                           "opened).")
                                .arg(entry));
    return std::make_unique<ZipEntryDevice>(m_handle->zip, entry, m_maxEntryBytes);
}

QByteArray ZipArchive::readAll(const QString& entry)
{
    std::unique_ptr<ZipEntryDevice> device = open(entry);
    QByteArray bytes;
    char chunk[65536];
    qint64 n;
    while ((n = device->read(chunk, sizeof chunk)) > 0)
        bytes.append(chunk, n);
    device->throwIfFailed();
    return bytes;
}
