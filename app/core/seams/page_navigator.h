#pragma once

#include <QString>
#include <QVariantMap>

class QObject;

// The root navigator as core code sees it: pushes a screen by its name
// ("PdfPreviewScreen") with initial property values, without a screen at hand.
class PageNavigator {
public:
    virtual ~PageNavigator() = default;
    virtual void push(const QString& screen, const QVariantMap& properties = {}) = 0;
    virtual void pop() = 0;
    // Whether `owner` (a screen's state) belongs to the page on top: a result that
    // arrives after the user moved on to another screen is not pushed over it.
    virtual bool isOnTop(const QObject* owner) const = 0;
};
