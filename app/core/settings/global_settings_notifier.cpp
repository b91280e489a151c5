/*
 * Keeps one GlobalSettings in memory, filled from text preferences at the first read and replaced
 * whole by a save. Readers go through ensureLoaded, which does its work once and leaves either a
 * value or an error text. A save writes the preferences, then the memory, then signals, so a slot
 * that reads back gets the new settings.
 */
#include "settings/global_settings_notifier.h"

#include "seams/clock.h"
#include "settings/preferences.h"

GlobalSettingsNotifier::GlobalSettingsNotifier(Preferences& preferences, const Clock& clock, QObject* parent)
    : QObject(parent), m_preferences(preferences), m_clock(clock)
{
}

void GlobalSettingsNotifier::ensureLoaded()
{
    if (m_loaded)
        return;
    // Set before the work, so a failed load is not tried again at later reads; a successful save
    // clears its error.
    m_loaded = true;
    try {
        // Thrown to the catch below, so that an unreadable store ends as an error rather than
        // passing for one with no keys.
        if (!m_preferences.readable())
            throw std::runtime_error(tr("The preferences store cannot be read.").toStdString());
        GlobalSettings s = GlobalSettings::defaultSettings(m_clock);
        // A key that is absent takes the default; a stored empty text stays empty.
        auto textOr = [this](const char* key, const QString& fallback) {
            return m_preferences.text(QString::fromLatin1(key)).value_or(fallback);
        };
        s.orgName = textOr(orgNameKey, s.orgName);
        s.dateFormat = textOr(dateFormatKey, s.dateFormat);
        s.currencySymbol = textOr(currencySymbolKey, s.currencySymbol);
        s.thousandsSep = textOr(thousandsSepKey, s.thousandsSep);
        s.orgAddress = textOr(orgAddressKey, s.orgAddress);
        s.orgRegistration = textOr(orgRegistrationKey, s.orgRegistration);
        s.signatureLabel = textOr(signatureLabelKey, s.signatureLabel);
        s.thankYouLine = textOr(thankYouLineKey, s.thankYouLine);
        // Each end falls back on its own, when absent or unparsable, so a stored start can meet a
        // default end.
        auto dateOr = [this](const char* key, const QDateTime& fallback) {
            const auto stored = m_preferences.text(QString::fromLatin1(key));
            const QDateTime parsed = stored ? parseIsoDateTime(*stored) : QDateTime();
            return parsed.isValid() ? parsed : fallback;
        };
        s.periodStart = dateOr(periodStartKey, s.periodStart);
        s.periodEnd = dateOr(periodEndKey, s.periodEnd);
        m_value = s;
    } catch (const std::exception& e) {
        m_error = QString::fromUtf8(e.what());
    }
}

std::optional<GlobalSettings> GlobalSettingsNotifier::value()
{
    ensureLoaded();
    return m_value;
}

GlobalSettings GlobalSettingsNotifier::current()
{
    ensureLoaded();
    // The defaults are not kept: after a failed load value() stays empty.
    return m_value.value_or(GlobalSettings::defaultSettings(m_clock));
}

QString GlobalSettingsNotifier::loadError()
{
    ensureLoaded();
    return m_error;
}

// When a write throws, the keys before it are already stored, but the value in memory stays and
// changed() is not emitted.
void GlobalSettingsNotifier::save(const GlobalSettings& settings)
{
    m_preferences.setText(QString::fromLatin1(orgNameKey), settings.orgName);
    m_preferences.setText(QString::fromLatin1(dateFormatKey), settings.dateFormat);
    m_preferences.setText(QString::fromLatin1(currencySymbolKey), settings.currencySymbol);
    m_preferences.setText(QString::fromLatin1(thousandsSepKey), settings.thousandsSep);
    m_preferences.setText(QString::fromLatin1(periodStartKey), toStoredDateTime(settings.periodStart));
    m_preferences.setText(QString::fromLatin1(periodEndKey), toStoredDateTime(settings.periodEnd));
    m_preferences.setText(QString::fromLatin1(orgAddressKey), settings.orgAddress);
    m_preferences.setText(QString::fromLatin1(orgRegistrationKey), settings.orgRegistration);
    m_preferences.setText(QString::fromLatin1(signatureLabelKey), settings.signatureLabel);
    m_preferences.setText(QString::fromLatin1(thankYouLineKey), settings.thankYouLine);
    // Keeps a later first read from loading over the value just saved.
    m_loaded = true;
    m_value = settings;
    m_error.clear();
    emit changed();
}

void GlobalSettingsNotifier::updatePeriod(const QDateTime& start, const QDateTime& end)
{
    save(current().copyWith({}, {}, {}, {}, start, end));
}
#include <QCoreApplication>
