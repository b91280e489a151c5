#pragma once

#include <QList>
#include <QString>
#include <QStringMatcher>

// The searched fields of every loaded record, lower-cased once at load, so a
// keystroke costs one substring scan per field and allocates nothing.
class SearchIndex {
public:
    enum class Folding { LowerCase, AsStored };

    // What is searched for: the typed text lower-cased (never trimmed); empty matches all.
    class Needle {
    public:
        bool isEmpty() const { return m_empty; }

    private:
        friend class SearchIndex;
        explicit Needle(const QString& text) : m_empty(text.isEmpty()), m_matcher(text, Qt::CaseSensitive) {}
        bool m_empty;
        QStringMatcher m_matcher;
    };

    explicit SearchIndex(int fieldsPerRecord, Folding folding = Folding::LowerCase);

    void clear(qsizetype expectedRecords = 0);
    void add(std::initializer_list<QString> fields); // exactly fieldsPerRecord of them
    qsizetype size() const { return m_fields.size() / m_stride; }

    Needle needle(const QString& text) const;
    // True when any field of the record contains the needle.
    bool matches(qsizetype record, const Needle& needle) const;

private:
    int m_stride;
    Folding m_folding;
    QList<QString> m_fields;
};
