#pragma once

#include "settings/global_settings.h"
#include "settings/interface_language.h"
#include "ui/framework/screen_state.h"

#include <QList>

#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

class GlobalSettingsNotifier;

// One entry of the currency drop-down: the stored symbol and what the list shows.
struct CurrencyOption {
    QString symbol;
    QString label;
};

// The settings screen's state: the organisation name, date pattern, currency
// symbol and grouping being edited, their previews, the screens' language,
// and the save.
class GlobalSettingsScreenState : public ScreenState {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Phase phase READ phase NOTIFY phaseChanged)
    Q_PROPERTY(QString errorText READ errorText NOTIFY phaseChanged)
    Q_PROPERTY(QString orgName READ orgName WRITE setOrgName NOTIFY orgNameChanged)
    Q_PROPERTY(QString customSymbol READ customSymbol WRITE setCustomSymbol NOTIFY customSymbolChanged)
    Q_PROPERTY(int customSymbolMaxLength READ customSymbolMaxLength CONSTANT)
    Q_PROPERTY(QStringList currencyLabels READ currencyLabels NOTIFY languageChanged)
    Q_PROPERTY(QStringList datePatterns READ datePatterns CONSTANT)
    Q_PROPERTY(QStringList groupingLabels READ groupingLabels NOTIFY languageChanged)
    Q_PROPERTY(int currencyIndex READ currencyIndex WRITE setCurrencyIndex NOTIFY selectionChanged)
    Q_PROPERTY(int dateIndex READ dateIndex WRITE setDateIndex NOTIFY selectionChanged)
    Q_PROPERTY(int groupingIndex READ groupingIndex WRITE setGroupingIndex NOTIFY selectionChanged)
    Q_PROPERTY(QString selectedDatePattern READ selectedDatePattern NOTIFY selectionChanged)
    Q_PROPERTY(QString selectedGrouping READ selectedGrouping NOTIFY selectionChanged)
    Q_PROPERTY(bool custom READ custom NOTIFY selectionChanged)
    Q_PROPERTY(QString datePreview READ datePreview NOTIFY selectionChanged)
    Q_PROPERTY(QString amountPreview READ amountPreview NOTIFY selectionChanged)
    Q_PROPERTY(bool dailyBackup READ dailyBackup WRITE setDailyBackup NOTIFY dailyBackupChanged)
    // The screens' language: each choice named in its own language.
    Q_PROPERTY(QStringList languageLabels READ languageLabels CONSTANT)
    Q_PROPERTY(int languageIndex READ languageIndex WRITE setLanguageIndex NOTIFY languageIndexChanged)
    // Printed on receipts and giving statements.
    Q_PROPERTY(QString orgAddress READ orgAddress WRITE setOrgAddress NOTIFY receiptTextsChanged)
    Q_PROPERTY(QString orgRegistration READ orgRegistration WRITE setOrgRegistration NOTIFY receiptTextsChanged)
    Q_PROPERTY(QString signatureLabel READ signatureLabel WRITE setSignatureLabel NOTIFY receiptTextsChanged)
    Q_PROPERTY(QString thankYouLine READ thankYouLine WRITE setThankYouLine NOTIFY receiptTextsChanged)
    Q_PROPERTY(QString safetyCopiesFolder READ safetyCopiesFolder CONSTANT)
public:
    enum class Phase { Loading, Ready, Failed };
    Q_ENUM(Phase)

    static const QList<CurrencyOption>& currencyOptions(); // the 21 entries, "Custom" last
    static const QStringList& datePatternChoices();
    static const QStringList& groupingValues();            // "indian", "international"
    static constexpr int customSymbolLimit = 5;
    static constexpr double previewAmount = 1234567;

    explicit GlobalSettingsScreenState(QObject* parent = nullptr);

    // Watches the settings store; fills the fields once, when the settings are first there.
    void load() override;
    // "SAVE SETTINGS": checks, saves all settings with the period unchanged, closes the screen.
    Q_INVOKABLE void save();

    Phase phase() const { return m_phase; }
    QString orgAddress() const { return m_receiptTexts.orgAddress; }
    void setOrgAddress(const QString& text) { setReceiptText(m_receiptTexts.orgAddress, text); }
    QString orgRegistration() const { return m_receiptTexts.orgRegistration; }
    void setOrgRegistration(const QString& text) { setReceiptText(m_receiptTexts.orgRegistration, text); }
    QString signatureLabel() const { return m_receiptTexts.signatureLabel; }
    void setSignatureLabel(const QString& text) { setReceiptText(m_receiptTexts.signatureLabel, text); }
    QString thankYouLine() const { return m_receiptTexts.thankYouLine; }
    void setThankYouLine(const QString& text) { setReceiptText(m_receiptTexts.thankYouLine, text); }
    QString errorText() const { return m_errorText.isEmpty() ? QString() : tr("Error: %1").arg(m_errorText); }
    QString orgName() const { return m_orgName; }
    void setOrgName(const QString& name);
    QString customSymbol() const { return m_customSymbol; }
    void setCustomSymbol(const QString& symbol); // cut to customSymbolLimit characters
    int customSymbolMaxLength() const { return customSymbolLimit; }

    QStringList currencyLabels() const;
    QStringList datePatterns() const { return datePatternChoices(); }
    QStringList groupingLabels() const;

    int currencyIndex() const { return m_currencyIndex; }
    void setCurrencyIndex(int index);
    int dateIndex() const { return datePatternChoices().indexOf(m_datePattern); }
    void setDateIndex(int index);
    int groupingIndex() const { return groupingValues().indexOf(m_grouping); }
    void setGroupingIndex(int index);

    QString selectedCurrencyValue() const { return currencyOptions().at(m_currencyIndex).symbol; }
    QString selectedDatePattern() const { return m_datePattern; }
    QString selectedGrouping() const { return m_grouping; }
    bool custom() const { return m_custom; }

    // The daily safety copy of the actual books, saved with the rest; where the copies are.
    bool dailyBackup() const { return m_dailyBackup; }
    void setDailyBackup(bool on);
    QString safetyCopiesFolder() const;
    Q_INVOKABLE void openSafetyCopiesFolder();

    // Saved with the rest and applied to every screen at once.
    static QStringList languageLabels();
    int languageIndex() const { return static_cast<int>(m_language); }
    void setLanguageIndex(int index);

    // Follow the drop-downs; typing alone does not redraw them.
    QString datePreview() const;
    QString amountPreview() const;

signals:
    void phaseChanged();
    void orgNameChanged();
    void customSymbolChanged();
    void selectionChanged();
    void dailyBackupChanged();
    void languageIndexChanged();
    void receiptTextsChanged();

private:
    void refresh();
    void initFromSettings(const GlobalSettings& settings);
    void setPhase(Phase phase, const QString& error = {}); // the error as the store said it
    void retranslate() override
    {
        emit phaseChanged();
        emit selectionChanged(); // the combo boxes' new labels keep their choice
    }
    void setReceiptText(QString& field, const QString& text);
    GlobalSettings previewSettings() const;

    QPointer<GlobalSettingsNotifier> m_notifier;
    Phase m_phase = Phase::Loading;
    QString m_errorText;
    QString m_orgName;
    QString m_customSymbol;
    QString m_datePattern = QStringLiteral("dd/MM/yyyy");
    int m_currencyIndex = 0; // "₹  Indian Rupee"
    QString m_grouping = QStringLiteral("indian");
    bool m_custom = false;
    bool m_dailyBackup = true;
    InterfaceLanguage m_language = InterfaceLanguage::English;
    bool m_initialised = false;
    GlobalSettings m_receiptTexts; // only its receipt lines are used
};
