import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tandrel

// The donor that the donor code resolved to, with a close mark that clears it.
Rectangle {
    id: badge
    required property EntryFormState entry
    objectName: "foundDonorBadge"
    visible: entry.hasFoundDonor
    implicitHeight: Theme.fieldHeight
    implicitWidth: row.implicitWidth + 16
    radius: Theme.fieldRadius
    color: "#E8F5E9"
    border.width: 1
    border.color: "#A5D6A7"

    RowLayout {
        id: row
        anchors.fill: parent
        anchors.leftMargin: 8
        anchors.rightMargin: 4
        spacing: 6
        Icon { name: "check_circle"; size: 18; color: "#388E3C" }
        Label {
            objectName: "foundDonorText"
            Layout.fillWidth: true
            text: badge.entry.foundDonorText
            color: "#2E7D32"
            font.pixelSize: 13
            font.weight: Font.DemiBold
            elide: Text.ElideRight
            maximumLineCount: 1
        }
        ToolButton {
            objectName: "clearFoundDonor"
            activeFocusOnTab: false // the Enter walk goes from the code to the remarks
            implicitWidth: 32
            implicitHeight: 32
            contentItem: Icon { name: "close"; size: 18; color: "#D32F2F" }
            onClicked: badge.entry.clearFoundDonor()
        }
    }
}
