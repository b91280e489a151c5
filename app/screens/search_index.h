#pragma once

#include <QList>
#include <QString>

// The searched fields of every loaded record, folded (lower-cased) once at
// load and kept end to end in one text, each field closed by a separator.
// A search scans that text once and maps each hit to its record, so a
// keystroke over 100,000 records costs a few milliseconds and no field is
// lower-cased again.
class SearchIndex {
public:
    // The searched text is always lower-cased; the fields are lower-cased or kept as stored.
    enum class Folding { LowerCase, AsStored };

    explicit SearchIndex(int fieldsPerRecord, Folding folding = Folding::LowerCase);

    void clear(qsizetype expectedRecords = 0);
    void add(std::initializer_list<QString> fields); // exactly fieldsPerRecord of them
    // Folds what was added in one pass; call it once after the last add().
    void finish();
    qsizetype size() const { return (m_fieldStarts.size() - 1) / m_stride; }

    // The records (ascending) of which any field contains `text` lower-cased
    // and never trimmed; every record for an empty text.
    QList<qsizetype> matching(const QString& text) const;

private:
    QList<qsizetype> matchingFieldByField(const QString& needle) const;
    QStringView field(qsizetype index) const;

    int m_stride;
    Folding m_folding;
    bool m_finished = true;
    QString m_text;
    QList<qsizetype> m_fieldStarts; // one per field, plus the end
};

// The records in both ascending lists.
QList<qsizetype> intersectSorted(const QList<qsizetype>& a, const QList<qsizetype>& b);
