import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tandrel

// One end of the accounting period: caption and date; a tap opens the picker.
Rectangle {
    id: pill
    property string caption
    property string dateText
    signal tapped()
    implicitWidth: row.implicitWidth + 20
    implicitHeight: row.implicitHeight + 8
    radius: 8
    color: "white"
    border.width: 1
    border.color: Qt.rgba(Theme.primary.r, Theme.primary.g, Theme.primary.b, 0.4)

    RowLayout {
        id: row
        anchors.centerIn: parent
        spacing: 6
        Icon { name: "calendar_today"; size: 16; color: Theme.primary }
        ColumnLayout {
            spacing: 0
            Label { text: pill.caption; font.pixelSize: 10; color: "grey" }
            Label {
                text: pill.dateText
                font.pixelSize: 13
                font.weight: Font.DemiBold
                color: Theme.primary
            }
        }
    }
    TapHandler { onTapped: pill.tapped() }
}
