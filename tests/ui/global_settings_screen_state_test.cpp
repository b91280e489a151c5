/*
 * Drives the state object behind the global settings screen without any window. Most tests store
 * raw preference texts, open a state on them, change fields through its setters and then look at
 * what save() left in the preferences, the settings notifier, the snack list and the navigator.
 * Edits live in the state alone until save(), so several tests check the stores for what must not
 * have changed. Two tests run on a preferences store that fails, one while loading and one while
 * saving. The last two cover the daily backup switch and the interface language, which are saved
 * along with the other fields.
 */
#include "backup/daily_backup.h"
#include "case_printing.h"
#include "recording_navigator.h"
#include "scripted_file_chooser.h"
#include "scripted_interaction.h"
#include "settings/global_settings_notifier.h"
#include "settings/interface_language.h"
#include "test_context.h"
#include "ui/framework/screen_services.h"
#include "ui/settings/global_settings_screen_state.h"
#include "wait_for.h"

#include <gtest/gtest.h>
#include <QDir>

namespace {

using State = GlobalSettingsScreenState;

// Looks for the whole label because a symbol can be ambiguous: ¥ belongs to two entries. A label
// that is not offered gives -1.
int indexOfLabel(const QString& label) { return State().currencyLabels().indexOf(label); }

// Gives each test its own context and scripted services. The date is fixed at 5 June 2026, and the
// expected date previews depend on it.
class GlobalSettingsScreenStateTest : public testing::Test {
protected:

    Preferences& preferences() { return context.context().preferences(); }
    GlobalSettingsNotifier& settings() { return context.context().settings(); }

    // A screen opened on the given stored settings.
    std::unique_ptr<State> open(const QHash<QString, QString>& stored = {})
    {
        // The texts must be stored before load(), which fills the fields from them. Texts from an
        // earlier open() in the same test stay, so a later open() without arguments shows what the
        // last save left behind.
        for (auto it = stored.begin(); it != stored.end(); ++it)
            preferences().setText(it.key(), it.value());
        auto state = std::make_unique<State>();
        // attach() hands over the services through which load() reaches the settings, so it has to
        // come first.
        state->attach(services);
        state->load();
        return state;
    }

    QStringList snackTexts() const
    {
        // Comparing the whole list also proves the number of snacks: a second message would make
        // the comparison fail.
        QStringList texts;
        for (const auto& snack : interaction.snacks)
            texts << snack.text;
        return texts;
    }

    TestContext context{QDate(2026, 6, 5)};
    ScriptedInteraction interaction;
    ScriptedFileChooser chooser;
    RecordingNavigator navigator;
    // Built from the four members above, so it must stay declared after them: members are
    // initialised in the order of declaration.
    ScreenServices services{context.context(), interaction, chooser, navigator};
};

TEST_F(GlobalSettingsScreenStateTest, OffersTheCurrenciesPatternsAndGroupings)
{
    const auto& options = State::currencyOptions();
    // Stops the test on a wrong size, because the fixed indexes below would otherwise run past the
    // end of the list.
    ASSERT_EQ(options.size(), 21);
    // A label is the symbol, two spaces and the name, so the part before the double space must be
    // the symbol: "¥  Japanese Yen" gives "¥". The last entry is left out because its label,
    // "Custom…", does not follow this form.
    for (const CurrencyOption& option : options.mid(0, 20))
        EXPECT_EQ(option.label.section(QStringLiteral("  "), 0, 0), option.symbol) << option.label.toStdString();
    EXPECT_EQ(options[4].label, QStringLiteral("¥  Japanese Yen"));
    EXPECT_EQ(options[5].label, QStringLiteral("¥  Chinese Yuan"));
    EXPECT_EQ(options[12].label, QStringLiteral("kr  Swedish/Norwegian Krona"));
    EXPECT_EQ(options.last().symbol, QStringLiteral("Custom"));
    EXPECT_EQ(options.last().label, QStringLiteral("Custom…"));

    // This state is neither attached nor loaded: the choices are there without services, and the
    // phase stays Loading until load() runs.
    State state;
    EXPECT_EQ(state.datePatterns(),
              (QStringList{"dd/MM/yyyy", "MM/dd/yyyy", "dd-MMM-yyyy", "yyyy-MM-dd"}));
    EXPECT_EQ(state.groupingLabels(), (QStringList{"1,00,00,000  (Indian)", "10,000,000  (International)"}));
    EXPECT_EQ(state.phase(), State::Phase::Loading);
}

TEST_F(GlobalSettingsScreenStateTest, FillsTheFieldsFromTheStoredSettings)
{
    auto state = open({{"org_name", "St. Mary's Parish"}, {"date_format", "yyyy-MM-dd"}, {"currency_symbol", "kr"},
                       {"thousands_sep", "international"}});
    EXPECT_EQ(state->phase(), State::Phase::Ready);
    EXPECT_EQ(state->orgName(), QStringLiteral("St. Mary's Parish"));
    EXPECT_EQ(state->selectedDatePattern(), QStringLiteral("yyyy-MM-dd"));
    // The drop-downs work with positions: "yyyy-MM-dd" is the fourth pattern, so 3, and
    // "international" is the second grouping, so 1.
    EXPECT_EQ(state->dateIndex(), 3);
    EXPECT_EQ(state->groupingIndex(), 1);
    EXPECT_EQ(state->currencyLabels().at(state->currencyIndex()), QStringLiteral("kr  Swedish/Norwegian Krona"));
    EXPECT_FALSE(state->custom());
    EXPECT_EQ(state->customSymbol(), QString());
}

TEST_F(GlobalSettingsScreenStateTest, AnUnlistedSymbolOpensAsCustom)
{
    // A symbol that matches no entry selects the last one and goes into the custom field, where
    // the user can see and edit it. No grouping is stored, so the preview uses the Indian one:
    // 1234567 becomes 12,34,567.
    auto state = open({{"currency_symbol", "Rs."}});
    EXPECT_EQ(state->currencyLabels().at(state->currencyIndex()), QStringLiteral("Custom…"));
    EXPECT_TRUE(state->custom());
    EXPECT_EQ(state->customSymbol(), QStringLiteral("Rs."));
    EXPECT_EQ(state->amountPreview(), QStringLiteral("Rs.12,34,567.00"));
}

TEST_F(GlobalSettingsScreenStateTest, YenSelectsTheFirstEntryAndYuanSavesTheSameSymbol)
{
    // Only the symbol is stored, not the entry it came from. On opening, the first entry with that
    // symbol wins, so a saved yuan shows as yen the next time.
    auto state = open({{"currency_symbol", "¥"}});
    EXPECT_EQ(state->currencyIndex(), indexOfLabel(QStringLiteral("¥  Japanese Yen")));
    state->setCurrencyIndex(indexOfLabel(QStringLiteral("¥  Chinese Yuan")));
    state->save();
    EXPECT_EQ(settings().current().currencySymbol, QStringLiteral("¥"));
    EXPECT_EQ(preferences().text(QStringLiteral("currency_symbol")), QStringLiteral("¥"));
}

TEST_F(GlobalSettingsScreenStateTest, FieldsAreFilledOnlyOnce)
{
    auto state = open({{"org_name", "First"}});
    state->setOrgName(QStringLiteral("Being edited"));
    // Stands for a save made elsewhere while the screen is open. The new name and symbol reach the
    // notifier, but the fields must keep what the user is typing; index 0 is still the rupee
    // entry, while the dollar is at 1.
    settings().save(settings().current().copyWith(QStringLiteral("Changed elsewhere"), {}, QStringLiteral("$")));
    EXPECT_EQ(state->orgName(), QStringLiteral("Being edited"));
    EXPECT_EQ(state->currencyIndex(), 0);
}

TEST_F(GlobalSettingsScreenStateTest, PreviewsFollowTheDropDowns)
{
    // Nothing is stored, so the previews show the defaults: rupee, Indian grouping and day before
    // month.
    auto state = open();
    EXPECT_EQ(state->amountPreview(), QStringLiteral("₹12,34,567.00"));
    EXPECT_EQ(state->datePreview(), QStringLiteral("05/06/2026"));

    state->setCurrencyIndex(indexOfLabel(QStringLiteral("$  US Dollar")));
    state->setGroupingIndex(1);
    state->setDateIndex(2);
    EXPECT_EQ(state->amountPreview(), QStringLiteral("$1,234,567.00"));
    EXPECT_EQ(state->datePreview(), QStringLiteral("05-Jun-2026"));
    // The fixed date has different day and month numbers, so a swapped order shows: 5 June is
    // 05/06/2026 with the first pattern and 06/05/2026 with this one.
    state->setDateIndex(1);
    EXPECT_EQ(state->datePreview(), QStringLiteral("06/05/2026"));
}

TEST_F(GlobalSettingsScreenStateTest, CustomSymbolPreviewAndLimit)
{
    auto state = open();
    // The text is set while a listed currency is still selected. It is kept, and takes effect in
    // the preview once the custom entry is chosen.
    state->setCustomSymbol(QStringLiteral("QR"));
    state->setCurrencyIndex(State::currencyOptions().size() - 1);
    EXPECT_TRUE(state->custom());
    EXPECT_EQ(state->amountPreview(), QStringLiteral("QR12,34,567.00"));

    // An empty custom symbol is shown as "?" in the preview. It is allowed while editing; only
    // save() refuses it.
    state->setCustomSymbol(QString());
    EXPECT_EQ(state->amountPreview(), QStringLiteral("?12,34,567.00"));

    // The setter cuts the text to five characters, so "ABCDEFG" becomes "ABCDE".
    state->setCustomSymbol(QStringLiteral("ABCDEFG"));
    EXPECT_EQ(state->customSymbol(), QStringLiteral("ABCDE"));

    // Leaving the custom entry hides the field but keeps its text.
    state->setCurrencyIndex(1);
    EXPECT_FALSE(state->custom());
    EXPECT_EQ(state->customSymbol(), QStringLiteral("ABCDE"));
    EXPECT_EQ(state->amountPreview(), QStringLiteral("$12,34,567.00"));
}

// One form that save() must refuse, with the message it must show. customSymbol is used only when
// custom is true, since the test otherwise leaves the currency drop-down alone.
struct RefusedCase {
    const char* name;
    const char* orgName;
    bool custom;
    const char* customSymbol;
    const char* message;
};
// GoogleTest finds this overload by the argument's type and prints the case name in its messages
// instead of the raw bytes of the struct.
void PrintTo(const RefusedCase& c, std::ostream* os) { *os << c.name; }

// Joining the fixture with the parameter interface lets the TEST_P body use open() and
// snackTexts() as well as GetParam().
class GlobalSettingsRefused : public GlobalSettingsScreenStateTest, public testing::WithParamInterface<RefusedCase> {};

TEST_P(GlobalSettingsRefused, ShowsTheMessageAndChangesNothing)
{
    const RefusedCase& c = GetParam();
    // A known name is stored first, so that an overwritten value can be told from one left alone.
    auto state = open({{"org_name", "Kept"}});
    state->setOrgName(QString::fromUtf8(c.orgName));
    if (c.custom) {
        state->setCurrencyIndex(State::currencyOptions().size() - 1);
        state->setCustomSymbol(QString::fromUtf8(c.customSymbol));
    }
    state->save();
    // The list must hold this one message even where both the name and the symbol are wrong.
    EXPECT_EQ(snackTexts(), QStringList{QString::fromUtf8(c.message)});
    EXPECT_EQ(preferences().text(QStringLiteral("org_name")), QStringLiteral("Kept"));
    // The symbol was never stored, so its absence shows that a refused save does not write the
    // fields that were valid either.
    EXPECT_FALSE(preferences().text(QStringLiteral("currency_symbol")).has_value());
    // The screen must stay open with the refused name still in its field, so that the user can
    // correct it.
    EXPECT_TRUE(navigator.calls.isEmpty());
    EXPECT_EQ(state->orgName(), QString::fromUtf8(c.orgName));
}

// Texts of spaces only count as empty. NameBeforeSymbol has both fields wrong and fixes the order
// of the checks: the name comes first. The case names become part of the test names, so they must
// be unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(
    Cases, GlobalSettingsRefused,
    testing::Values(RefusedCase{"EmptyName", "", false, "", "Organization name is required."},
                    RefusedCase{"BlankName", "   ", false, "", "Organization name is required."},
                    RefusedCase{"NameBeforeSymbol", " ", true, "", "Organization name is required."},
                    RefusedCase{"EmptyCustomSymbol", "Parish", true, "", "Please enter a currency symbol."},
                    RefusedCase{"BlankCustomSymbol", "Parish", true, "   ", "Please enter a currency symbol."}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(GlobalSettingsScreenStateTest, SaveStoresTrimmedValuesKeepsThePeriodAndCloses)
{
    // The test sets no period on the screen. Storing one that differs from the default shows
    // whether save() carries it over or resets it.
    auto state = open({{"period_start", "2024-04-01T00:00:00.000"}, {"period_end", "2025-03-31T00:00:00.000"}});
    state->setOrgName(QStringLiteral("  Hope Palliative Care  "));
    state->setDateIndex(2);
    state->setGroupingIndex(1);
    state->setCurrencyIndex(State::currencyOptions().size() - 1);
    state->setCustomSymbol(QStringLiteral(" QR "));
    state->save();

    const QList<std::pair<const char*, const char*>> stored = {
        {"org_name", "Hope Palliative Care"},
        {"date_format", "dd-MMM-yyyy"},
        {"currency_symbol", "QR"},
        {"thousands_sep", "international"},
        {"period_start", "2024-04-01T00:00:00.000"},
        {"period_end", "2025-03-31T00:00:00.000"},
    };
    // The key is added to the message because the loop would otherwise not tell which preference
    // differs.
    for (const auto& [key, value] : stored)
        EXPECT_EQ(preferences().text(QString::fromLatin1(key)), QString::fromUtf8(value)) << key;
    EXPECT_EQ(settings().current().orgName, QStringLiteral("Hope Palliative Care"));
    EXPECT_EQ(settings().current().periodStart.date(), QDate(2024, 4, 1));

    ASSERT_EQ(interaction.snacks.size(), 1);
    EXPECT_EQ(interaction.snacks[0].text, QStringLiteral("Settings saved successfully."));
    EXPECT_EQ(interaction.snacks[0].kind, Interaction::SnackKind::Success);
    // Exactly one "pop" is expected: a successful save closes the screen once.
    EXPECT_EQ(navigator.calls, QStringList{QStringLiteral("pop")});
}

TEST_F(GlobalSettingsScreenStateTest, ReceiptLinesAreShownAndSavedTrimmedWithTheDefaultLabelForABlankOne)
{
    auto state = open({{"org_address", "Church Road"}, {"receipt_signature_label", "Vicar"}});
    EXPECT_EQ(state->orgAddress(), "Church Road");
    // Neither the registration nor the thank-you line was stored. The first has an empty default,
    // the second a ready sentence.
    EXPECT_EQ(state->orgRegistration(), "");
    EXPECT_EQ(state->signatureLabel(), "Vicar");
    EXPECT_EQ(state->thankYouLine(), "Thank you for your generous support.");
    state->setOrgRegistration("  Reg. No. 112/1998 ");
    // A label of spaces is trimmed to nothing, and the default "Treasurer" is then saved in its
    // place.
    state->setSignatureLabel("   ");
    state->setThankYouLine("God bless you.");
    state->save();
    const GlobalSettings saved = settings().current();
    EXPECT_EQ(saved.orgAddress, "Church Road");
    EXPECT_EQ(saved.orgRegistration, "Reg. No. 112/1998");
    EXPECT_EQ(saved.signatureLabel, "Treasurer");
    EXPECT_EQ(saved.thankYouLine, "God bless you.");
}

TEST_F(GlobalSettingsScreenStateTest, LeavingWithoutSavingStoresNothing)
{
    {
        // The state is destroyed at the end of this block, before the checks, so a write made on
        // closing would be noticed too.
        auto state = open({{"org_name", "Original"}});
        state->setOrgName(QStringLiteral("Edited"));
        state->setCurrencyIndex(3);
        state->setDateIndex(3);
    }
    EXPECT_EQ(preferences().text(QStringLiteral("org_name")), QStringLiteral("Original"));
    EXPECT_FALSE(preferences().text(QStringLiteral("currency_symbol")).has_value());
    EXPECT_EQ(settings().current().orgName, QStringLiteral("Original"));
    EXPECT_TRUE(interaction.snacks.isEmpty());
}

// Preferences that can be neither read nor written.
class BrokenPreferences : public Preferences {
public:
    // Every key reads as not stored, so a load that gets past readable() has only default values
    // to work with.
    std::optional<QString> text(const QString&) const override { return std::nullopt; }
    void setText(const QString&, const QString&) override { throw std::runtime_error("disk full"); }
    // Chooses which failure a test sees: false makes load() fail, true lets it succeed so that the
    // error comes from setText() during save().
    bool readable() const override { return readableFlag; }
    bool readableFlag = false;
};

// The screen on a store container over broken preferences, with scripted dialogs.
struct BrokenStoreScreen {
    explicit BrokenStoreScreen(bool readable)
    {
        auto preferences = std::make_unique<BrokenPreferences>();
        // The flag has to be set before the pointer is moved into the options, as the local
        // pointer is empty afterwards.
        preferences->readableFlag = readable;
        AppContext::Options options;
        options.preferences = std::move(preferences);
        options.clock = std::make_unique<FixedClock>(QDate(2026, 6, 5));
        context = std::make_unique<AppContext>(std::move(options));
        services = std::make_unique<ScreenServices>(*context, interaction, chooser, navigator);
        state.attach(*services);
        state.load();
    }
    // Members are destroyed in reverse order: the state goes first, then its services, and the
    // context last. Keep this order, because the services are built on the context and the state
    // is attached to them.
    std::unique_ptr<AppContext> context;
    ScriptedInteraction interaction;
    ScriptedFileChooser chooser;
    RecordingNavigator navigator;
    std::unique_ptr<ScreenServices> services;
    State state;
};

TEST(GlobalSettingsScreenStateFailures, ALoadFailureShowsTheError)
{
    // load() does not let the failure out as an exception: it ends in the Failed phase, with
    // "Error: " before the reason.
    BrokenStoreScreen screen(false);
    EXPECT_EQ(screen.state.phase(), State::Phase::Failed);
    EXPECT_EQ(screen.state.errorText(), QStringLiteral("Error: The preferences store cannot be read."));
}

TEST(GlobalSettingsScreenStateFailures, ASaveFailureKeepsTheScreenOpen)
{
    BrokenStoreScreen screen(true);
    // A valid name gets save() past its checks and as far as writing, where setText() throws.
    screen.state.setOrgName(QStringLiteral("Parish"));
    screen.state.save();
    ASSERT_EQ(screen.interaction.snacks.size(), 1);
    // The text of the exception reaches the user as an error snack. The screen is not closed, so
    // the typed name is not lost.
    EXPECT_EQ(screen.interaction.snacks[0].text, QStringLiteral("Error: disk full"));
    EXPECT_EQ(screen.interaction.snacks[0].kind, Interaction::SnackKind::Error);
    EXPECT_TRUE(screen.navigator.calls.isEmpty());
    EXPECT_EQ(screen.state.orgName(), QStringLiteral("Parish"));
}

} // namespace

TEST_F(GlobalSettingsScreenStateTest, TheDailyBackupIsSavedWithTheRestAndNamesItsFolder)
{
    auto state = open({{"daily_backup", "off"}});
    ASSERT_TRUE(waitUntil([&] { return state->phase() == State::Phase::Ready; }));
    EXPECT_FALSE(state->dailyBackup());
    // The expected path is joined with forward slashes and then converted, since the screen shows
    // the separators of the platform.
    EXPECT_EQ(state->safetyCopiesFolder(), QDir::toNativeSeparators(QDir(context.folder()).filePath("Safety copies/tandrel_plus.db")));

    state->setDailyBackup(true);
    // Asks the store and not the state, which already holds the new value.
    EXPECT_FALSE(DailyBackup::isOn(preferences())) << "nothing is stored before SAVE SETTINGS";
    state->save();
    EXPECT_TRUE(DailyBackup::isOn(preferences()));
    // A second state is opened without storing anything, so its value can only come from what
    // save() wrote.
    EXPECT_TRUE(open()->dailyBackup());
}

TEST_F(GlobalSettingsScreenStateTest, TheLanguageIsSavedWithTheRestAndAnnouncedOnce)
{
    InterfaceLanguageNotifier& language = context.context().interfaceLanguage();
    int announced = 0;
    // Counts the announcements from before the first change, so that one made too early, by a
    // setter for example, would be counted too.
    QObject::connect(&language, &InterfaceLanguageNotifier::languageChanged, [&] { ++announced; });
    auto state = open({{"org_name", "Parish"}});
    EXPECT_EQ(state->languageLabels(), (QStringList{"English", "മലയാളം"}));
    EXPECT_EQ(state->languageIndex(), 0);

    state->setLanguageIndex(1);
    state->setLanguageIndex(7); // not offered: kept as it was
    EXPECT_EQ(state->languageIndex(), 1);
    EXPECT_EQ(language.language(), InterfaceLanguage::English) << "nothing is applied before SAVE SETTINGS";
    state->save();
    EXPECT_EQ(language.language(), InterfaceLanguage::Malayalam);
    // The store holds a language code, while the screen works with the position in its list:
    // position 1 is saved as "ml".
    EXPECT_EQ(preferences().text(QStringLiteral("interface_language")), QStringLiteral("ml"));
    EXPECT_EQ(announced, 1);
    EXPECT_EQ(open()->languageIndex(), 1);

    open()->save(); // saved again unchanged: no second switch
    EXPECT_EQ(announced, 1);
}
