/*
 * Renders parsed Markdown blocks as one HTML string for Qt's rich text. BlockRenderer walks the
 * blocks in order, writes each as an element with its style inline, and passes the texts through
 * InlineRenderer, which turns emphasis, code spans and links into HTML and escapes the rest. The
 * inline renderer scans from left to right; its helpers append to a shared output string and
 * return the index where the scan goes on. Both renderers refer to the caller's style without
 * copying it, so the style must outlive them.
 */
#include "help/markdown_html.h"

#include <algorithm>

namespace {

using Kind = MarkdownBlock::Kind;

// The family names stand in single quotes because the list is placed inside a style attribute that
// is delimited by double quotes.
const QString monospaceFamilies = QStringLiteral("'DejaVu Sans Mono', Consolas, 'Courier New', monospace");

// Letters and numbers of any script count; an underscore itself does not.
bool isWordChar(QChar c) { return c.isLetterOrNumber(); }

class InlineRenderer {
public:
    explicit InlineRenderer(const MarkdownStyle& style) : m_style(style) {}

    // Each branch moves i forward by at least one character, so the scan ends even on unbalanced
    // markers. The order of the branches matters: escapes are taken first, so an escaped marker
    // never reaches the emphasis or link branches.
    QString render(const QString& text) const
    {
        QString out;
        qsizetype i = 0;
        while (i < text.size()) {
            const QChar c = text[i];
            if (c == u'\\' && i + 1 < text.size() && text[i + 1].isPunct()) {
                // Only punctuation can be escaped: "\*" gives a plain star, while the backslash in
                // "C:\dir" stays in the text.
                out += text.mid(i + 1, 1).toHtmlEscaped();
                i += 2;
            } else if (c == u'`') {
                i = code(text, i, out);
            } else if (text.mid(i, 2) == QStringLiteral("**") || text.mid(i, 2) == QStringLiteral("__")) {
                // Doubled markers are tested before single ones; otherwise the first star of
                // "**a**" would be taken as the start of italics.
                i = emphasis(text, i, 2, QStringLiteral("b"), out);
            } else if (c == u'*' || (c == u'_' && (i == 0 || !isWordChar(text[i - 1])))) {
                // An underscore that follows a letter or number does not get here, so the one in
                // "snake_case" is written as text.
                i = emphasis(text, i, 1, QStringLiteral("i"), out);
            } else if (c == u'[') {
                i = link(text, i, out);
            } else if (c == u'\n') {
                out += QStringLiteral("<br/>");
                ++i;
            } else {
                out += QString(c).toHtmlEscaped();
                ++i;
            }
        }
        return out;
    }

private:
    // Writes a code span and returns the index after its closing backtick. The content is escaped
    // but not rendered, so stars inside it stay stars. Without a closing backtick the opening one
    // becomes text and the scan resumes right behind it.
    qsizetype code(const QString& text, qsizetype at, QString& out) const
    {
        const qsizetype end = text.indexOf(u'`', at + 1);
        if (end < 0) {
            out += u'`';
            return at + 1;
        }
        // The three values go in with one arg() call, which fills them simultaneously: a "%1"
        // inside the code text is not mistaken for a placeholder.
        out += QStringLiteral("<span style=\"font-family:%1; background-color:%2;\">&nbsp;%3&nbsp;</span>")
                   .arg(monospaceFamilies, m_style.codeBackground, text.mid(at + 1, end - at - 1).toHtmlEscaped());
        return end + 1;
    }

    // A marker run of `width` characters that has a closing run later becomes <tag>; otherwise it is text.
    qsizetype emphasis(const QString& text, qsizetype at, int width, const QString& tag, QString& out) const
    {
        const QString marker = text.mid(at, width);
        // The extra 1 demands at least one character between the markers, so "****" does not
        // become an empty bold element.
        qsizetype end = text.indexOf(marker, at + width + 1);
        // An underscore closes only at the end of a word, so snake_case names stay whole.
        while (end >= 0 && marker.startsWith(u'_') && end + width < text.size() && isWordChar(text[end + width]))
            end = text.indexOf(marker, end + width);
        // A space right after the opening marker makes it text, which keeps "2 * 3 * 4" as it is.
        // The index is in range here, because a closing marker was found beyond it.
        if (end < 0 || text[at + width].isSpace()) {
            out += marker.toHtmlEscaped();
            return at + width;
        }
        // The inner text is rendered again, so emphasis can be nested. In "_a_b_" the middle
        // underscore is passed over as a closer and then, inside "a_b", written as text.
        out += QStringLiteral("<%1>%2</%1>").arg(tag, render(text.mid(at + width, end - at - width)));
        return end + width;
    }

    // Needs both "](" and a later ")"; if either is missing, the bracket is plain text. For
    // "[a](b)" close is 2 and end is 5, so the label is the one character at 1 and the target the
    // one at 4.
    qsizetype link(const QString& text, qsizetype at, QString& out) const
    {
        const qsizetype close = text.indexOf(QStringLiteral("]("), at + 1);
        const qsizetype end = close < 0 ? -1 : text.indexOf(u')', close + 2);
        if (end < 0) {
            out += u'[';
            return at + 1;
        }
        const QString label = text.mid(at + 1, close - at - 1);
        const QString target = text.mid(close + 2, end - close - 2).trimmed();
        // Escaping the target also covers double quotes, so it cannot end the href attribute
        // early. The label is rendered and may hold emphasis or code.
        out += QStringLiteral("<a href=\"%1\" style=\"color:%2;\">%3</a>")
                   .arg(target.toHtmlEscaped(), m_style.primary, render(label));
        return end + 1;
    }

    const MarkdownStyle& m_style;
};

class BlockRenderer {
public:
    explicit BlockRenderer(const MarkdownStyle& style) : m_style(style), m_inline(style) {}

    QString render(const QList<MarkdownBlock>& blocks) const
    {
        QString out = QStringLiteral("<html><body style=\"font-size:%1px; color:%2;\">")
                          .arg(m_style.paragraphSize)
                          .arg(m_style.text);
        for (const MarkdownBlock& block : blocks)
            out += renderBlock(block);
        out += QStringLiteral("</body></html>");
        return out;
    }

private:
    QString renderBlock(const MarkdownBlock& block) const
    {
        switch (block.kind) {
        case Kind::Heading: return heading(block);
        case Kind::Paragraph: return paragraph(block.texts.value(0), m_style.text);
        case Kind::BulletList: return list(block, QStringLiteral("ul"));
        case Kind::NumberedList: return list(block, QStringLiteral("ol"));
        case Kind::Quote: return quote(block);
        case Kind::Rule: return rule();
        case Kind::Table: return table(block);
        }
        // Reached only by a value outside the enum. As the switch has no default label, compilers
        // can warn when a new kind gets no case.
        return {};
    }

    // A paragraph, not <hN>: QTextDocument gives headings fixed sizes that no style overrides.
    QString heading(const MarkdownBlock& block) const
    {
        // A block's level is 0 unless set, so it is brought into 1 to 6 before use. Levels 3 to 6
        // share one size, colour and top margin.
        const int level = std::clamp(block.level, 1, 6);
        const int size = level == 1 ? m_style.heading1Size : level == 2 ? m_style.heading2Size : m_style.heading3Size;
        const QString color = level <= 2 ? m_style.primary : m_style.text;
        const int above = level == 1 ? 4 : level == 2 ? 14 : 10;
        // The calls to arg() are chained, each filling the lowest placeholder left. The rendered
        // text must come last, or a "%2" typed in a heading would be replaced by a later value.
        return QStringLiteral("<p style=\"font-size:%1px; font-weight:bold; color:%2; margin-top:%3px; "
                              "margin-bottom:6px;\">%4</p>")
            .arg(size)
            .arg(color)
            .arg(above)
            .arg(m_inline.render(block.texts.value(0)));
    }

    QString paragraphStyle() const
    {
        return QStringLiteral("font-size:%1px; line-height:%2%;").arg(m_style.paragraphSize).arg(m_style.lineHeightPercent);
    }

    QString paragraph(const QString& text, const QString& color) const
    {
        return QStringLiteral("<p style=\"%1 color:%2; margin-top:0px; margin-bottom:8px;\">%3</p>")
            .arg(paragraphStyle(), color, m_inline.render(text));
    }

    // The tag serves for both the opening and the closing element. Numbered items carry no number
    // of their own, so the list counts from 1 whatever the source said.
    QString list(const MarkdownBlock& block, const QString& tag) const
    {
        QString out = QStringLiteral("<%1 style=\"margin-top:0px; margin-bottom:8px;\">").arg(tag);
        for (const QString& item : block.texts)
            out += QStringLiteral("<li style=\"%1\">%2</li>").arg(paragraphStyle(), m_inline.render(item));
        return out + QStringLiteral("</%1>").arg(tag);
    }

    // Rich text has no left border on a block, and a Qt Quick text view paints
    // the backgrounds of tables but not of cells: so the quote is an amber
    // table whose cell holds a pale table, 4 pixels in from the left. (A margin
    // on the outer table would open amber strips above and below.)
    QString quote(const MarkdownBlock& block) const
    {
        QString body;
        for (const QString& text : block.texts)
            body += QStringLiteral("<p style=\"%1 color:%2; margin:0px;\">%3</p>")
                        .arg(paragraphStyle(), m_style.quoteText, m_inline.render(text));
        // The outer table shows through only where its cell is padded, so quoteBarWidth is the
        // width of the visible bar.
        return QStringLiteral("<table width=\"100%\" bgcolor=\"%1\" cellspacing=\"0\" cellpadding=\"0\" border=\"0\">"
                              "<tr><td style=\"padding-left:%2px;\">"
                              "<table width=\"100%\" bgcolor=\"%3\" cellspacing=\"0\" cellpadding=\"0\" border=\"0\">"
                              "<tr><td style=\"padding-left:12px; padding-right:12px; padding-top:8px; "
                              "padding-bottom:8px;\">%4</td></tr></table></td></tr></table>")
            .arg(m_style.quoteBar)
            .arg(m_style.quoteBarWidth)
            .arg(m_style.quoteBackground, body);
    }

    QString rule() const
    {
        return QStringLiteral("<hr style=\"background-color:%1; margin-top:10px; margin-bottom:10px;\"/>")
            .arg(m_style.ruleColor);
    }

    QString table(const MarkdownBlock& block) const
    {
        // The header row fixes the number of columns. With three header cells, a body row of two
        // gets an empty third cell, because value() returns an empty string beyond the end, and a
        // row of four loses its last one.
        const qsizetype columns = block.rows.isEmpty() ? 0 : block.rows.first().size();
        const QString cellStyle = QStringLiteral("border-width:1px; border-style:solid; border-color:%1; "
                                                 "padding-left:%2px; padding-right:%2px; padding-top:%3px; "
                                                 "padding-bottom:%3px;")
                                      .arg(m_style.tableBorder)
                                      .arg(m_style.cellPaddingX)
                                      .arg(m_style.cellPaddingY);
        QString out = QStringLiteral("<table width=\"100%\" border=\"1\" cellspacing=\"0\" cellpadding=\"0\" "
                                     "style=\"border-collapse:collapse; border-style:solid; border-color:%1; "
                                     "margin-top:4px; margin-bottom:12px;\">")
                          .arg(m_style.tableBorder);
        for (qsizetype r = 0; r < block.rows.size(); ++r) {
            const bool header = r == 0;
            out += QStringLiteral("<tr>");
            for (qsizetype c = 0; c < columns; ++c) {
                const QString tag = header ? QStringLiteral("th") : QStringLiteral("td");
                out += QStringLiteral("<%1 align=\"left\" style=\"%2 font-size:%3px;%4\">%5</%1>")
                           .arg(tag, cellStyle)
                           .arg(header ? m_style.paragraphSize : m_style.tableBodySize)
                           .arg(header ? QStringLiteral(" font-weight:bold;") : QString())
                           .arg(m_inline.render(block.rows[r].value(c)));
            }
            out += QStringLiteral("</tr>");
        }
        return out + QStringLiteral("</table>");
    }

    const MarkdownStyle& m_style;
    InlineRenderer m_inline;
};

} // namespace

QString markdownInlineToHtml(const QString& text, const MarkdownStyle& style) { return InlineRenderer(style).render(text); }

QString markdownBlocksToHtml(const QList<MarkdownBlock>& blocks, const MarkdownStyle& style)
{
    return BlockRenderer(style).render(blocks);
}

QString markdownToHtml(const QString& markdown, const MarkdownStyle& style)
{
    return markdownBlocksToHtml(parseMarkdownBlocks(markdown), style);
}
