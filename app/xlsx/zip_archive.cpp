/*
 * Reads the entries of a zip workbook through minizip, refusing those that would unpack too far
 * and reporting damage as WorkbookError. The ZipArchive constructor opens the file twice, once for
 * minizip and once raw, and indexes the central directory by name. open() moves minizip's one
 * cursor to an entry, checks its figures and local name, then lends the cursor to a ZipEntryDevice
 * that shares the Handle. The device inflates inside read() or, for long entries, on a thread of
 * its own, and the entryOpen flag stops locate() from moving the cursor until the device has
 * finished.
 */
#include "xlsx/zip_archive.h"

#include "base/read_ahead.h"
#include "xlsx/workbook_error.h"

#include <atomic>
#include <cstring>
#include <QCoreApplication>
#include <stdexcept>

#include <QFile>
#include <QHash>
#include <minizip/unzip.h>

namespace {

// minizip reads the file through QFile, so any path Qt can open works.
voidpf openFile(voidpf opaque, const void* filename, int)
{
    // The filename is the pointer given to unzOpen2_64, here the address of Handle::path, so it is
    // cast back to a QString and not read as characters.
    auto* file = new QFile(*static_cast<const QString*>(filename));
    if (!file->open(QIODevice::ReadOnly)) {
        delete file;
        return nullptr;
    }
    return file;
}
uLong readFile(voidpf, voidpf stream, void* buf, uLong size)
{
    // QFile reports an error as -1, which would turn into a huge count in the unsigned result, so
    // minizip is told that nothing was read.
    const qint64 n = static_cast<QFile*>(stream)->read(static_cast<char*>(buf), qint64(size));
    return n < 0 ? 0 : uLong(n);
}
uLong writeFile(voidpf, voidpf, const void*, uLong) { return 0; }
ZPOS64_T tellFile(voidpf, voidpf stream) { return ZPOS64_T(static_cast<QFile*>(stream)->pos()); }
long seekFile(voidpf, voidpf stream, ZPOS64_T offset, int origin)
{
    auto* file = static_cast<QFile*>(stream);
    qint64 target = qint64(offset);
    // An offset from the start needs no branch, since the target already equals it.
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

// Rounds up, so 1 byte shows as 1 MB and 1,048,577 bytes as 2 MB.
QString megabytes(qint64 bytes) { return QString::number((bytes + 1024 * 1024 - 1) / (1024 * 1024)); }

QString damaged(const QString& entry, const QString& what)
{
    return QCoreApplication::translate("ZipArchive", "The backup file is damaged (%1: %2).").arg(entry, what);
}

QString invalid(const QString& why)
{
    return QCoreApplication::translate("ZipArchive", "The file is not a valid .xlsx workbook: %1").arg(why);
}

QString tooLarge(const QString& entry, qint64 inflated, qint64 packed, const ZipLimits& limits)
{
    // The size limit is named first; an entry within it can have been refused only for its ratio.
    if (inflated > limits.maxEntryBytes)
        return invalid(QCoreApplication::translate(
            "ZipArchive", "%1 unpacks to more than %2 MB, the most a workbook part may hold.")
                           .arg(entry, megabytes(limits.maxEntryBytes)));
    return invalid(QCoreApplication::translate("ZipArchive",
        "%1 unpacks to %2 MB from %3 KB, more than %4 times its packed size: no real workbook "
        "part packs that tightly.")
                       .arg(entry, megabytes(inflated), QString::number((packed + 1023) / 1024),
                           QString::number(limits.maxRatio)));
}

} // namespace

qint64 ZipLimits::mostFor(qint64 compressedBytes) const
{
    // Worked out in double, because the product could overflow a qint64 for a large packed size.
    const double byRatio = double(compressedBytes) * maxRatio;
    // With the default limits, 100,000 packed bytes give 10,000,000, raised to the floor of
    // 67,108,864; 1,000,000 give 100,000,000; 100,000,000 would give ten thousand million and are
    // held to maxEntryBytes.
    const qint64 most = byRatio >= double(maxEntryBytes) ? maxEntryBytes : qMax(qint64(byRatio), ratioFloor);
    // Matters when ratioFloor is set above maxEntryBytes: the size limit still wins.
    return qMin(most, maxEntryBytes);
}

struct ZipArchive::Handle {
    unzFile zip = nullptr;
    QString path;
    // Has a file position of its own, so seeking in it leaves minizip's reading undisturbed. Its
    // size also bounds what the directory may claim.
    QFile raw; // the same file, for checking local headers
    QHash<QString, unz64_file_pos> entries; // the directory, read once
    // Set while an entry's stream owns `zip` (its thread may be inflating).
    std::atomic<bool> entryOpen{false};

    bool locate(const QString& entry)
    {
        // Checked before the lookup, so even a missing name throws while an entry is open. The
        // acquire pairs with the release in finish(): once the flag reads false, the inflating
        // thread's last use of `zip` is over.
        if (entryOpen.load(std::memory_order_acquire))
            throw std::logic_error("ZipArchive: an entry is still open; read it to its end or let it go first");
        const auto it = entries.constFind(entry);
        if (it == entries.cend())
            return false;
        unz64_file_pos pos = *it;
        return unzGoToFilePos64(zip, &pos) == UNZ_OK;
    }
    ~Handle()
    {
        if (zip)
            unzClose(zip);
    }
};

// The thread inflates the entry into chunks while the reader parses the
// ones before; until it has ended only it touches the entry and its state.
struct ZipEntryDevice::Ahead {
    static constexpr qint64 chunkBytes = 256 * 1024;
    Handover<QByteArray> chunks{4};
    std::thread thread;
    QByteArray current;
    // Offset of the next unread byte in `current`; when it equals the size, read() needs another
    // chunk.
    qsizetype at = 0;
    bool ended = false; // the thread has ended and every chunk was read

    // Must run once, since a second join() would throw; both callers test `ended` first. After the
    // join, the failure text the thread wrote can be read without a race.
    void end()
    {
        chunks.stop();
        thread.join();
        ended = true;
    }
};

ZipEntryDevice::ZipEntryDevice(std::shared_ptr<ZipArchive::Handle> archive, QString entry, Expected expected)
    : m_archive(std::move(archive)), m_entry(std::move(entry)), m_expected(expected)
{
    // An entry of 1,048,575 bytes is inflated by read() itself; one byte more and it gets a
    // thread.
    if (expected.size < readAheadBytes)
        return;
    // Must be in place before the thread starts, because the thread uses m_ahead at once.
    m_ahead = std::make_unique<Ahead>();
    m_ahead->thread = std::thread([this] {
        for (;;) {
            QByteArray chunk(Ahead::chunkBytes, Qt::Uninitialized);
            const qint64 n = inflate(chunk.data(), chunk.size());
            // Both the end and a failure stop the loop; which one it was stays in m_failure for
            // read() to find after the join.
            if (n <= 0)
                break;
            chunk.truncate(n);
            if (!m_ahead->chunks.put(std::move(chunk)))
                break;
        }
        m_ahead->chunks.finish();
    });
}

ZipEntryDevice::~ZipEntryDevice()
{
    // The thread uses this object's members, so it has to be joined before they are destroyed.
    if (m_ahead && !m_ahead->ended)
        m_ahead->end();
    // Gives the cursor back when the entry was dropped halfway; does nothing if it had already
    // ended.
    finish(false);
}

qint64 ZipEntryDevice::read(char* data, qint64 maxSize)
{
    if (!m_ahead)
        return inflate(data, maxSize);
    Ahead& a = *m_ahead;
    while (a.at == a.current.size() && !a.ended) {
        if (std::optional<QByteArray> chunk = a.chunks.take()) {
            a.current = std::move(*chunk);
            a.at = 0;
        } else {
            a.end(); // what the thread found at the end is known from here on
        }
    }
    // Reaching this with nothing left means the thread has been joined, so m_failure is no longer
    // being written.
    if (a.at == a.current.size())
        return m_failure.isEmpty() ? 0 : -1;
    // Never crosses into the next chunk, so a short count does not mean the end: a chunk of
    // 262,144 bytes serves four reads of 65,536.
    const qint64 n = qMin<qint64>(maxSize, a.current.size() - a.at);
    std::memcpy(data, a.current.constData() + a.at, size_t(n));
    a.at += n;
    return n;
}

qint64 ZipEntryDevice::inflate(char* data, qint64 maxSize)
{
    // Tested before m_ended, because fail() sets both and a failure would otherwise pass for a
    // normal end.
    if (!m_failure.isEmpty())
        return -1;
    if (m_ended)
        return 0;
    // The cap of 1 MB a call keeps the size within minizip's unsigned argument and its int result.
    const int n = unzReadCurrentFile(m_archive->zip, data, unsigned(qMin<qint64>(maxSize, 1 << 20)));
    if (n < 0)
        return fail(damaged(m_entry, QCoreApplication::translate("ZipArchive", "its data cannot be unpacked")));
    if (n == 0) {
        // The size and checksum are compared in here and may set m_failure, hence the second look
        // at it below.
        finish(true);
        return m_failure.isEmpty() ? 0 : -1;
    }
    m_total += n;
    m_crc = quint32(crc32(m_crc, reinterpret_cast<const Bytef*>(data), uInt(n)));
    if (m_total > m_expected.size) // minizip stops at the directory's size; this is the second fence
        return fail(damaged(m_entry, QCoreApplication::translate("ZipArchive", "checksum mismatch")));
    return n;
}

void ZipEntryDevice::drain()
{
    char chunk[65536];
    while (read(chunk, sizeof chunk) > 0) {
    }
}

qint64 ZipEntryDevice::fail(const QString& why)
{
    // The first failure is kept, as the one nearest the cause.
    if (m_failure.isEmpty())
        m_failure = why;
    finish(false);
    return -1;
}

void ZipEntryDevice::finish(bool readToEnd)
{
    // The destructor calls this again after a normal end. Without the guard it would close
    // whatever entry the shared cursor has open by then, perhaps that of a newer stream.
    if (m_ended)
        return;
    m_ended = true;
    // Closed before the flag is cleared, or another open() could move the cursor during the close.
    const int closed = unzCloseCurrentFile(m_archive->zip);
    m_archive->entryOpen.store(false, std::memory_order_release);
    // An entry given up early has no complete size or CRC to compare.
    if (!readToEnd || !m_failure.isEmpty())
        return;
    // The data must be exactly what the directory promises: its size and its CRC-32.
    if (closed == UNZ_CRCERROR || m_total != m_expected.size || m_crc != m_expected.crc)
        m_failure = damaged(m_entry, QCoreApplication::translate("ZipArchive", "checksum mismatch"));
}

void ZipEntryDevice::throwIfFailed() const
{
    if (!m_failure.isEmpty())
        throw WorkbookError(m_failure);
}

ZipArchive::ZipArchive(const QString& path, ZipLimits limits)
    : m_handle(std::make_shared<Handle>()), m_limits(limits)
{
    m_handle->path = path;
    m_handle->raw.setFileName(path);
    // Opened before minizip tries, so that an unreadable file is reported with Qt's reason and not
    // as a bad archive.
    if (!m_handle->raw.open(QIODevice::ReadOnly))
        throw WorkbookError(
            QCoreApplication::translate("ZipArchive", "Cannot read \"%1\": %2").arg(path, m_handle->raw.errorString()));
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
        throw WorkbookError(invalid(QCoreApplication::translate(
            "ZipArchive", "it is not a zip archive, or the archive is damaged or incomplete.")));
    readDirectory();
}

// One pass over the central directory, so that finding an entry costs a
// lookup, not a walk; a directory that claims more entries than the file
// can hold (each takes 46 bytes at least) is damaged.
void ZipArchive::readDirectory()
{
    unz_global_info64 global{};
    // A file of 4,600 bytes can hold at most 100 entries, so a claim of 101 is refused before the
    // walk.
    if (unzGetGlobalInfo64(m_handle->zip, &global) != UNZ_OK || global.number_entry > ZPOS64_T(m_handle->raw.size() / 46))
        throw WorkbookError(
            invalid(QCoreApplication::translate("ZipArchive", "the zip archive's directory is damaged.")));
    // minizip adds no terminator when a name fills the buffer, so the length is taken with a bound
    // below; a longer name is indexed by its first 1024 bytes.
    char name[1024];
    for (int more = unzGoToFirstFile(m_handle->zip); more == UNZ_OK; more = unzGoToNextFile(m_handle->zip)) {
        unz_file_info64 info{};
        unz64_file_pos pos{};
        if (unzGetCurrentFileInfo64(m_handle->zip, &info, name, sizeof name, nullptr, 0, nullptr, 0) != UNZ_OK
            || unzGetFilePos64(m_handle->zip, &pos) != UNZ_OK)
            throw WorkbookError(
                invalid(QCoreApplication::translate("ZipArchive", "the zip archive's directory is damaged.")));
        // The first of two entries of one name wins, as a search from the start would find it.
        const QString entry = QString::fromUtf8(name, qsizetype(qstrnlen(name, sizeof name)));
        if (!m_handle->entries.contains(entry))
            m_handle->entries.insert(entry, pos);
    }
}

// An open stream holds its own share of the Handle, so minizip's file stays open until that stream
// is gone too.
ZipArchive::~ZipArchive() = default;

bool ZipArchive::contains(const QString& entry)
{
    // Asks the index and leaves the cursor alone, so this works while an entry is open.
    return m_handle->entries.contains(entry);
}

qint64 ZipArchive::inflatedSize(const QString& entry)
{
    unz_file_info64 info{};
    if (!m_handle->locate(entry) || unzGetCurrentFileInfo64(m_handle->zip, &info, nullptr, 0, nullptr, 0, nullptr, 0) != UNZ_OK)
        return 0;
    // Capped while still unsigned, so an enormous claim cannot turn negative in the cast.
    return qint64(qMin<ZPOS64_T>(info.uncompressed_size, ZPOS64_T(m_limits.maxEntryBytes)));
}

// minizip compares the local header's sizes and method with the directory,
// but not its name: a local header of another entry is read as this one.
void ZipArchive::checkLocalName(const QString& entry)
{
    const QByteArray name = entry.toUtf8();
    const qint64 data = qint64(unzGetCurrentFileZStreamPos64(m_handle->zip));
    const int extra = unzGetLocalExtrafield(m_handle->zip, nullptr, 0);
    // A local header ends with the name, then the extra field, then the data. With data at 100, 20
    // extra bytes and the 15 bytes of "xl/workbook.xml", the name starts at 65. The entry must be
    // open and still unread, as the data position moves on with reading.
    const qint64 at = data - qMax(extra, 0) - name.size();
    if (extra < 0 || at < 0 || !m_handle->raw.seek(at) || m_handle->raw.read(name.size()) != name)
        throw WorkbookError(damaged(entry, QCoreApplication::translate("ZipArchive", "its headers disagree")));
}

std::unique_ptr<ZipEntryDevice> ZipArchive::open(const QString& entry)
{
    if (!m_handle->locate(entry))
        throw WorkbookError(invalid(QCoreApplication::translate("ZipArchive", "%1 is missing.").arg(entry)));
    unz_file_info64 info{};
    if (unzGetCurrentFileInfo64(m_handle->zip, &info, nullptr, 0, nullptr, 0, nullptr, 0) != UNZ_OK)
        throw WorkbookError(
            damaged(entry, QCoreApplication::translate("ZipArchive", "its directory entry cannot be read")));
    if (info.compression_method != 0 && info.compression_method != Z_DEFLATED)
        throw WorkbookError(invalid(
            QCoreApplication::translate("ZipArchive", "%1 is packed with a method other than deflate.").arg(entry)));
    // The packed bytes cannot be more than the file holds, whatever the header says.
    const qint64 packed = qMin<qint64>(qint64(qMin<ZPOS64_T>(info.compressed_size, ZPOS64_T(1) << 62)), m_handle->raw.size());
    // Under the default ratio, an entry claiming 1 GB packed inside a 1 MB file may unpack to 100
    // MB, not 100 GB.
    const qint64 most = m_limits.mostFor(packed);
    // Refused before a byte is inflated; passing also means the size fits the qint64 in Expected.
    if (info.uncompressed_size > ZPOS64_T(most))
        throw WorkbookError(tooLarge(entry, qint64(qMin<ZPOS64_T>(info.uncompressed_size, ZPOS64_T(1) << 62)), packed, m_limits));
    if (unzOpenCurrentFile(m_handle->zip) != UNZ_OK)
        throw WorkbookError(damaged(entry, QCoreApplication::translate("ZipArchive", "its headers disagree")));
    try {
        checkLocalName(entry);
    } catch (...) {
        // No device exists yet to close the entry, so it is closed here before the error goes on.
        unzCloseCurrentFile(m_handle->zip);
        throw;
    }
    const ZipEntryDevice::Expected expected{quint32(info.crc), qint64(info.uncompressed_size)};
    // Set before the device is made: its constructor may start the thread, whose finish() clears
    // the flag, and setting it later could undo that.
    m_handle->entryOpen.store(true, std::memory_order_release);
    return std::make_unique<ZipEntryDevice>(m_handle, entry, expected);
}

QByteArray ZipArchive::readAll(const QString& entry)
{
    std::unique_ptr<ZipEntryDevice> device = open(entry);
    QByteArray bytes;
    char chunk[65536];
    qint64 n;
    while ((n = device->read(chunk, sizeof chunk)) > 0)
        bytes.append(chunk, n);
    // The loop ends on a failure as well, with `bytes` holding just the part before it; throwing
    // keeps that part from being returned as the whole entry.
    device->throwIfFailed();
    return bytes;
}
