/*
 * Renders the guide to HTML and pushes it straight into the view's text document when there is
 * one. The language and colour setters skip equal values and otherwise go through render(), which
 * refills the document and emits documentChanged() for the bound properties.
 */
#include "ui/help/help_screen_state.h"

#include "help/help_guide.h"
#include "settings/app_context.h"
#include "settings/interface_language.h"

#include <QDesktopServices>
#include <QQuickTextDocument>
#include <QTextDocument>
#include <QUrl>
#include <iostream>

// The first render is in English, before any services exist; attached() renders again if the
// interface is in Malayalam.
HelpScreenState::HelpScreenState(QObject* parent) : ScreenState(parent) { render(); }

void HelpScreenState::setMalayalam(bool malayalam)
{
    if (malayalam == m_malayalam)
        return;
    m_malayalam = malayalam;
    render();
}

void HelpScreenState::attached()
{
    setMalayalam(stores().interfaceLanguage().language() == InterfaceLanguage::Malayalam);
}

void HelpScreenState::setPrimaryColor(const QColor& color)
{
    // name() gives #rrggbb without alpha, so colours that differ only in transparency count as
    // equal.
    const QString name = color.name();
    if (name == m_style.primary)
        return;
    m_style.primary = name;
    render();
}

void HelpScreenState::setTextDocument(QQuickTextDocument* document)
{
    if (document == m_textDocument)
        return;
    m_textDocument = document;
    // The HTML was rendered before this document arrived, so it is filled in now.
    fillTextDocument();
    emit textDocumentChanged();
}

void HelpScreenState::fillTextDocument()
{
    if (m_textDocument && m_textDocument->textDocument())
        m_textDocument->textDocument()->setHtml(m_html);
}

bool HelpScreenState::openLink(const QString& link)
{
    const QUrl url(link, QUrl::StrictMode);
    if (!HelpGuide::isOpenableLink(url))
        return false;
    return QDesktopServices::openUrl(url);
}

void HelpScreenState::render()
{
    const auto language = m_malayalam ? HelpGuide::Language::Malayalam : HelpGuide::Language::English;
    try {
        m_html = markdownToHtml(HelpGuide::markdown(language), m_style);
    } catch (const std::exception& e) {
        // A build without the guide still opens the screen, saying what is missing.
        std::cerr << e.what() << '\n';
        // Escaped because the message is shown as HTML.
        m_html = QString::fromUtf8(e.what()).toHtmlEscaped();
    }
    fillTextDocument();
    emit documentChanged();
}
