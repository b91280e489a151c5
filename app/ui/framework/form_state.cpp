/*
 * Fills the dialog's fields, keeps the opening values for isChanged() to compare against, and
 * signals when the dialog opens or closes.
 */
#include "ui/framework/form_state.h"

FormState::FormState(QObject* parent) : QObject(parent) {}

void FormState::open(bool editing, const QVariantMap& values)
{
    ++m_generation;
    // The fields are filled before openChanged, so whatever reacts to the signal already reads the
    // new values.
    for (auto it = values.begin(); it != values.end(); ++it)
        m_fields.insert(it.key(), it.value());
    m_opened = values;
    m_editing = editing;
    m_open = true;
    emit openChanged();
}

void FormState::closeIfStill(int generation)
{
    if (generation == m_generation)
        close();
}

void FormState::close()
{
    if (!m_open)
        return;
    m_open = false;
    emit openChanged();
}

bool FormState::isChanged() const
{
    for (const QString& key : m_fields.keys()) {
        const QVariant now = m_fields.value(key);
        const QVariant then = m_opened.value(key);
        // One text side is enough: " Ann " equals "Ann", and a missing value equals a blank text.
        if (now.typeId() == QMetaType::QString || then.typeId() == QMetaType::QString) {
            if (now.toString().trimmed() != then.toString().trimmed())
                return true;
        } else if (now != then) {
            return true;
        }
    }
    return false;
}
