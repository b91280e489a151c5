/*
 * Checks the help screen's state by turning its HTML into plain text and comparing how that begins
 * in English and in Malayalam. The language is English at first, is taken from the interface
 * language when services are attached, and can be switched by hand after that. Refused links and
 * the heading colour are tested without services.
 */
#include "recording_navigator.h"
#include "scripted_file_chooser.h"
#include "scripted_interaction.h"
#include "settings/interface_language.h"
#include "test_context.h"
#include "ui/framework/screen_services.h"
#include "ui/help/help_screen_state.h"

#include <gtest/gtest.h>

#include <QTextDocument>

namespace {

// Going through a text document removes the markup, so the tests compare what a reader sees.
QString shownText(const HelpScreenState& state)
{
    QTextDocument document;
    document.setHtml(state.html());
    return document.toPlainText();
}

TEST(HelpScreenState, StartsInEnglishAndSwitchesLanguage)
{
    HelpScreenState state;
    int changes = 0;
    QObject::connect(&state, &HelpScreenState::documentChanged, [&] { ++changes; });
    EXPECT_FALSE(state.malayalam());
    EXPECT_TRUE(shownText(state).startsWith(QStringLiteral("Tandrel Suite — Help Guide")));

    state.setMalayalam(true);
    EXPECT_TRUE(shownText(state).startsWith(QStringLiteral("Tandrel Suite — സഹായ ഗൈഡ്")));
    EXPECT_TRUE(shownText(state).contains(QStringLiteral("ഈ ആപ്പിനെക്കുറിച്ച്")));

    state.setMalayalam(false);
    EXPECT_TRUE(shownText(state).startsWith(QStringLiteral("Tandrel Suite — Help Guide")));
    // One signal for each of the two switches so far.
    EXPECT_EQ(changes, 2);

    // A new opening without services is English again.
    state.setMalayalam(true);
    EXPECT_FALSE(HelpScreenState().malayalam());
}

TEST(HelpScreenState, OpensInTheScreensLanguage)
{
    TestContext context{QDate(2026, 6, 5)};
    ScriptedInteraction interaction;
    ScriptedFileChooser chooser;
    RecordingNavigator navigator;
    ScreenServices services{context.context(), interaction, chooser, navigator};
    // Must be set before attach(), which is when the state takes over the language.
    context.context().interfaceLanguage().setLanguage(InterfaceLanguage::Malayalam);

    HelpScreenState state;
    state.attach(services);
    EXPECT_TRUE(state.malayalam());
    EXPECT_TRUE(shownText(state).startsWith(QStringLiteral("Tandrel Suite — സഹായ ഗൈഡ്")));
    state.setMalayalam(false); // the switch still turns it to English
    EXPECT_TRUE(shownText(state).startsWith(QStringLiteral("Tandrel Suite — Help Guide")));
}

TEST(HelpScreenState, RefusesLinksOtherThanWebAndMail)
{
    HelpScreenState state;
    // The first two have schemes other than web or mail, and the last has no scheme at all.
    EXPECT_FALSE(state.openLink(QStringLiteral("file:///etc/passwd")));
    EXPECT_FALSE(state.openLink(QStringLiteral("javascript:alert(1)")));
    EXPECT_FALSE(state.openLink(QStringLiteral("not a link")));
}

TEST(HelpScreenState, HeadingsTakeTheThemeColour)
{
    HelpScreenState state;
    state.setPrimaryColor(QColor(QStringLiteral("#123456")));
    EXPECT_TRUE(state.html().contains(QStringLiteral("color:#123456")));
}

} // namespace
