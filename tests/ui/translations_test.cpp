// The Malayalam translation has an answer for every text of the screens.

#include "settings/interface_language.h"
#include "test_context.h"
#include "ui/shell/interface_translator.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QQmlComponent>
#include <QQmlEngine>

#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QXmlStreamReader>

#include <memory>

namespace {

// A message of a .ts that has no finished translation.
struct Untranslated {
    // When the .ts itself cannot be read or parsed, context is "(file)" and source holds the
    // reason instead of a text.
    QString context;
    QString source;
};

// The messages of `tsPath` whose translation is missing, empty or unfinished
// (for a count text: any of its forms).
QList<Untranslated> untranslatedMessages(const QString& tsPath)
{
    QFile file(tsPath);
    // Reported as an entry, because an empty list means that everything is translated and would
    // let the test pass.
    if (!file.open(QIODevice::ReadOnly))
        return {{QStringLiteral("(file)"), QStringLiteral("cannot read ") + tsPath}};
    QXmlStreamReader xml(&file);
    QList<Untranslated> found;
    QString context, source;
    // These describe the message being read and carry over from one XML token to the next until
    // its end tag is reached.
    bool finished = false, gone = false, hasText = false;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement()) {
            const auto name = xml.name();
            // A name counts as the context's only while no context is set, which is why </context>
            // resets it to a null string. Without that reset, the messages of B would be listed
            // under A.
            if (name == QLatin1String("name") && source.isNull() && context.isNull()) {
                context = xml.readElementText();
            } else if (name == QLatin1String("message")) {
                source = QString(); // null until its <source>
                // Starts as false, so a message with no <translation> element at all is reported
                // too.
                finished = false;
                gone = false;
                // Starts as true because each form and the whole text are combined into it with
                // "and"; one empty part makes it false for good.
                hasText = true;
            } else if (name == QLatin1String("source")) {
                source = xml.readElementText();
            } else if (name == QLatin1String("translation")) {
                const auto type = xml.attributes().value(QLatin1String("type"));
                // Such entries are kept in the file for texts the sources no longer have, so they
                // need no translation.
                gone = type == QLatin1String("vanished") || type == QLatin1String("obsolete");
                // A finished translation has no type attribute; type="unfinished" therefore fails
                // here even when it has text.
                finished = type.isEmpty();
                // A plain translation holds its text; a count text one <numerusform> per form.
                QString text;
                // Reads on to </translation> itself. The atEnd() check ends the loop on a broken
                // or cut-off file, where that tag never comes.
                while (!(xml.isEndElement() && xml.name() == QLatin1String("translation")) && !xml.atEnd()) {
                    xml.readNext();
                    if (xml.isCharacters())
                        text += xml.text();
                    if (xml.isStartElement() && xml.name() == QLatin1String("numerusform")) {
                        // readElementText() also consumes the form's end tag, so its text is added
                        // once, here, and not by the branch for characters.
                        const QString form = xml.readElementText();
                        // Checked per form, since the joined text hides a gap: the forms "x" and
                        // "" join to "x", which is not empty.
                        hasText = hasText && !form.trimmed().isEmpty();
                        text += form;
                    }
                }
                hasText = hasText && !text.trimmed().isEmpty();
            }
        } else if (xml.isEndElement()) {
            if (xml.name() == QLatin1String("message")) {
                // The decision waits for the end tag, when the source, the type and all the forms
                // have been seen.
                if (!gone && !(finished && hasText))
                    found.append({context, source});
                source = QString();
            } else if (xml.name() == QLatin1String("context")) {
                context = QString();
            }
        }
    }
    // A parse error also ends the loop above, so without this entry a damaged file would look
    // fully translated up to the break.
    if (xml.hasError())
        found.append({QStringLiteral("(file)"), xml.errorString()});
    return found;
}

QString listed(const QList<Untranslated>& messages)
{
    QString text;
    // Each entry begins with its own line break, so the list can follow directly after the
    // heading. Both values go into one arg() call, which leaves a %1 inside a source text as it
    // is.
    for (const Untranslated& message : messages)
        text += QStringLiteral("\n  %1: \"%2\"").arg(message.context, message.source);
    return text;
}

// A translation and the list of the sources whose texts it answers.
struct Translation {
    // Both are paths: ts is the translation file, and sources is a file listing the source files,
    // handed to lupdate with a leading @.
    const char* ts;
    const char* sources;
};

class MalayalamTranslation : public ::testing::TestWithParam<Translation> {};

// The screens' translation, and the reports' own.
INSTANTIATE_TEST_SUITE_P(Translations, MalayalamTranslation,
                         ::testing::Values(Translation{TANDREL_INTERFACE_TS, TANDREL_INTERFACE_SOURCES},
                                           Translation{TANDREL_REPORTS_TS, TANDREL_REPORTS_SOURCES}));

TEST_P(MalayalamTranslation, AnswersEveryTextOfTheSources)
{
    const QString ts = QString::fromUtf8(GetParam().ts);
    // lupdate into a copy: the texts the sources have now, with the translations kept so far.
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString copy = dir.filePath(QFileInfo(ts).fileName());
    // lupdate rewrites the file it is given, so it gets a copy and the source tree stays unchanged
    // by a test run.
    ASSERT_TRUE(QFile::copy(ts, copy));
    // QFile::copy takes over the permissions as well; a read-only original would give a copy that
    // lupdate cannot write.
    QFile::setPermissions(copy, QFile::ReadOwner | QFile::WriteOwner);

    // The options arrive as one string and are split at spaces, so a single option must not
    // contain a space.
    QStringList arguments = QStringLiteral(TANDREL_LUPDATE_OPTIONS).split(u' ', Qt::SkipEmptyParts);
    arguments << QStringLiteral("-target-language") << QStringLiteral("ml")
              << QLatin1Char('@') + QString::fromUtf8(GetParam().sources) << QStringLiteral("-ts") << copy;
    QProcess lupdate;
    lupdate.setWorkingDirectory(QStringLiteral(TANDREL_SOURCE_DIR));
    lupdate.start(QStringLiteral(TANDREL_LUPDATE), arguments);
    // Allows two minutes. It is also false when the program could not be started, and
    // errorString() then gives the cause.
    ASSERT_TRUE(lupdate.waitForFinished(120000)) << lupdate.errorString().toStdString();
    // Finishing is not success: a failed lupdate could leave the copy without the new texts, and
    // the check below would then pass wrongly.
    ASSERT_EQ(lupdate.exitCode(), 0) << lupdate.readAllStandardError().toStdString();

    // Texts that lupdate has just added have no finished translation, so they turn up here beside
    // the ones that were left open.
    const QList<Untranslated> missing = untranslatedMessages(copy);
    EXPECT_TRUE(missing.isEmpty()) << missing.size()
        << " texts have no Malayalam (build the update_translations target, then translate them in "
           "translations/"
        << QFileInfo(ts).fileName().toStdString() << "):"
        << listed(missing).toStdString();
}

TEST(Translations, AnUnfinishedOrEmptyTranslationIsFound)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("sample.ts"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(R"(<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ml" sourcelanguage="en">
<context><name>A</name>
  <message><source>Done</source><translation>ശരി</translation></message>
  <message><source>Unfinished</source><translation type="unfinished">പകുതി</translation></message>
  <message><source>Empty</source><translation></translation></message>
  <message><source>Gone</source><translation type="vanished">പോയി</translation></message>
</context>
<context><name>B</name>
  <message numerus="yes"><source>%n rows</source><translation><numerusform>%n വരികൾ</numerusform></translation></message>
  <message numerus="yes"><source>%n heads</source><translation><numerusform></numerusform></translation></message>
</context>
</TS>
)");
    // Writes out what is still buffered before the function opens the same path with a QFile of
    // its own.
    file.close();
    const QList<Untranslated> missing = untranslatedMessages(path);
    QStringList sources;
    for (const Untranslated& message : missing)
        sources << message.context + u'/' + message.source;
    // The order is that of the file. "Done" and "%n rows" are complete and "Gone" is skipped; the
    // last entry also shows that the context moved on from A to B.
    EXPECT_EQ(sources, (QStringList{"A/Unfinished", "A/Empty", "B/%n heads"}));
}

TEST(Translations, TheChosenLanguageIsInstalledAtOnceAndTakenOutForEnglish)
{
    TestContext context{QDate(2026, 6, 5)};
    InterfaceLanguageNotifier& language = context.context().interfaceLanguage();
    // Asks the application's installed translators directly, so it sees whether a translation is
    // installed, apart from any QML binding.
    const auto shown = [] { return QCoreApplication::translate("GlobalSettingsScreen", "Language"); };
    {
        QQmlEngine engine;
        QQmlComponent component(&engine);
        // qsTr() takes its context from the file name in the URL, so this must end in
        // GlobalSettingsScreen.qml to find the same entry as shown().
        component.setData("import QtQml\nQtObject { property string text: qsTr(\"Language\") }",
                          QUrl(QStringLiteral("qrc:/Tandrel/settings/GlobalSettingsScreen.qml")));
        std::unique_ptr<QObject> object(component.create());
        ASSERT_TRUE(object) << component.errorString().toStdString();
        // Created after the object, whose text has already been evaluated in English; the checks
        // below therefore need the binding to run again.
        new InterfaceTranslator(engine, language);
        EXPECT_EQ(shown(), QStringLiteral("Language"));

        language.setLanguage(InterfaceLanguage::Malayalam);
        EXPECT_EQ(shown(), QStringLiteral("ഭാഷ"));
        EXPECT_EQ(object->property("text").toString(), QStringLiteral("ഭാഷ")) << "bindings are evaluated again";

        language.setLanguage(InterfaceLanguage::English);
        EXPECT_EQ(shown(), QStringLiteral("Language"));
        EXPECT_EQ(object->property("text").toString(), QStringLiteral("Language"));

        // Set to Malayalam again before the engine goes, so that the English text after the block
        // can come only from the translation being removed.
        language.setLanguage(InterfaceLanguage::Malayalam);
    }
    EXPECT_EQ(shown(), QStringLiteral("Language")) << "an engine gone takes its translation with it";

    // A new engine starts in the stored language.
    QQmlEngine engine;
    // No setLanguage() follows: the notifier still holds Malayalam from the block above, and the
    // new translator has to apply it on construction.
    new InterfaceTranslator(engine, language);
    EXPECT_EQ(shown(), QStringLiteral("ഭാഷ"));
}

} // namespace
