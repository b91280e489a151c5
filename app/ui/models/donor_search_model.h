#pragma once

#include "database/records.h"

#include <QAbstractListModel>
#include <QtQml/qqmlregistration.h>

// The donors of the "Search Donor" dialog, filtered on every keystroke: the
// name in lower case contains the text in lower case, or the code written in
// decimal contains the text as typed. The text is not trimmed.
class DonorSearchModel : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Owned by HomeScreenState")
    Q_PROPERTY(QString searchText READ searchText WRITE setSearchText NOTIFY searchTextChanged)
public:
    enum Role { DonorCodeRole = Qt::UserRole + 1, DonorNameRole, FamilyNameRole };

    explicit DonorSearchModel(QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    void setDonors(QList<Donor> donors); // also clears the search text
    QString searchText() const { return m_text; }
    void setSearchText(const QString& text);
    std::optional<Donor> donorAt(int row) const;

signals:
    void searchTextChanged();

private:
    void applyFilter();

    QList<Donor> m_donors;
    QList<qsizetype> m_shown;
    QString m_text;
};
