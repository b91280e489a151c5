#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// The block structure of a Markdown text, for the subset the built-in
// documents use: ATX headings, paragraphs, bullet and numbered lists, block
// quotes, horizontal rules and pipe tables. Inline markup (bold, italic,
// code, links) stays in the texts; see markdown_html.h.
struct MarkdownBlock {
    enum class Kind { Heading, Paragraph, BulletList, NumberedList, Quote, Rule, Table };

    Kind kind = Kind::Paragraph;
    int level = 0;            // headings: 1 to 6
    QStringList texts;        // heading or paragraph: one text; lists: the items; quote: its paragraphs
    QList<QStringList> rows;  // tables: the header row first, then the body rows

    bool operator==(const MarkdownBlock&) const = default;
};

QList<MarkdownBlock> parseMarkdownBlocks(const QString& markdown);
