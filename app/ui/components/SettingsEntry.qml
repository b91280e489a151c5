import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Tandrel

// One entry of the data management screen: a card with a tinted icon, a
// title, an explanation (both wrap) and a chevron, or a small spinner while
// its operation runs. Without an action it is inert.
Card {
    id: entry
    property string iconName
    property color iconColor: Theme.primary
    property string title
    property string explanation
    property bool busy: false
    property bool hasAction: true
    // An optional tag before the chevron, in the colours of the database banners.
    property string tagText
    property bool tagGreen: false
    signal activated()

    Layout.fillWidth: true
    padding: 0

    // Its parts have ids, so it is created at once rather than deferred.
    contentItem: ItemDelegate { // qmllint disable deferred-property-id
        id: delegate
        enabled: entry.hasAction && !entry.busy
        onClicked: entry.activated()
        Keys.onReturnPressed: delegate.clicked()
        Keys.onEnterPressed: delegate.clicked()
        FocusRing { target: delegate; anchors.margins: 0; radius: 8 }
        padding: 14
        contentItem: RowLayout {
            spacing: 14
            Rectangle {
                Layout.preferredWidth: 40
                Layout.preferredHeight: 40
                radius: 8
                color: Qt.rgba(entry.iconColor.r, entry.iconColor.g, entry.iconColor.b, 0.12)
                Icon { anchors.centerIn: parent; name: entry.iconName; color: entry.iconColor; size: 22 }
            }
            ColumnLayout {
                Layout.fillWidth: true
                spacing: 2
                Label {
                    Layout.fillWidth: true
                    text: entry.title
                    font.pixelSize: Theme.titleSmall
                    font.bold: true
                    color: Theme.text
                    wrapMode: Text.WordWrap
                }
                Label {
                    Layout.fillWidth: true
                    text: entry.explanation
                    font.pixelSize: Theme.bodySmall
                    color: Theme.secondaryText
                    wrapMode: Text.WordWrap
                }
            }
            Badge {
                objectName: "entryTag"
                visible: entry.tagText.length > 0
                text: entry.tagText
                fill: entry.tagGreen ? "#C8E6C9" : "#FFECB3"
                borderColor: entry.tagGreen ? "#66BB6A" : "#FFCA28"
                textColor: entry.tagGreen ? "#1B5E20" : "#FF6F00"
            }
            BusyIndicator {
                objectName: "spinner"
                visible: entry.busy
                running: entry.busy
                padding: 2
                Material.accent: entry.iconColor
                Layout.preferredWidth: 28
                Layout.preferredHeight: 28
            }
            Icon {
                visible: entry.hasAction && !entry.busy
                name: "chevron_right"
                color: Theme.secondaryText
                size: 22
            }
        }
    }
}
