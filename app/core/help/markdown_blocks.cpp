/*
 * Turns Markdown text into a flat list of blocks in one pass over its lines. A line is tested
 * against the block forms in a fixed order and the first match decides; what matches none is plain
 * text. The parser keeps at most one block open: list items, quote lines and plain lines add to
 * it, while blank lines, headings, rules and tables close it. Two flags carry a pending quote
 * paragraph or line break over to a later line.
 */
#include "help/markdown_blocks.h"

#include <QRegularExpression>

namespace {

using Kind = MarkdownBlock::Kind;

// The title is captured lazily, so closing hashes fall outside it: "## Dues ##" gives level 2 and
// "Dues". Without a space after the opening hashes the line is no heading.
const QRegularExpression headingPattern(QStringLiteral("^(#{1,6})\\s+(.*?)\\s*#*\\s*$"));
const QRegularExpression rulePattern(QStringLiteral("^\\s*([-*_])(\\s*\\1){2,}\\s*$"));
const QRegularExpression bulletPattern(QStringLiteral("^\\s{0,3}[-*+]\\s+(.*)$"));
const QRegularExpression numberedPattern(QStringLiteral("^\\s{0,3}\\d{1,9}[.)]\\s+(.*)$"));
const QRegularExpression tableSeparatorPattern(QStringLiteral("^\\s*\\|?\\s*:?-+:?\\s*(\\|\\s*:?-+:?\\s*)*\\|?\\s*$"));

// The cells of a pipe-table row; "\|" is a literal bar inside a cell.
QStringList tableCells(QString line)
{
    line = line.trimmed();
    if (line.startsWith(u'|'))
        line.remove(0, 1);
    // An escaped bar at the end belongs to the last cell, so it is kept: "| a | b \| c |" yields
    // "a" and "b | c".
    if (line.endsWith(u'|') && !line.endsWith(QStringLiteral("\\|")))
        line.chop(1);
    QStringList cells;
    QString cell;
    for (qsizetype i = 0; i < line.size(); ++i) {
        if (line[i] == u'\\' && i + 1 < line.size() && line[i + 1] == u'|') {
            cell += u'|';
            ++i;
        } else if (line[i] == u'|') {
            cells << cell.trimmed();
            cell.clear();
        } else {
            cell += line[i];
        }
    }
    cells << cell.trimmed();
    return cells;
}

class Parser {
public:
    QList<MarkdownBlock> run(const QStringList& lines)
    {
        for (qsizetype i = 0; i < lines.size(); ++i) {
            const QString& line = lines[i];
            const QString trimmed = line.trimmed();
            QRegularExpressionMatch m;
            if (trimmed.isEmpty()) {
                close();
            } else if ((m = headingPattern.match(trimmed)).hasMatch()) {
                close();
                m_blocks << MarkdownBlock{Kind::Heading, int(m.captured(1).size()), {m.captured(2)}, {}};
            } else if (rulePattern.match(line).hasMatch()) {
                // Rules are tested before bullets, because "- - -" would match the bullet pattern
                // too.
                close();
                m_blocks << MarkdownBlock{Kind::Rule, 0, {}, {}};
            } else if (trimmed.startsWith(u'>')) {
                quoteLine(trimmed.mid(1).trimmed());
            } else if (trimmed.startsWith(u'|') && i + 1 < lines.size()
                       && tableSeparatorPattern.match(lines[i + 1]).hasMatch()) {
                close();
                MarkdownBlock table{Kind::Table, 0, {}, {tableCells(line)}};
                // Starts behind the header and the separator. With the header at 4 and body rows
                // at 6 and 7 the loop stops at 8; the step back to 7 lets the outer loop go on
                // with 8.
                for (i += 2; i < lines.size() && lines[i].trimmed().startsWith(u'|'); ++i)
                    table.rows << tableCells(lines[i]);
                --i;
                m_blocks << table;
            } else if ((m = bulletPattern.match(line)).hasMatch()) {
                listItem(Kind::BulletList, m.captured(1).trimmed());
            } else if ((m = numberedPattern.match(line)).hasMatch()) {
                // The written number is dropped; only the item's text is stored.
                listItem(Kind::NumberedList, m.captured(1).trimmed());
            } else {
                textLine(trimmed);
                // Skips the reset below, so a hard break set by this line survives until the next
                // one.
                continue;
            }
            m_hardBreak = false;
        }
        close();
        return m_blocks;
    }

private:
    void close() { m_open = -1; }

    // The block is remembered by index because appending to m_blocks can move its elements; the
    // pointer returned here holds only until the next append.
    MarkdownBlock* open() { return m_open < 0 ? nullptr : &m_blocks[m_open]; }

    MarkdownBlock& openBlock(Kind kind)
    {
        if (!open() || open()->kind != kind) {
            m_blocks << MarkdownBlock{kind, 0, {}, {}};
            m_open = m_blocks.size() - 1;
            m_quoteBreak = false;
        }
        return *open();
    }

    void quoteLine(const QString& text)
    {
        MarkdownBlock& quote = openBlock(Kind::Quote);
        if (text.isEmpty()) {
            m_quoteBreak = true;
        } else if (quote.texts.isEmpty() || m_quoteBreak) {
            quote.texts << text;
            m_quoteBreak = false;
        } else {
            quote.texts.last() += u' ' + text;
        }
    }

    void listItem(Kind kind, const QString& text) { openBlock(kind).texts << text; }

    // A plain line continues the open paragraph, list item or quote, or starts
    // a paragraph. A line ending in a backslash breaks the line there.
    void textLine(QString text)
    {
        const bool breakAfter = text.endsWith(u'\\');
        if (breakAfter)
            text = text.chopped(1).trimmed();
        // A quote opened by a bare ">" has no text to extend yet, so a plain line after it starts
        // a paragraph.
        if (MarkdownBlock* block = open(); block && !block->texts.isEmpty())
            block->texts.last() += (m_hardBreak ? u'\n' : u' ') + text;
        else
            openBlock(Kind::Paragraph).texts << text;
        m_hardBreak = breakAfter;
    }

    QList<MarkdownBlock> m_blocks;
    qsizetype m_open = -1; // the block that a following line may continue
    bool m_quoteBreak = false;
    bool m_hardBreak = false;
};

} // namespace

QList<MarkdownBlock> parseMarkdownBlocks(const QString& markdown)
{
    QString text = markdown;
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    const QStringList lines = text.split(u'\n');
    return Parser().run(lines);
}
