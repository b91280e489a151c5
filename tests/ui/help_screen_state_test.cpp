#include "ui/help/help_screen_state.h"

#include <gtest/gtest.h>

#include <QTextDocument>

namespace {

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
    EXPECT_EQ(changes, 2);

    // A new opening is English again.
    state.setMalayalam(true);
    EXPECT_FALSE(HelpScreenState().malayalam());
}

TEST(HelpScreenState, RefusesLinksOtherThanWebAndMail)
{
    HelpScreenState state;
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
