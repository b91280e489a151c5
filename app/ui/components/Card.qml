pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Controls.Material.impl

// A white card with elevation 2 and corner radius 8.
Pane {
    id: card
    padding: 12
    Material.elevation: Theme.cardElevation
    background: Rectangle {
        radius: Theme.cardRadius
        color: "white"
        layer.enabled: true
        layer.effect: ElevationEffect { elevation: card.Material.elevation }
    }
}
