#pragma once

// The window's dialogs behind the Interaction seam. DialogHost.qml (in Main.qml)
// listens to the request signals, opens the dialog and calls answer() when it
// closes; a dialog closed any other way answers no. State classes reach it as
// their services' Interaction, e.g.
//     if (!co_await interaction().confirm({title, message, "Switch"})) co_return;
//     interaction().showSnack("Saved.", Interaction::SnackKind::Success);
// and tests hand them a ScriptedInteraction instead. The instance is the one
// WindowServices installed on the engine.

#include "seams/interaction.h"
#include "ui/shell/pending_answers.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

class QQmlEngine;
class QJSEngine;

class QmlInteraction : public QObject, public Interaction {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
public:
    // No default: QML must take the instance of its engine's WindowServices (create), not make one.
    explicit QmlInteraction(QObject* parent);
    ~QmlInteraction() override;
    static QmlInteraction* create(QQmlEngine* engine, QJSEngine*);

    QCoro::Task<bool> confirm(Confirm request) override;
    QCoro::Task<std::optional<QDate>> pickDate(QDate initial, QDate first, QDate last) override;
    void showSnack(const QString& text, SnackKind kind = SnackKind::Default) override;
    QCoro::Task<> showResult(Result result) override;

    // From the dialogs: true/false for a confirmation, "yyyy-MM-dd" or "" for a date, anything for a result.
    Q_INVOKABLE void answer(int requestId, const QVariant& value);

    static QString colorName(ButtonColor color); // "default", "red", "orange", "teal"

signals:
    void confirmRequested(int requestId, const QString& title, const QString& message, const QString& confirmText,
                          const QString& confirmColor, const QString& cancelText, const QString& iconName,
                          bool destructive);
    void datePickRequested(int requestId, const QString& initial, const QString& first, const QString& last);
    void snackRequested(const QString& text, const QString& kind); // "default", "success", "error"
    void resultRequested(int requestId, const QString& title, const QString& message, const QString& kind);

private:
    PendingAnswers m_pending;
};
