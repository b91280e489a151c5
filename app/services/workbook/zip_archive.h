#pragma once

#include <memory>
#include <QByteArray>
#include <QString>

class ZipEntryDevice;

// Read-only access to the entries of a zip file through minizip. Every
// entry is inflated as a stream and refused once it unpacks past
// `maxEntryBytes`, whatever its header claims, so a hostile file cannot
// make us use unbounded memory or time.
class ZipArchive {
public:
    static constexpr qint64 defaultMaxEntryBytes = 256ll * 1024 * 1024;

    // Throws WorkbookError when the file cannot be read or is not a zip archive.
    explicit ZipArchive(const QString& path, qint64 maxEntryBytes = defaultMaxEntryBytes);
    ~ZipArchive();
    ZipArchive(const ZipArchive&) = delete;
    ZipArchive& operator=(const ZipArchive&) = delete;

    bool contains(const QString& entry);
    // A stream over the inflated entry; one entry may be open at a time.
    std::unique_ptr<ZipEntryDevice> open(const QString& entry);
    QByteArray readAll(const QString& entry); // throws WorkbookError

    qint64 maxEntryBytes() const { return m_maxEntryBytes; }

    struct Handle;

private:
    std::unique_ptr<Handle> m_handle;
    qint64 m_maxEntryBytes;
};

// The inflated bytes of one entry, read in chunks.
class ZipEntryDevice {
public:
    ZipEntryDevice(void* zip, QString entry, qint64 limit);
    ~ZipEntryDevice();
    ZipEntryDevice(const ZipEntryDevice&) = delete;
    ZipEntryDevice& operator=(const ZipEntryDevice&) = delete;

    // Up to `maxSize` bytes; 0 at the end of the entry, -1 after a failure.
    qint64 read(char* data, qint64 maxSize);
    bool atEnd() const { return m_ended; }

    QString entry() const { return m_entry; }
    QString failure() const { return m_failure; } // empty while all is well
    bool failed() const { return !m_failure.isEmpty(); }
    void throwIfFailed() const;                   // WorkbookError with the failure

private:
    qint64 fail(const QString& why);
    void finish();

    void* m_zip;
    QString m_entry;
    qint64 m_limit;
    qint64 m_total = 0;
    bool m_ended = false;
    QString m_failure;
};
