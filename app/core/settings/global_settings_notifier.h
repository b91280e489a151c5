#pragma once

#include "settings/global_settings.h"

#include <optional>
#include <QObject>

class Clock;
class Preferences;

// The settings store: loads the six preferences at first read, saves them all
// on every change, and tells observers when the value changes.
class GlobalSettingsNotifier : public QObject {
    Q_OBJECT
public:
    static constexpr const char* orgNameKey = "org_name";
    static constexpr const char* dateFormatKey = "date_format";
    static constexpr const char* currencySymbolKey = "currency_symbol";
    static constexpr const char* thousandsSepKey = "thousands_sep";
    static constexpr const char* periodStartKey = "period_start";
    static constexpr const char* periodEndKey = "period_end";
    static constexpr const char* orgAddressKey = "org_address";
    static constexpr const char* orgRegistrationKey = "org_registration";
    static constexpr const char* signatureLabelKey = "receipt_signature_label";
    static constexpr const char* thankYouLineKey = "thank_you_line";

    GlobalSettingsNotifier(Preferences& preferences, const Clock& clock, QObject* parent = nullptr);

    // The loaded value, or nothing when the load failed.
    std::optional<GlobalSettings> value();
    // The loaded value, or the defaults of today when there is none.
    GlobalSettings current();
    QString loadError();

    void save(const GlobalSettings& settings); // writes all six keys in order; throws on failure
    void updatePeriod(const QDateTime& start, const QDateTime& end);

signals:
    void changed();

private:
    void ensureLoaded();

    Preferences& m_preferences;
    const Clock& m_clock;
    bool m_loaded = false;
    std::optional<GlobalSettings> m_value;
    QString m_error;
};
