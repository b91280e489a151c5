#include "workbook_files.h"

#include <minizip/unzip.h>
#include <minizip/zip.h>
#include <QFile>
#include <stdexcept>
#include <xlsxwriter.h>

namespace WorkbookFiles {

void writeZip(const QString& path, const ZipEntries& entries, Packing packing)
{
    zipFile zip = zipOpen64(QFile::encodeName(path).constData(), APPEND_STATUS_CREATE);
    if (!zip)
        throw std::runtime_error("cannot create zip");
    for (const auto& [name, bytes] : entries) {
        zip_fileinfo info{};
        if (zipOpenNewFileInZip64(zip, name.toUtf8().constData(), &info, nullptr, 0, nullptr, 0, nullptr,
                                  packing == Packing::Stored ? 0 : Z_DEFLATED, packing == Packing::Stored ? 0 : Z_BEST_SPEED, 1)
                != ZIP_OK
            || zipWriteInFileInZip(zip, bytes.constData(), unsigned(bytes.size())) != ZIP_OK
            || zipCloseFileInZip(zip) != ZIP_OK)
            throw std::runtime_error("cannot write zip entry");
    }
    zipClose(zip, nullptr);
}

ZipEntries readZip(const QString& path)
{
    unzFile zip = unzOpen64(QFile::encodeName(path).constData());
    if (!zip)
        throw std::runtime_error("cannot open zip");
    ZipEntries entries;
    for (int more = unzGoToFirstFile(zip); more == UNZ_OK; more = unzGoToNextFile(zip)) {
        char name[512];
        unz_file_info64 info{};
        unzGetCurrentFileInfo64(zip, &info, name, sizeof name, nullptr, 0, nullptr, 0);
        QByteArray bytes(qsizetype(info.uncompressed_size), Qt::Uninitialized);
        if (unzOpenCurrentFile(zip) != UNZ_OK
            || unzReadCurrentFile(zip, bytes.data(), unsigned(bytes.size())) != int(bytes.size()))
            throw std::runtime_error("cannot read zip entry");
        unzCloseCurrentFile(zip);
        entries.append({QString::fromUtf8(name), bytes});
    }
    unzClose(zip);
    return entries;
}

namespace {

quint32 u32(const QByteArray& b, qsizetype at)
{
    return quint32(uchar(b[at])) | quint32(uchar(b[at + 1])) << 8 | quint32(uchar(b[at + 2])) << 16
           | quint32(uchar(b[at + 3])) << 24;
}
quint16 u16(const QByteArray& b, qsizetype at) { return quint16(uchar(b[at]) | uchar(b[at + 1]) << 8); }

} // namespace

void putU32(QByteArray& bytes, qsizetype at, quint32 value)
{
    for (int i = 0; i < 4; ++i)
        bytes[at + i] = char((value >> (8 * i)) & 0xFF);
}

ZipHeaders findHeaders(const QByteArray& zip, const QString& entry)
{
    const QByteArray name = entry.toUtf8();
    ZipHeaders h;
    for (qsizetype at = zip.indexOf(name); at >= 0; at = zip.indexOf(name, at + 1)) {
        if (at >= 30 && zip.mid(at - 30, 4) == "PK\x03\x04" && u16(zip, at - 4) == name.size()) {
            h.local = at - 30;
            h.data = at + name.size() + u16(zip, at - 2);
            h.packedSize = u32(zip, h.local + 18);
        } else if (at >= 46 && zip.mid(at - 46, 4) == "PK\x01\x02" && u16(zip, at - 18) == name.size()) {
            h.central = at - 46;
        }
    }
    if (h.local < 0 || h.central < 0)
        throw std::runtime_error("entry not found in the zip");
    return h;
}

std::string describe(const Cell& cell)
{
    if (const auto* s = std::get_if<QString>(&cell))
        return "text \"" + s->toStdString() + "\"";
    if (const auto* d = std::get_if<double>(&cell))
        return "number " + QString::number(*d, 'g', 17).toStdString();
    if (const auto* dc = std::get_if<DateCell>(&cell))
        return (dc->withTime ? "date-time " + dc->value.toString(Qt::ISODate) : "date " + dc->value.date().toString(Qt::ISODate))
            .toStdString();
    return "empty";
}

std::string describe(const QList<Cell>& row)
{
    std::string out;
    for (const Cell& c : row)
        out += (out.empty() ? "" : ", ") + describe(c);
    return "[" + out + "]";
}

void writeRawXlsx(const QString& path, const QList<RawSheet>& sheets, const QByteArray& sharedStrings,
                  const QByteArray& styles, bool date1904)
{
    QList<StreamedSheet> streamed;
    for (const RawSheet& sheet : sheets)
        streamed.append({sheet.name, [data = sheet.sheetData](const PieceWriter& write) { write(data); }});
    std::function<void(const PieceWriter&)> strings;
    if (!sharedStrings.isEmpty())
        strings = [&sharedStrings](const PieceWriter& write) { write(sharedStrings); };
    writeStreamedXlsx(path, streamed, strings, styles, date1904);
}

void writeStreamedXlsx(const QString& path, const QList<StreamedSheet>& sheets,
                       const std::function<void(const PieceWriter&)>& sharedStrings, const QByteArray& styles, bool date1904)
{
    const QByteArray ns = "xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\" "
                          "xmlns:r=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships\"";
    QByteArray workbook = "<?xml version=\"1.0\"?><workbook " + ns + ">";
    workbook += date1904 ? "<workbookPr date1904=\"1\"/>" : "<workbookPr/>";
    workbook += "<sheets>";
    QByteArray rels = "<?xml version=\"1.0\"?><Relationships "
                      "xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">";
    for (int i = 0; i < sheets.size(); ++i) {
        const QByteArray n = QByteArray::number(i + 1);
        workbook += "<sheet name=\"" + sheets[i].name.toUtf8() + "\" sheetId=\"" + n + "\" r:id=\"rId" + n + "\"/>";
        rels += "<Relationship Id=\"rId" + n
                + "\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/worksheet\" "
                  "Target=\"worksheets/sheet"
                + n + ".xml\"/>";
    }
    workbook += "</sheets></workbook>";
    if (sharedStrings)
        rels += "<Relationship Id=\"rIdS\" "
                "Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/sharedStrings\" "
                "Target=\"sharedStrings.xml\"/>";
    if (!styles.isEmpty())
        rels += "<Relationship Id=\"rIdT\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/styles\" "
                "Target=\"styles.xml\"/>";
    rels += "</Relationships>";

    zipFile zip = zipOpen64(QFile::encodeName(path).constData(), APPEND_STATUS_CREATE);
    if (!zip)
        throw std::runtime_error("cannot create zip");
    const auto entry = [&](const QString& name, const std::function<void(const PieceWriter&)>& contents) {
        zip_fileinfo info{};
        if (zipOpenNewFileInZip64(zip, name.toUtf8().constData(), &info, nullptr, 0, nullptr, 0, nullptr, Z_DEFLATED, Z_BEST_SPEED, 1)
            != ZIP_OK)
            throw std::runtime_error("cannot write zip entry");
        contents([&](QByteArrayView piece) {
            if (zipWriteInFileInZip(zip, piece.data(), unsigned(piece.size())) != ZIP_OK)
                throw std::runtime_error("cannot write zip entry");
        });
        if (zipCloseFileInZip(zip) != ZIP_OK)
            throw std::runtime_error("cannot write zip entry");
    };
    const auto whole = [](const QByteArray& bytes) { return [bytes](const PieceWriter& write) { write(bytes); }; };
    entry(QStringLiteral("_rels/.rels"),
          whole("<?xml version=\"1.0\"?><Relationships "
                "xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\"><Relationship Id=\"rId1\" "
                "Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/officeDocument\" "
                "Target=\"xl/workbook.xml\"/></Relationships>"));
    entry(QStringLiteral("xl/workbook.xml"), whole(workbook));
    entry(QStringLiteral("xl/_rels/workbook.xml.rels"), whole(rels));
    for (int i = 0; i < sheets.size(); ++i)
        entry(QStringLiteral("xl/worksheets/sheet%1.xml").arg(i + 1), [&](const PieceWriter& write) {
            write("<?xml version=\"1.0\"?><worksheet " + ns + "><sheetData>");
            sheets[i].sheetData(write);
            write("</sheetData></worksheet>");
        });
    if (sharedStrings)
        entry(QStringLiteral("xl/sharedStrings.xml"), sharedStrings);
    if (!styles.isEmpty())
        entry(QStringLiteral("xl/styles.xml"), whole(styles));
    zipClose(zip, nullptr);
}

void writeCells(const QString& path, const QList<Sheet>& sheets)
{
    lxw_workbook* book = workbook_new(QFile::encodeName(path).constData());
    lxw_format* dateFormat = workbook_add_format(book);
    format_set_num_format(dateFormat, "dd/mm/yyyy");
    lxw_format* dateTimeFormat = workbook_add_format(book);
    format_set_num_format(dateTimeFormat, "yyyy-mm-dd hh:mm");
    for (const Sheet& sheet : sheets) {
        lxw_worksheet* ws = workbook_add_worksheet(book, sheet.name.toUtf8().constData());
        for (int r = 0; r < sheet.rows.size(); ++r) {
            for (int c = 0; c < sheet.rows[r].size(); ++c) {
                const Cell& cell = sheet.rows[r][c];
                if (const auto* s = std::get_if<QString>(&cell)) {
                    worksheet_write_string(ws, r, c, s->toUtf8().constData(), nullptr);
                } else if (const auto* d = std::get_if<double>(&cell)) {
                    worksheet_write_number(ws, r, c, *d, nullptr);
                } else if (const auto* dc = std::get_if<DateCell>(&cell)) {
                    const QDate day = dc->value.date();
                    const QTime time = dc->value.time();
                    lxw_datetime dt{day.year(), day.month(), day.day(), time.hour(), time.minute(), double(time.second())};
                    worksheet_write_datetime(ws, r, c, &dt, dc->withTime ? dateTimeFormat : dateFormat);
                }
            }
        }
    }
    if (workbook_close(book) != LXW_NO_ERROR)
        throw std::runtime_error("cannot write workbook");
}

} // namespace WorkbookFiles

namespace WorkbookFiles {

namespace {

void putU16(QByteArray& b, quint16 v) { b += char(v & 0xFF), b += char(v >> 8); }
void appendU32(QByteArray& b, quint32 v)
{
    for (int i = 0; i < 4; ++i)
        b += char((v >> (8 * i)) & 0xFF);
}

struct RawEntry {
    QByteArray name, data;
    quint16 method;
    quint32 crc, inflated;
};

// A zip written field by field, so an entry may hold any bytes and claim any size.
QByteArray rawZip(const QList<RawEntry>& entries)
{
    QByteArray out, directory;
    for (const RawEntry& e : entries) {
        const quint32 offset = quint32(out.size());
        const auto header = [&](QByteArray& b, bool central) {
            appendU32(b, central ? 0x02014b50 : 0x04034b50);
            if (central)
                putU16(b, 20);
            putU16(b, 20), putU16(b, 0), putU16(b, e.method), putU16(b, 0), putU16(b, 0x21);
            appendU32(b, e.crc), appendU32(b, quint32(e.data.size())), appendU32(b, e.inflated);
            putU16(b, quint16(e.name.size())), putU16(b, 0);
            if (central) {
                putU16(b, 0), putU16(b, 0), putU16(b, 0), appendU32(b, 0), appendU32(b, offset);
            }
            b += e.name;
        };
        header(out, false);
        out += e.data;
        header(directory, true);
    }
    const quint32 at = quint32(out.size());
    out += directory;
    appendU32(out, 0x06054b50);
    putU16(out, 0), putU16(out, 0), putU16(out, quint16(entries.size())), putU16(out, quint16(entries.size()));
    appendU32(out, quint32(directory.size())), appendU32(out, at), putU16(out, 0);
    return out;
}

RawEntry stored(const char* name, const QByteArray& data)
{
    return {name, data, 0, quint32(crc32(0, reinterpret_cast<const Bytef*>(data.constData()), uInt(data.size()))),
            quint32(data.size())};
}

} // namespace

void writeZeroBomb(const QString& path, qint64 inflatedBytes, qint64 claimedBytes)
{
    // One mebibyte of zeros, deflated with a full flush so that the block
    // stands alone: repeated, it inflates to as many mebibytes.
    constexpr qint64 chunk = 1 << 20;
    const QByteArray zeros(chunk, '\0');
    z_stream z{};
    deflateInit2(&z, 9, Z_DEFLATED, -15, 9, Z_DEFAULT_STRATEGY);
    QByteArray block(8192, Qt::Uninitialized);
    z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(zeros.constData()));
    z.avail_in = uInt(chunk);
    z.next_out = reinterpret_cast<Bytef*>(block.data());
    z.avail_out = uInt(block.size());
    deflate(&z, Z_FULL_FLUSH);
    block.resize(block.size() - z.avail_out);
    deflateEnd(&z);
    const qint64 chunks = inflatedBytes / chunk;
    QByteArray data;
    data.reserve(block.size() * chunks + 2);
    uLong crc = crc32(0, reinterpret_cast<const Bytef*>(zeros.constData()), uInt(chunk));
    const uLong chunkCrc = crc;
    for (qint64 i = 0; i < chunks; ++i)
        data += block;
    for (qint64 i = 1; i < chunks; ++i)
        crc = crc32_combine(crc, chunkCrc, chunk);
    data += QByteArray("\x03\x00", 2); // an empty final block
    const QByteArray ns = "xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\" "
                          "xmlns:r=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships\"";
    const QList<RawEntry> entries{
        stored("xl/workbook.xml", "<workbook " + ns + "><sheets><sheet name=\"S\" sheetId=\"1\" r:id=\"rId1\"/></sheets></workbook>"),
        stored("xl/_rels/workbook.xml.rels",
               "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\"><Relationship Id=\"rId1\" "
               "Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/worksheet\" "
               "Target=\"worksheets/sheet1.xml\"/></Relationships>"),
        {"xl/worksheets/sheet1.xml", data, 8, quint32(crc), quint32(claimedBytes ? claimedBytes : chunks * chunk)}};
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(rawZip(entries)) < 0)
        throw std::runtime_error("cannot write the zip bomb");
}

} // namespace WorkbookFiles
