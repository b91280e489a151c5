pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tandrel

// A titled list of report buttons, one per entry of a report menu ({name, title, icon}).
ColumnLayout {
    id: root
    property string title
    property var entries: []
    property bool busy: false
    signal chosen(string name)
    spacing: 0

    Label {
        Layout.fillWidth: true
        Layout.topMargin: 12
        Layout.bottomMargin: 8
        visible: root.title.length > 0
        text: root.title
        font.pixelSize: 14
        font.weight: Font.DemiBold
        color: Theme.primary
    }
    Repeater {
        model: root.entries
        delegate: ReportMenuButton {
            required property var modelData
            objectName: "report_" + modelData.name
            Layout.fillWidth: true
            Layout.bottomMargin: 8
            enabled: !root.busy
            iconName: modelData.icon
            text: modelData.title
            onClicked: root.chosen(modelData.name)
        }
    }
}
