#pragma once

#include <QString>
#include <QVariantMap>

// The root navigator as core code sees it: pushes a screen by its name
// ("PdfPreviewScreen") with initial property values, without a screen at hand.
class PageNavigator {
public:
    virtual ~PageNavigator() = default;
    virtual void push(const QString& screen, const QVariantMap& properties = {}) = 0;
    virtual void pop() = 0;
};
