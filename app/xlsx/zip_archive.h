#pragma once

#include <memory>
#include <QByteArray>
#include <QString>

class ZipEntryDevice;

// How far an entry may unpack. A real sheet deflates to a few percent of
// its size at most; a zip bomb to a thousandth. An entry is refused when it
// would unpack past its compressed size times `maxRatio` (small entries,
// under `ratioFloor`, are never refused for their ratio), or past
// `maxEntryBytes` whatever its ratio.
struct ZipLimits {
    double maxRatio = 100;
    qint64 ratioFloor = 64ll * 1024 * 1024;
    qint64 maxEntryBytes = 8ll * 1024 * 1024 * 1024;

    qint64 mostFor(qint64 compressedBytes) const;
};

// Read-only access to the entries of a zip file through minizip. Every
// entry is inflated as a stream, held to the limits above whatever its
// header claims, and checked against its CRC-32 and size when it has been
// read to its end, so a damaged file is never read as if it were whole.
class ZipArchive {
public:
    // Throws WorkbookError when the file cannot be read or is not a zip archive.
    explicit ZipArchive(const QString& path, ZipLimits limits = {});
    ~ZipArchive();
    ZipArchive(const ZipArchive&) = delete;
    ZipArchive& operator=(const ZipArchive&) = delete;

    bool contains(const QString& entry);
    qint64 inflatedSize(const QString& entry); // as the directory says; 0 when missing
    // A stream over the inflated entry. One entry may be open at a time: until
    // it has been read to its end (or has failed, or is gone) the archive's
    // reader belongs to it, and open() or inflatedSize() throw
    // std::logic_error. The stream may outlive the archive.
    std::unique_ptr<ZipEntryDevice> open(const QString& entry);
    QByteArray readAll(const QString& entry); // throws WorkbookError

    const ZipLimits& limits() const { return m_limits; }

    struct Handle;

private:
    void readDirectory();
    void checkLocalName(const QString& entry);

    std::shared_ptr<Handle> m_handle; // shared with the open entry's stream
    ZipLimits m_limits;
};

// The inflated bytes of one entry, read in chunks.
class ZipEntryDevice {
public:
    // Entries this long are inflated on a thread of their own, ahead of read().
    static constexpr qint64 readAheadBytes = 1024 * 1024;

    struct Expected {
        quint32 crc = 0;
        qint64 size = 0;
    };
    ZipEntryDevice(std::shared_ptr<ZipArchive::Handle> archive, QString entry, Expected expected);
    ~ZipEntryDevice();
    ZipEntryDevice(const ZipEntryDevice&) = delete;
    ZipEntryDevice& operator=(const ZipEntryDevice&) = delete;

    // Up to `maxSize` bytes; 0 at the end of the entry, -1 after a failure.
    qint64 read(char* data, qint64 maxSize);
    void drain(); // reads and drops the rest, so the checksum is checked

    QString entry() const { return m_entry; }
    // Empty while all is well; known once read() has returned 0 or -1.
    QString failure() const { return m_failure; }
    bool failed() const { return !m_failure.isEmpty(); }
    void throwIfFailed() const;                   // WorkbookError with the failure

private:
    struct Ahead;
    qint64 inflate(char* data, qint64 maxSize); // what read() returns, straight from the entry
    qint64 fail(const QString& why);
    void finish(bool readToEnd);

    std::shared_ptr<ZipArchive::Handle> m_archive;
    QString m_entry;
    Expected m_expected;
    qint64 m_total = 0;
    quint32 m_crc = 0;
    bool m_ended = false;
    QString m_failure;
    std::unique_ptr<Ahead> m_ahead; // the inflating thread and what it has inflated
};
