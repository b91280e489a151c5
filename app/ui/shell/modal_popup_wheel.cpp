/*
 * Filters the window's wheel events and, while a modal popup is open, passes them on to a
 * scrollable item itself. itemChange() moves the filter along when this item enters or leaves a
 * window. eventFilter() hands wheel events to deliver(), which finds the topmost popup under the
 * pointer and offers a translated copy to its flickables. The original is held back only if one of
 * them accepts the copy.
 */
#include "ui/shell/modal_popup_wheel.h"

#include <algorithm>
#include <QCoreApplication>
#include <QList>
#include <QQuickWindow>
#include <QWheelEvent>

namespace {

// Children from the top of the drawing down (z, then the later child first).
QList<QQuickItem*> topFirst(const QQuickItem* item)
{
    QList<QQuickItem*> children = item->childItems();
    // The stable sort keeps siblings of equal z in child order, and the reversal puts the later
    // one first: a(z 0), b(z 1), c(z 0) sorts to a, c, b and ends as b, c, a.
    std::stable_sort(children.begin(), children.end(), [](QQuickItem* a, QQuickItem* b) { return a->z() < b->z(); });
    std::reverse(children.begin(), children.end());
    return children;
}

// The QObject parent is the popup that owns the item; the visual parent would be the overlay.
bool isPopupItem(const QQuickItem* item) { return item->parent() && item->parent()->inherits("QQuickPopup"); }

bool takesPointer(const QQuickItem* item) { return item->isVisible() && item->isEnabled() && item->opacity() > 0; }

// The overlay the window's popups live in.
QQuickItem* overlayOf(QQuickWindow& window)
{
    for (QQuickItem* child : window.contentItem()->childItems())
        if (child->inherits("QQuickOverlay"))
            return child;
    return nullptr;
}

// The flickables under `scenePoint` inside `item`, innermost first.
void flickablesAt(QQuickItem* item, QPointF scenePoint, QList<QQuickItem*>& found)
{
    if (!takesPointer(item) || !item->contains(item->mapFromScene(scenePoint)))
        return;
    for (QQuickItem* child : topFirst(item)) {
        // A child that adds nothing does not end the search, so a plain item lying over a list
        // does not hide the list from the wheel.
        const qsizetype before = found.size();
        flickablesAt(child, scenePoint, found);
        if (found.size() > before)
            break; // the topmost child under the point takes it
    }
    // Added after the children were searched, so a list inside another list comes before the outer
    // one.
    if (item->inherits("QQuickFlickable") && item->property("interactive").toBool())
        found << item;
}

} // namespace

ModalPopupWheel::ModalPopupWheel(QQuickItem* parent) : QQuickItem(parent) {}

ModalPopupWheel::~ModalPopupWheel() { watch(nullptr); }

void ModalPopupWheel::itemChange(ItemChange change, const ItemChangeData& data)
{
    QQuickItem::itemChange(change, data);
    // data.window is null when the item leaves its scene, which takes the filter off the old
    // window.
    if (change == ItemSceneChange)
        watch(data.window);
}

void ModalPopupWheel::watch(QQuickWindow* window)
{
    if (m_window == window)
        return;
    if (m_window)
        m_window->removeEventFilter(this);
    m_window = window;
    // Filters installed later see the events first: this one comes after the overlay's.
    if (m_window)
        m_window->installEventFilter(this);
}

bool ModalPopupWheel::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != m_window || event->type() != QEvent::Wheel)
        return false;
    return deliver(*static_cast<QWheelEvent*>(event));
}

bool ModalPopupWheel::deliver(QWheelEvent& event) const
{
    QQuickItem* overlay = overlayOf(*m_window);
    if (!overlay)
        return false;
    const QList<QQuickItem*> popups = topFirst(overlay);
    const bool modalOpen = std::any_of(popups.begin(), popups.end(), [](QQuickItem* item) {
        return isPopupItem(item) && item->isVisible() && item->parent()->property("modal").toBool();
    });
    if (!modalOpen)
        return false; // Qt delivers it itself
    const QPointF scenePoint = event.scenePosition();
    // The popup that gets the wheel need not be modal itself: a drop-down list above a modal
    // dialog comes first.
    for (QQuickItem* popup : popups) {
        if (!isPopupItem(popup) || !takesPointer(popup) || !popup->contains(popup->mapFromScene(scenePoint)))
            continue;
        QList<QQuickItem*> flickables;
        flickablesAt(popup, scenePoint, flickables);
        for (QQuickItem* flickable : flickables) {
            // The copy carries the position in the flickable's own coordinates; the other values
            // stay as they came.
            QWheelEvent local(flickable->mapFromScene(scenePoint), event.globalPosition(), event.pixelDelta(),
                              event.angleDelta(), event.buttons(), event.modifiers(), event.phase(), event.inverted(),
                              event.source(), event.pointingDevice());
            local.setTimestamp(event.timestamp());
            QCoreApplication::sendEvent(flickable, &local);
            // A flickable that refuses the copy passes the turn to the next one outwards.
            if (local.isAccepted())
                return true;
        }
        return false; // the topmost popup under the pointer has nothing to scroll there
    }
    return false;
}
