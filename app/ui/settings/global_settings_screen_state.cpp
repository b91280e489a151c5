/*
 * Backs the settings form: it copies the stored settings into editable fields, previews them and
 * writes them back. load connects to the settings notifier once, and refresh fills the fields from
 * the first value it finds; later changes leave the user's edits alone. The currency is held as a
 * row of currencyOptions, whose last row switches to a symbol typed by the user. save checks the
 * name and symbol, lays the form over the settings in force and leaves the page only if no write
 * has thrown.
 */
#include "ui/settings/global_settings_screen_state.h"

#include "backup/daily_backup.h"
#include "backup/safety_copies.h"
#include "settings/database_stores.h"

#include <QDesktopServices>
#include <QDir>
#include <QUrl>

#include "seams/interaction.h"
#include "seams/page_navigator.h"
#include "settings/app_context.h"
#include "settings/global_settings_notifier.h"

namespace {
// A marker in the symbol column, not a symbol: choosing the row that carries it turns on the
// custom field.
const QString customValue = QStringLiteral("Custom");
}

const QList<CurrencyOption>& GlobalSettingsScreenState::currencyOptions()
{
    // The custom row must stay last: initFromSettings leaves the last row out of its search and
    // falls back on it. The labels are only marked for translation here, and currencyLabels()
    // translates them.
    static const QList<CurrencyOption> options = {
        {QStringLiteral("₹"), QT_TRANSLATE_NOOP("GlobalSettingsScreenState", "₹  Indian Rupee")},
        {QStringLiteral("$"), QT_TRANSLATE_NOOP("GlobalSettingsScreenState", "$  US Dollar")},
        {QStringLiteral("€"), QT_TRANSLATE_NOOP("GlobalSettingsScreenState", "€  Euro")},
        {QStringLiteral("£"), QT_TRANSLATE_NOOP("GlobalSettingsScreenState", "£  British Pound")},
        {QStringLiteral("¥"), QT_TRANSLATE_NOOP("GlobalSettingsScreenState", "¥  Japanese Yen")},
        {QStringLiteral("¥"), QT_TRANSLATE_NOOP("GlobalSettingsScreenState", "¥  Chinese Yuan")},
        {QStringLiteral("₩"), QT_TRANSLATE_NOOP("GlobalSettingsScreenState", "₩  Korean Won")},
        {QStringLiteral("₦"), QT_TRANSLATE_NOOP("GlobalSettingsScreenState", "₦  Nigerian Naira")},
        {QStringLiteral("৳"), QT_TRANSLATE_NOOP("GlobalSettingsScreenState", "৳  Bangladeshi Taka")},
        {QStringLiteral("₱"), QT_TRANSLATE_NOOP("GlobalSettingsScreenState", "₱  Philippine Peso")},
        {QStringLiteral("฿"), QT_TRANSLATE_NOOP("GlobalSettingsScreenState", "฿  Thai Baht")},
        {QStringLiteral("₫"), QT_TRANSLATE_NOOP("GlobalSettingsScreenState", "₫  Vietnamese Dong")},
        {QStringLiteral("kr"), QT_TRANSLATE_NOOP("GlobalSettingsScreenState", "kr  Swedish/Norwegian Krona")},
        {QStringLiteral("Fr"), QT_TRANSLATE_NOOP("GlobalSettingsScreenState", "Fr  Swiss Franc")},
        {QStringLiteral("AED"), QT_TRANSLATE_NOOP("GlobalSettingsScreenState", "AED  UAE Dirham")},
        {QStringLiteral("RM"), QT_TRANSLATE_NOOP("GlobalSettingsScreenState", "RM  Malaysian Ringgit")},
        {QStringLiteral("S$"), QT_TRANSLATE_NOOP("GlobalSettingsScreenState", "S$  Singapore Dollar")},
        {QStringLiteral("A$"), QT_TRANSLATE_NOOP("GlobalSettingsScreenState", "A$  Australian Dollar")},
        {QStringLiteral("C$"), QT_TRANSLATE_NOOP("GlobalSettingsScreenState", "C$  Canadian Dollar")},
        {QStringLiteral("R"), QT_TRANSLATE_NOOP("GlobalSettingsScreenState", "R  South African Rand")},
        {customValue, QT_TRANSLATE_NOOP("GlobalSettingsScreenState", "Custom…")},
    };
    return options;
}

const QStringList& GlobalSettingsScreenState::datePatternChoices()
{
    // The form keeps the pattern's text, not its position here, so a stored pattern that is not on
    // this list survives a save unless the user picks another.
    static const QStringList patterns = {QStringLiteral("dd/MM/yyyy"), QStringLiteral("MM/dd/yyyy"),
                                         QStringLiteral("dd-MMM-yyyy"), QStringLiteral("yyyy-MM-dd")};
    return patterns;
}

const QStringList& GlobalSettingsScreenState::groupingValues()
{
    // Paired by position with groupingLabels(): 0 is Indian, 1 international. Both lists must
    // change together.
    static const QStringList values = {QStringLiteral("indian"), QStringLiteral("international")};
    return values;
}

GlobalSettingsScreenState::GlobalSettingsScreenState(QObject* parent) : ScreenState(parent) {}

QStringList GlobalSettingsScreenState::currencyLabels() const
{
    QStringList labels;
    // tr() needs a C string. The temporary UTF-8 array lives until the end of the statement, long
    // enough for the lookup.
    for (const CurrencyOption& option : currencyOptions())
        labels << tr(option.label.toUtf8().constData());
    return labels;
}

QStringList GlobalSettingsScreenState::groupingLabels() const
{
    return {tr("1,00,00,000  (Indian)"), tr("10,000,000  (International)")};
}

QStringList GlobalSettingsScreenState::languageLabels()
{
    // Each language is named in itself and left untranslated, so its readers can find it under any
    // interface language. setLanguageIndex casts the position to InterfaceLanguage, so the order
    // must match that enum's values.
    return {QStringLiteral("English"), QStringLiteral("മലയാളം")};
}

void GlobalSettingsScreenState::setLanguageIndex(int index)
{
    if (index < 0 || index >= languageLabels().size() || index == languageIndex())
        return;
    m_language = static_cast<InterfaceLanguage>(index);
    emit languageIndexChanged();
}

void GlobalSettingsScreenState::load()
{
    // Only the first call reads the daily backup and language choices and connects. A repeated
    // load() goes straight to refresh, which avoids a second connection and keeps unsaved choices.
    if (!m_notifier) {
        m_dailyBackup = DailyBackup::isOn(stores().preferences());
        emit dailyBackupChanged();
        setLanguageIndex(static_cast<int>(stores().interfaceLanguage().language()));
        m_notifier = &stores().settings();
        connect(m_notifier, &GlobalSettingsNotifier::changed, this, &GlobalSettingsScreenState::refresh);
    }
    refresh();
}

void GlobalSettingsScreenState::refresh()
{
    if (!m_notifier)
        return;
    const std::optional<GlobalSettings> settings = m_notifier->value();
    if (!settings) {
        // Once the form is shown it stays; only a screen without settings shows the failure.
        if (!m_initialised)
            setPhase(Phase::Failed, m_notifier->loadError());
        return;
    }
    // Only the first value fills the form; a later change from the notifier would otherwise
    // overwrite what the user is typing.
    if (!m_initialised)
        initFromSettings(*settings);
    setPhase(Phase::Ready);
}

void GlobalSettingsScreenState::initFromSettings(const GlobalSettings& settings)
{
    m_initialised = true;
    setOrgName(settings.orgName);
    // The whole settings object is copied, but save() takes only the address, registration,
    // signature label and thank-you line from it.
    m_receiptTexts = settings;
    emit receiptTextsChanged();
    m_datePattern = settings.dateFormat;
    m_grouping = settings.thousandsSep;
    const QList<CurrencyOption>& options = currencyOptions();
    // Starts on the custom row and moves off it only when a listed symbol matches. A stored "CHF"
    // matches none, so the row stays 20, the last, and the symbol goes to the custom field.
    m_currencyIndex = options.size() - 1;
    for (int i = 0; i < options.size() - 1; ++i) {
        // The first match wins: "¥" stands in two rows, so a stored "¥" selects the Japanese Yen
        // row.
        if (options[i].symbol == settings.currencySymbol) {
            m_currencyIndex = i;
            break;
        }
    }
    m_custom = selectedCurrencyValue() == customValue;
    if (m_custom)
        setCustomSymbol(settings.currencySymbol);
    emit selectionChanged();
}

// The caller passes the text to change by reference, and one signal serves whichever it is.
void GlobalSettingsScreenState::setReceiptText(QString& field, const QString& text)
{
    if (field == text)
        return;
    field = text;
    emit receiptTextsChanged();
}

void GlobalSettingsScreenState::setPhase(Phase phase, const QString& error)
{
    // The error is compared too, so a new message is announced even when the phase stays Failed.
    if (phase == m_phase && error == m_errorText)
        return;
    m_phase = phase;
    m_errorText = error;
    emit phaseChanged();
}

void GlobalSettingsScreenState::setOrgName(const QString& name)
{
    if (name == m_orgName)
        return;
    m_orgName = name;
    emit orgNameChanged();
}

void GlobalSettingsScreenState::setCustomSymbol(const QString& symbol)
{
    // Cut before the comparison, so typing past the limit counts as no change and sends no signal.
    // left() counts UTF-16 units, not visible characters.
    const QString cut = symbol.left(customSymbolLimit);
    if (cut == m_customSymbol)
        return;
    m_customSymbol = cut;
    emit customSymbolChanged();
}

void GlobalSettingsScreenState::setCurrencyIndex(int index)
{
    if (index < 0 || index >= currencyOptions().size() || index == m_currencyIndex)
        return;
    m_currencyIndex = index;
    m_custom = selectedCurrencyValue() == customValue; // the custom field keeps its text while hidden
    emit selectionChanged();
}

void GlobalSettingsScreenState::setDateIndex(int index)
{
    if (index < 0 || index >= datePatternChoices().size())
        return;
    m_datePattern = datePatternChoices().at(index);
    emit selectionChanged();
}

void GlobalSettingsScreenState::setGroupingIndex(int index)
{
    if (index < 0 || index >= groupingValues().size())
        return;
    m_grouping = groupingValues().at(index);
    emit selectionChanged();
}

GlobalSettings GlobalSettingsScreenState::previewSettings() const
{
    // Starts from a default object and takes only the format choices, so the previews show unsaved
    // edits without touching the stored settings.
    GlobalSettings settings;
    settings.dateFormat = m_datePattern;
    settings.thousandsSep = m_grouping;
    // An empty custom symbol is previewed as "?", so the amount keeps its shape while the user has
    // yet to type one; save() refuses it.
    if (!m_custom)
        settings.currencySymbol = selectedCurrencyValue();
    else
        settings.currencySymbol = m_customSymbol.isEmpty() ? QStringLiteral("?") : m_customSymbol;
    return settings;
}

QString GlobalSettingsScreenState::datePreview() const
{
    return previewSettings().formatDateTime(clock().now());
}

QString GlobalSettingsScreenState::amountPreview() const { return previewSettings().formatCurrency(previewAmount); }

void GlobalSettingsScreenState::save()
{
    Interaction& interaction = this->interaction();
    const QString name = m_orgName.trimmed();
    if (name.isEmpty()) {
        interaction.showSnack(tr("Organization name is required."));
        return;
    }
    // A custom symbol of nothing but spaces is trimmed to empty and refused like a missing one.
    const QString symbol = m_custom ? m_customSymbol.trimmed() : selectedCurrencyValue();
    if (symbol.isEmpty()) {
        interaction.showSnack(tr("Please enter a currency symbol."));
        return;
    }
    GlobalSettingsNotifier& notifier = stores().settings();
    // Read afresh from the notifier and not from the values the form was filled with, so settings
    // without a field here keep their latest state. Defaults are used only when no settings are
    // loaded.
    const GlobalSettings base = notifier.value().value_or(GlobalSettings::defaultSettings(clock()));
    try {
        DailyBackup::setOn(stores().preferences(), m_dailyBackup);
        GlobalSettings saved = base.copyWith(name, m_datePattern, symbol, m_grouping);
        saved.orgAddress = m_receiptTexts.orgAddress.trimmed();
        saved.orgRegistration = m_receiptTexts.orgRegistration.trimmed();
        // A receipt always has a label under its signature line.
        const QString label = m_receiptTexts.signatureLabel.trimmed();
        // A blank label falls back on the one a default GlobalSettings carries.
        saved.signatureLabel = label.isEmpty() ? GlobalSettings().signatureLabel : label;
        saved.thankYouLine = m_receiptTexts.thankYouLine.trimmed();
        notifier.save(saved);
        // Comes after the settings are saved, so an exception from that step leaves the interface
        // language as it was.
        stores().interfaceLanguage().setLanguage(m_language);
    } catch (const std::exception& e) {
        // Nothing was saved as far as the user can tell: stay on the form with every field kept.
        interaction.showSnack(tr("Error: %1").arg(QString::fromUtf8(e.what())), Interaction::SnackKind::Error);
        return;
    }
    interaction.showSnack(tr("Settings saved successfully."), Interaction::SnackKind::Success);
    // Reached only when no write threw, since the handler above returns and keeps the form open.
    navigator().pop();
}

void GlobalSettingsScreenState::setDailyBackup(bool on)
{
    if (m_dailyBackup != on) {
        m_dailyBackup = on;
        emit dailyBackupChanged();
    }
}

QString GlobalSettingsScreenState::safetyCopiesFolder() const
{
    // Native separators because the path is shown to the user, with backslashes on Windows.
    return QDir::toNativeSeparators(SafetyCopies::besideBooks(stores().databases().actualPath()).folder());
}

void GlobalSettingsScreenState::openSafetyCopiesFolder()
{
    const QString folder = safetyCopiesFolder();
    // mkpath creates the folder if it is not there yet and also succeeds when it exists, so the
    // system is not asked to open a missing folder. If either step fails, the snack names the
    // path.
    if (!QDir().mkpath(folder) || !QDesktopServices::openUrl(QUrl::fromLocalFile(folder)))
        interaction().showSnack(tr("Could not open the folder %1.").arg(folder), Interaction::SnackKind::Error);
}
