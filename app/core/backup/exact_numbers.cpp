/*
 * Puts full-precision numbers into a finished workbook whose cells were written with fewer digits.
 * textNeeded() decides whether a value needs more than 16 digits and gives its text; apply() then
 * rewrites the zip package entry by entry into a second file, passing the sheets with noted cells
 * through SheetPatcher and copying the rest still compressed, and finally puts the new file in the
 * old one's place. The noted cells must be in the order in which they stand in their sheet.
 */
#include "backup/exact_numbers.h"

#include <charconv>
#include <cmath>
#include <minizip/unzip.h>
#include <minizip/zip.h>
#include <QCoreApplication>
#include <QFile>
#include <stdexcept>

namespace {

// Counts the digits from the first to the last that is not zero, leaving out sign, point and
// exponent: "0.00120" gives the digits 000120 and so 2, and "0" gives 0.
int significantDigits(std::string_view text)
{
    if (const size_t e = text.find_first_of("eE"); e != std::string_view::npos)
        text = text.substr(0, e);
    std::string digits;
    for (char c : text)
        if (c >= '0' && c <= '9')
            digits += c;
    const size_t first = digits.find_first_not_of('0');
    if (first == std::string::npos)
        return 0;
    return int(digits.find_last_not_of('0') - first + 1);
}

[[noreturn]] void failed(const QString& path, const char* what)
{
    throw std::runtime_error(QCoreApplication::translate("ExactNumbers", "The workbook could not be built: %1 (%2).")
                                 .arg(QLatin1String(what), path)
                                 .toStdString());
}

// Copies one sheet part from `in` to `out`, inflated, with the value of each
// noted cell put right. The cells come in file order, so one pattern is
// looked for at a time.
class SheetPatcher {
public:
    SheetPatcher(QList<QPair<QByteArray, QByteArray>> cells) : m_cells(std::move(cells)) {}

    // Takes the next inflated bytes; gives those that are final.
    QByteArray take(const QByteArray& bytes, bool last)
    {
        // Joins the new bytes to what was held back, so a cell split between two chunks is still
        // found whole.
        m_pending += bytes;
        QByteArray out;
        qsizetype from = 0;
        qsizetype hold = -1; // where an unfinished match starts
        while (m_next < m_cells.size()) {
            // The closing quote is part of the pattern, so A1 does not match A10.
            const QByteArray pattern = "<c r=\"" + m_cells[m_next].first + '"';
            const qsizetype at = m_pending.indexOf(pattern, from);
            const qsizetype open = at < 0 ? -1 : m_pending.indexOf("<v>", at);
            const qsizetype close = open < 0 ? -1 : m_pending.indexOf("</v>", open);
            if (close < 0) {
                // A cell that has begun but whose value is not complete is held from its start. If
                // no cell is found, a tail as long as the pattern is held, in case the pattern is
                // cut at the end of the chunk; max() keeps the position from falling below what is
                // already given out.
                if (at >= 0)
                    hold = at;
                else if (!last)
                    hold = std::max(from, m_pending.size() - pattern.size());
                break;
            }
            // Gives everything up to and including the opening value tag, then the exact text.
            // Going on from the closing tag skips the old value.
            out += QByteArrayView(m_pending).sliced(from, open + 3 - from);
            out += m_cells[m_next].second;
            from = close;
            ++m_next;
        }
        // On the last call nothing is held back, even if a cell was not found; allFound() reports
        // that.
        const qsizetype end = hold < 0 || last ? m_pending.size() : hold;
        out += QByteArrayView(m_pending).sliced(from, end - from);
        m_pending.remove(0, end);
        return out;
    }
    bool allFound() const { return m_next == m_cells.size(); }

private:
    QList<QPair<QByteArray, QByteArray>> m_cells;
    qsizetype m_next = 0;
    QByteArray m_pending;
};

} // namespace

std::optional<QByteArray> ExactNumbers::textNeeded(double value)
{
    if (!std::isfinite(value))
        return std::nullopt;
    // Without a precision, to_chars writes the shortest text that reads back as the same double,
    // which fits easily in 32 characters.
    char buffer[32];
    const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value);
    if (error != std::errc())
        return std::nullopt;
    const std::string_view text(buffer, size_t(end - buffer));
    // 0.1 has one digit and needs nothing, while 0.1 + 0.2 is 0.30000000000000004 with 17 digits,
    // so its text is returned.
    if (significantDigits(text) <= 16)
        return std::nullopt; // then 16 digits, correctly rounded, read back the same
    return QByteArray(text.data(), qsizetype(text.size()));
}

void ExactNumbers::apply(const QString& path) const
{
    const QString exactPath = path + QStringLiteral(".exact");
    unzFile in = unzOpen64(QFile::encodeName(path).constData());
    if (!in)
        failed(path, "it cannot be read back");
    zipFile out = zipOpen64(QFile::encodeName(exactPath).constData(), APPEND_STATUS_CREATE);
    if (!out) {
        unzClose(in);
        failed(exactPath, "it cannot be created");
    }
    // Closes both archives and removes the partial copy before throwing, so the original stays as
    // it was. It does not return, which the checks below rely on.
    const auto fail = [&](const char* what) {
        unzCloseCurrentFile(in);
        unzClose(in);
        zipClose(out, nullptr);
        QFile::remove(exactPath);
        failed(path, what);
    };
    QByteArray chunk(1 << 20, Qt::Uninitialized);
    for (int more = unzGoToFirstFile(in); more == UNZ_OK; more = unzGoToNextFile(in)) {
        char name[256];
        unz_file_info64 info{};
        if (unzGetCurrentFileInfo64(in, &info, name, sizeof name, nullptr, 0, nullptr, 0) != UNZ_OK)
            fail("an entry cannot be read back");
        zip_fileinfo written{};
        written.dosDate = info.dosDate;
        const QByteArray entry(name);
        QList<QPair<QByteArray, QByteArray>> cells;
        // Sheets are numbered from 0 in the noted cells and from 1 in the package: sheet 0 is
        // xl/worksheets/sheet1.xml.
        for (const Cell& c : m_cells)
            if (entry == "xl/worksheets/sheet" + QByteArray::number(c.sheet + 1) + ".xml")
                cells.append({c.reference, c.text});
        if (cells.isEmpty()) { // copied packed, as it is
            // Opened raw on both sides, so the bytes pass through without being unpacked. The zip
            // library then cannot work out the size and checksum itself, and they are handed over
            // when the entry is closed.
            int method = 0, level = 0;
            if (unzOpenCurrentFile2(in, &method, &level, 1) != UNZ_OK
                || zipOpenNewFileInZip2_64(out, name, &written, nullptr, 0, nullptr, 0, nullptr, method, level, 1, 1) != ZIP_OK)
                fail("an entry cannot be copied");
            for (int n; (n = unzReadCurrentFile(in, chunk.data(), unsigned(chunk.size()))) != 0;)
                if (n < 0 || zipWriteInFileInZip(out, chunk.constData(), unsigned(n)) != ZIP_OK)
                    fail("an entry cannot be copied");
            if (zipCloseFileInZipRaw64(out, info.uncompressed_size, info.crc) != ZIP_OK)
                fail("an entry cannot be copied");
        } else {
            SheetPatcher patcher(std::move(cells));
            if (unzOpenCurrentFile(in) != UNZ_OK
                || zipOpenNewFileInZip64(out, name, &written, nullptr, 0, nullptr, 0, nullptr, Z_DEFLATED, Z_DEFAULT_COMPRESSION, 1)
                       != ZIP_OK)
                fail("a sheet cannot be written again");
            for (bool last = false; !last;) {
                const int n = unzReadCurrentFile(in, chunk.data(), unsigned(chunk.size()));
                if (n < 0)
                    fail("a sheet cannot be read back");
                // The read of 0 bytes at the end still goes through take(), which then gives out
                // what it was holding.
                last = n == 0;
                const QByteArray bytes = patcher.take(QByteArray(chunk.constData(), n), last);
                if (!bytes.isEmpty() && zipWriteInFileInZip(out, bytes.constData(), unsigned(bytes.size())) != ZIP_OK)
                    fail("a sheet cannot be written again");
            }
            if (!patcher.allFound() || zipCloseFileInZip(out) != ZIP_OK)
                fail("a number cell was not where it was written");
        }
        unzCloseCurrentFile(in);
    }
    unzClose(in);
    // The order counts: closing writes the archive's directory, so a failure there stops before
    // the original is removed, and QFile::rename does not replace an existing file, so the
    // original has to go first.
    if (zipClose(out, nullptr) != ZIP_OK || !QFile::remove(path) || !QFile::rename(exactPath, path)) {
        QFile::remove(exactPath);
        failed(path, "it cannot be replaced");
    }
}
