#pragma once

#include "database/records.h"

#include <functional>
#include <memory>
#include <mutex>
#include <QHash>
#include <QStringList>
#include <string>

class QTemporaryFile;

namespace report {

// Vouchers a report has read, kept in a temporary file until they are drawn.
// A report reads its rows in one short read transaction, then renders from
// here without the database, in memory that does not grow with the books.
// The voucher's id and remarks stay behind: no report prints them.
//
//   VoucherSpool spool;                    // on the database worker
//   d.transactions().forEach(q, [&](const Transaction& t) { spool.append(t); });
//   spool.forEach([&](const Transaction& t) { ... });   // later, on any threads, once appending has ended
class VoucherSpool {
public:
    VoucherSpool(); // throws when no temporary file can be made
    ~VoucherSpool();
    VoucherSpool(const VoucherSpool&) = delete;
    VoucherSpool& operator=(const VoucherSpool&) = delete;

    using Visit = std::function<void(const Transaction&)>;

    void append(const Transaction& t);
    qint64 count() const { return m_count; }

    // A place in the spool: the vouchers appended after it can be read from it.
    struct Mark {
        qint64 offset = 0;
        qint64 index = 0;
    };
    Mark mark() const { return {m_written + qint64(m_buffer.size()), m_count}; }

    // `count` vouchers from `from`, in the order appended.
    void read(Mark from, qint64 count, const Visit& visit) const;
    void forEach(const Visit& visit) const { read({}, m_count, visit); }

private:
    void flush() const;
    quint32 idIndex(const QString& id);

    std::unique_ptr<QTemporaryFile> m_file;
    // Head and donor ids are few and long: each is written once, as an index.
    QHash<QString, quint32> m_idIndexes;
    QStringList m_ids;
    mutable std::mutex m_flushing; // readers on several threads flush the buffer once
    mutable std::string m_buffer;  // appended, not yet in the file
    mutable qint64 m_written = 0;
    qint64 m_count = 0;
};

} // namespace report
