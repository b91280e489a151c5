#pragma once

#include <array>
#include <string>
#include <QList>
#include <QString>
#include <string_view>
#include <vector>

// The searched fields of every loaded record, folded (lower-cased) once at
// load and kept end to end in one UTF-8 text, each field closed by a 0xFF
// byte (which UTF-8 never holds, so no hit spans two fields). A search scans
// that text once for the needle's rarest byte, checks the needle there, and
// on a hit skips to the next record, so a keystroke over a million records
// costs a few milliseconds.
class SearchIndex {
public:
    // The searched text is always lower-cased; the fields are lower-cased or kept as stored.
    enum class Folding { LowerCase, AsStored };

    explicit SearchIndex(int fieldsPerRecord, Folding folding = Folding::LowerCase);

    // Reserves for about `expectedBytes` of texts (field ends included), or 16 bytes a field when not known.
    void clear(qsizetype expectedRecords = 0, qsizetype expectedBytes = -1);
    void add(std::initializer_list<QString> fields); // exactly fieldsPerRecord of them

    // The same, field by field from UTF-8 pieces (a field is its pieces end
    // to end); endRecord() after the record's last field.
    void addField(std::initializer_list<std::string_view> pieces);
    void endRecord();

    // Gives back what clear() reserved beyond the records added.
    void finish();
    qsizetype size() const { return qsizetype(m_recordStarts.size()) - 1; }

    // The records (ascending) of which any field contains `text` lower-cased
    // and never trimmed; every record for an empty text.
    QList<qsizetype> matching(const QString& text) const;

private:
    // A text this long is scanned on several threads, up to maxStretches.
    static constexpr size_t bytesPerStretch = 1 << 20;
    static constexpr size_t maxStretches = 4;

    void appendFolded(std::string_view piece);
    // The records in [firstRecord, endRecord) holding the needle, found from its byte at `rare`.
    QList<qsizetype> scan(const std::string& needle, size_t rare, qsizetype firstRecord, qsizetype endRecord) const;

    int m_stride;
    Folding m_folding;
    std::string m_text;
    std::vector<qsizetype> m_recordStarts; // one per record, plus the end
    std::array<qsizetype, 256> m_byteCounts{};
};

// The records in both ascending lists.
QList<qsizetype> intersectSorted(const QList<qsizetype>& a, const QList<qsizetype>& b);
