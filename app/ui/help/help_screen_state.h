#pragma once

#include "help/markdown_html.h"
#include "ui/framework/screen_state.h"

#include <QColor>
#include <QObject>
#include <QPointer>
#include <QQuickTextDocument>
#include <QString>
#include <QtQml/qqmlregistration.h>

// The help screen's state: the language switch (at every opening the
// screens' language) and the guide of that language as styled rich text.
class HelpScreenState : public ScreenState {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool malayalam READ malayalam WRITE setMalayalam NOTIFY documentChanged)
    Q_PROPERTY(QString html READ html NOTIFY documentChanged)
    Q_PROPERTY(QColor primaryColor READ primaryColor WRITE setPrimaryColor NOTIFY documentChanged)
    // The view's document, filled directly: a TextEdit whose `text` is set to more than
    // 10,000 characters draws only what it thinks is in view, and loses table cells
    // that begin above it.
    Q_PROPERTY(QQuickTextDocument* textDocument READ textDocument WRITE setTextDocument NOTIFY textDocumentChanged)
public:
    explicit HelpScreenState(QObject* parent = nullptr);

    bool malayalam() const { return m_malayalam; }
    void setMalayalam(bool malayalam);
    QString html() const { return m_html; }
    QColor primaryColor() const { return QColor(m_style.primary); }
    void setPrimaryColor(const QColor& color);
    QQuickTextDocument* textDocument() const { return m_textDocument; }
    void setTextDocument(QQuickTextDocument* document);

    // A tapped link: web and mail links go to the system's handler; true when handed over.
    Q_INVOKABLE bool openLink(const QString& link);

signals:
    void documentChanged();
    void textDocumentChanged();

protected:
    void attached() override;

private:
    void render();
    void fillTextDocument();

    bool m_malayalam = false;
    MarkdownStyle m_style;
    QString m_html;
    QPointer<QQuickTextDocument> m_textDocument;
};
