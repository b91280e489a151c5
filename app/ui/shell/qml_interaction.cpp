/*
 * Carries questions from state classes to the QML dialogs and brings the replies back. confirm(),
 * pickDate() and showResult() each open a numbered request, start waiting, emit a signal with
 * plain strings and flags, and resume when answer() is called with that number. showSnack() only
 * emits, since nothing waits for it.
 */
#include "ui/shell/qml_interaction.h"

#include "ui/shell/window_services.h"

#include <QQmlEngine>

QmlInteraction::QmlInteraction(QObject* parent) : QObject(parent) {}

QmlInteraction::~QmlInteraction()
{
    // An empty value reads as no for a confirmation and as no date for a picker, so the waiting
    // tasks can end.
    m_pending.answerAll({});
}

QmlInteraction* QmlInteraction::create(QQmlEngine* engine, QJSEngine*)
{
    WindowServices* services = WindowServices::of(engine);
    return services ? &services->interaction() : nullptr;
}

QString QmlInteraction::colorName(ButtonColor color)
{
    switch (color) {
    case ButtonColor::Red: return QStringLiteral("red");
    case ButtonColor::Orange: return QStringLiteral("orange");
    case ButtonColor::Teal: return QStringLiteral("teal");
    case ButtonColor::Default: break;
    }
    // Also the result for a colour that has no case above.
    return QStringLiteral("default");
}

QCoro::Task<bool> QmlInteraction::confirm(Confirm request)
{
    const int id = m_pending.open();
    // Waiting begins before the signal, so a dialog that answers at once is not missed.
    auto answered = m_pending.wait(id);
    // A red button marks the request as destructive even when the caller did not set the flag.
    emit confirmRequested(id, request.title, request.message, request.confirmText, colorName(request.confirmColor),
                          request.cancelText, request.iconName,
                          request.destructive || request.confirmColor == ButtonColor::Red);
    const QVariant value = co_await std::move(answered);
    co_return value.toBool();
}

QCoro::Task<std::optional<QDate>> QmlInteraction::pickDate(QDate initial, QDate first, QDate last)
{
    const int id = m_pending.open();
    auto answered = m_pending.wait(id);
    emit datePickRequested(id, initial.toString(Qt::ISODate), first.toString(Qt::ISODate), last.toString(Qt::ISODate));
    // Dates cross to QML and back as text such as 2024-03-05; an empty or malformed reply gives an
    // invalid date, which becomes nothing.
    const QDate picked = QDate::fromString((co_await std::move(answered)).toString(), Qt::ISODate);
    if (!picked.isValid())
        co_return std::nullopt;
    co_return picked;
}

void QmlInteraction::showSnack(const QString& text, SnackKind kind)
{
    const char* name = kind == SnackKind::Success ? "success" : kind == SnackKind::Error ? "error" : "default";
    emit snackRequested(text, QString::fromLatin1(name));
}

QCoro::Task<> QmlInteraction::showResult(Result result)
{
    const int id = m_pending.open();
    auto answered = m_pending.wait(id);
    const char* kind = result.kind == ResultKind::Success ? "success"
                       : result.kind == ResultKind::Warning ? "warning"
                                                            : "error";
    emit resultRequested(id, result.title, result.message, QString::fromLatin1(kind));
    // The reply's value is dropped: it only tells that the dialog has closed.
    co_await std::move(answered);
}

void QmlInteraction::answer(int requestId, const QVariant& value) { m_pending.answer(requestId, value); }
