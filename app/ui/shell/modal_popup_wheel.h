#pragma once

#include <QPointer>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

class QQuickWindow;
class QWheelEvent;

// Qt 6.4 drops every wheel event while a modal popup is open, even one over
// the popup itself or over a drop-down list opened from it: the long lists of
// the dialogs could not be scrolled to their ends. Placed once in a window
// (DialogHost), this hands such a wheel event to the list under the pointer
// in the topmost open popup, innermost first; elsewhere the window goes on
// as Qt has it.
class ModalPopupWheel : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
public:
    explicit ModalPopupWheel(QQuickItem* parent = nullptr);
    ~ModalPopupWheel() override;

protected:
    void itemChange(ItemChange change, const ItemChangeData& data) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void watch(QQuickWindow* window);
    bool deliver(QWheelEvent& event) const;

    QPointer<QQuickWindow> m_window;
};
