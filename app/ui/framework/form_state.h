#pragma once

#include <optional>
#include <QObject>
#include <QQmlPropertyMap>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

// The add/edit dialog of a screen: whether it is open, whether it edits an
// existing record, and its field values, which QML binds and writes back
// (form.fields.name). Each open() starts a new generation, so an answer of
// the database that arrives after the user closed or reopened the dialog
// does not close the new one.
class FormState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Owned by a screen state")
    Q_PROPERTY(bool open READ isOpen NOTIFY openChanged)
    Q_PROPERTY(bool editing READ isEditing NOTIFY openChanged)
    Q_PROPERTY(QQmlPropertyMap* fields READ fields CONSTANT)
public:
    explicit FormState(QObject* parent = nullptr);

    void open(bool editing, const QVariantMap& values);
    // Closes the dialog if it still shows the given generation.
    void closeIfStill(int generation);
    Q_INVOKABLE void close(); // "Cancel" or any other way of dismissing it

    bool isOpen() const { return m_open; }
    bool isEditing() const { return m_editing; }
    int generation() const { return m_generation; }
    QQmlPropertyMap* fields() { return &m_fields; }

    QString text(const QString& key) const { return m_fields.value(key).toString(); }
    // The trimmed text, or absent when it is blank (never stored as empty text).
    std::optional<QString> optionalText(const QString& key) const
    {
        const QString trimmed = text(key).trimmed();
        return trimmed.isEmpty() ? std::nullopt : std::optional<QString>(trimmed);
    }
    void setValue(const QString& key, const QVariant& value) { m_fields.insert(key, value); }
    // Some value differs from what the dialog opened with (blanks around a text aside).
    Q_INVOKABLE bool isChanged() const;

signals:
    void openChanged();

private:
    bool m_open = false;
    bool m_editing = false;
    int m_generation = 0;
    QQmlPropertyMap m_fields;
    QVariantMap m_opened;
};
