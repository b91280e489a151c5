// Every text of the screens' QML goes through qsTr, so that it reaches the translation.

#include <gtest/gtest.h>

#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QSet>

#include <algorithm>

namespace {

// Texts kept as they are in every language: each language's own name, and
// the program's.
const QSet<QString> keptTexts = {QStringLiteral("EN"), QStringLiteral("മലയാളം"), QStringLiteral("English"),
                                 QStringLiteral("Tandrel Plus")};

// The properties that hold what a user reads or hears.
const QSet<QString> textProperties = {
    QStringLiteral("text"), QStringLiteral("title"), QStringLiteral("placeholderText"), QStringLiteral("ToolTip.text"),
    QStringLiteral("Accessible.name"), QStringLiteral("Accessible.description"), QStringLiteral("caption"),
    QStringLiteral("explanation"), QStringLiteral("tip"), QStringLiteral("confirmText"), QStringLiteral("cancelText"),
    QStringLiteral("acceptLabel"), QStringLiteral("message"), QStringLiteral("emptyText"), QStringLiteral("tagText"),
    QStringLiteral("label"), QStringLiteral("model"), QStringLiteral("monthNames")};

// `name:` or `name =`, not a comparison.
const QRegularExpression assignment(QStringLiteral(R"((?<![\w.])([A-Za-z_][\w.]*)\s*(:|=(?!=)))"));

struct Literal {
    int start;
    QString text;
};

// The string literals of one line of QML, without its // comment.
QList<Literal> literalsOf(const QString& line)
{
    QList<Literal> literals;
    for (int i = 0; i < line.size(); ++i) {
        const QChar c = line[i];
        if (c == u'/' && i + 1 < line.size() && line[i + 1] == u'/')
            break;
        if (c != u'"' && c != u'\'')
            continue;
        const int start = i;
        QString text;
        for (++i; i < line.size() && line[i] != c; ++i) {
            if (line[i] == u'\\' && i + 1 < line.size())
                ++i;
            text += line[i];
        }
        literals.append({start, text});
    }
    return literals;
}

// Whether the literal at `at` of `line` is an argument of qsTr (or its kin).
bool insideTranslation(const QString& line, int at)
{
    int depth = 0;
    for (int i = at - 1; i >= 0; --i) {
        if (line[i] == u')')
            ++depth;
        else if (line[i] == u'(' && depth-- == 0) {
            const QString before = line.left(i).trimmed();
            return before.endsWith(QLatin1String("qsTr")) || before.endsWith(QLatin1String("qsTranslate"))
                || before.endsWith(QLatin1String("QT_TR_NOOP")) || before.endsWith(QLatin1String("QT_TRANSLATE_NOOP"));
        }
    }
    return false;
}

// A literal compared with a value ("receipt" in `kind === "receipt"`) is no text.
bool compared(const QString& line, const Literal& literal)
{
    static const QRegularExpression before(QStringLiteral(R"([!=]==?\s*$)"));
    static const QRegularExpression after(QStringLiteral(R"(^\s*[!=]==?)"));
    const int end = literal.start + int(literal.text.size()) + 2;
    return before.match(line.left(literal.start)).hasMatch() || after.match(line.mid(end)).hasMatch();
}

// The property that the text at `at` is assigned to: the last assignment
// before it on its line, or the one a continued line carries on.
QString propertyAt(const QString& line, const QList<Literal>& literals, int at, const QString& carried)
{
    QString property = carried;
    for (auto it = assignment.globalMatch(line); it.hasNext();) {
        const QRegularExpressionMatch match = it.next();
        if (match.capturedStart() >= at)
            break;
        const bool inLiteral = std::any_of(literals.begin(), literals.end(), [&](const Literal& literal) {
            return match.capturedStart() > literal.start && match.capturedStart() <= literal.start + literal.text.size() + 1;
        });
        // Properties start a line, follow `{`, `;` or `,`, or are declared; anything else is an expression.
        static const QRegularExpression starts(
            QStringLiteral(R"((^|[{;,])\s*(((readonly|required|default)\s+)*property\s+[\w.<>]+)?$)"));
        if (!inLiteral && starts.match(line.left(match.capturedStart()).trimmed()).hasMatch())
            property = match.captured(1);
    }
    return property;
}

// The untranslated texts of one QML file: "file:line: "text"".
QStringList untranslatedTextsOf(const QString& name, const QString& source)
{
    QStringList found;
    const QStringList lines = source.split(u'\n');
    QString carried;
    for (int n = 0; n < lines.size(); ++n) {
        const QString& line = lines[n];
        const QString trimmed = line.trimmed();
        if (trimmed.startsWith(QLatin1String("//")) || trimmed.startsWith(QLatin1String("import ")))
            continue;
        const QList<Literal> literals = literalsOf(line);
        for (const Literal& literal : literals) {
            static const QRegularExpression letter(QStringLiteral(R"(\p{L})"));
            static const QRegularExpression colour(QStringLiteral(R"(^#[0-9A-Fa-f]{3,8}$)"));
            const bool words = literal.text.contains(letter) && !colour.match(literal.text).hasMatch();
            const QString property = propertyAt(line, literals, literal.start, carried);
            const bool text = textProperties.contains(property) || textProperties.contains(property.section(u'.', -1));
            if (!words || !text || keptTexts.contains(literal.text) || insideTranslation(line, literal.start)
                || compared(line, literal))
                continue;
            found << QStringLiteral("%1:%2: \"%3\"").arg(name).arg(n + 1).arg(literal.text);
        }
        carried = propertyAt(line, literals, int(line.size()), carried);
    }
    return found;
}

TEST(Translations, EveryQmlTextGoesThroughQsTr)
{
    QStringList found;
    QDirIterator files(QStringLiteral(TANDREL_SOURCE_DIR "/app/ui"), {QStringLiteral("*.qml")}, QDir::Files,
                       QDirIterator::Subdirectories);
    int scanned = 0;
    while (files.hasNext()) {
        QFile file(files.next());
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << file.fileName().toStdString();
        found << untranslatedTextsOf(file.fileName().mid(int(qstrlen(TANDREL_SOURCE_DIR)) + 1),
                                     QString::fromUtf8(file.readAll()));
        ++scanned;
    }
    ASSERT_GT(scanned, 50);
    EXPECT_TRUE(found.isEmpty()) << found.size() << " texts are not translatable:\n" << found.join(u'\n').toStdString();
}

TEST(Translations, TheScanFindsTextsOutsideQsTr)
{
    const QString qml = QString::fromUtf8(R"qml(Label { text: "Save" }
Label { text: qsTr("Save") }
Label { text: qsTr("Page %1 of %2").arg(page).arg(count) }
Label { text: row.kind === "receipt" ? qsTr("Receipt") : "Voucher" }
Label { text: "–"; objectName: "dash" }
Label { text: "EN" }
ToolTip.text: "Help (F1)"
// text: "a comment"
property var columns: [{title: "Code", weight: 1}, {title: qsTr("Name")}]
Label { color: "white"; text: model.name }
readonly property color text: "#1A1A2E"
dialog.acceptLabel = save ? qsTr("Save") : "Open"
model: ["Income", qsTr("Expense")]
Label { text: model.name; objectName: "nameLabel" }
readonly property color ink: text ? "white" : tint
property string hint: "Treasurer"
property string tip: "Open folder"
text: shown ? qsTr("One")
            : "Other"
)qml");
    EXPECT_EQ(untranslatedTextsOf(QStringLiteral("X.qml"), qml),
              (QStringList{"X.qml:1: \"Save\"", "X.qml:4: \"Voucher\"", "X.qml:7: \"Help (F1)\"", "X.qml:9: \"Code\"",
                           "X.qml:12: \"Open\"", "X.qml:13: \"Income\"", "X.qml:17: \"Open folder\"",
                           "X.qml:19: \"Other\""}));
}

} // namespace
