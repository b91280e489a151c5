#pragma once

#include "help/markdown_blocks.h"

#include <QString>

// The colours and sizes of a rendered Markdown document, in logical pixels.
struct MarkdownStyle {
    QString primary = QStringLiteral("#0F766E");
    QString text = QStringLiteral("#1A1A2E");
    int heading1Size = 22;
    int heading2Size = 17;
    int heading3Size = 15;
    int paragraphSize = 14;
    int lineHeightPercent = 150;
    QString codeBackground = QStringLiteral("#EEEEEE");
    QString quoteText = QStringLiteral("#7A4F01");
    QString quoteBackground = QStringLiteral("#FFF8E1");
    QString quoteBar = QStringLiteral("#FFB300");
    int quoteBarWidth = 4;
    QString ruleColor = QStringLiteral("#E0E0E0");
    QString tableBorder = QStringLiteral("#D6D6D6");
    int cellPaddingX = 8;
    int cellPaddingY = 4;
    int tableBodySize = 13;
};

// Markdown (the subset of markdown_blocks.h) as the HTML that QTextDocument
// renders: styles are written inline on each element because its CSS
// support knows no selectors beyond the element itself.
QString markdownToHtml(const QString& markdown, const MarkdownStyle& style = {});
QString markdownBlocksToHtml(const QList<MarkdownBlock>& blocks, const MarkdownStyle& style = {});

// **bold**, *italic* or _italic_, `code`, [text](url) and \-escapes; everything else escaped as text.
QString markdownInlineToHtml(const QString& text, const MarkdownStyle& style = {});
