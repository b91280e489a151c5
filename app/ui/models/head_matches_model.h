#pragma once

#include "database/records.h"

#include <optional>
#include <QAbstractListModel>
#include <QtQml/qqmlregistration.h>

// The account heads whose name holds the typed text anywhere, case-blind
// and in any Unicode composition (Malayalam typed with or without the
// precomposed letters finds the same head); names that begin with it come
// first. One match is highlighted for the arrows and Enter.
class HeadMatchesModel : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Owned by EntryFormState")
    Q_PROPERTY(int count READ count NOTIFY countChanged)
    Q_PROPERTY(int highlighted READ highlighted WRITE setHighlighted NOTIFY highlightedChanged)
public:
    enum Role { NameRole = Qt::UserRole + 1, CategoryRole };

    explicit HeadMatchesModel(QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    void setHeads(const QList<AccountHead>& heads);
    void setQuery(const QString& text);
    int count() const { return int(m_shown.size()); }
    int highlighted() const { return m_highlighted; }
    void setHighlighted(int row);
    void moveHighlight(int by); // stops at either end
    std::optional<AccountHead> highlightedHead() const;

signals:
    void countChanged();
    void highlightedChanged();

private:
    static QString folded(const QString& text);
    void applyFilter();

    QList<AccountHead> m_heads;
    QList<QString> m_foldedNames;
    QList<qsizetype> m_shown;
    QString m_query;
    int m_highlighted = -1;
};
