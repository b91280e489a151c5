import QtQuick
import QtQuick.Controls
import Tandrel

// The accounting period with its two ends; wraps onto a second line when narrow.
Rectangle {
    id: bar
    required property HomeScreenState home
    objectName: "periodBar"
    color: Qt.rgba(Theme.primary.r, Theme.primary.g, Theme.primary.b, 0.08)
    implicitHeight: flow.implicitHeight + 12

    Flow {
        id: flow
        readonly property real singleLineWidth: label.implicitWidth + startPill.implicitWidth + toLabel.implicitWidth
                                                + endPill.implicitWidth + 3 * spacing
        width: Math.min(bar.width - 16, singleLineWidth)
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.verticalCenter: parent.verticalCenter
        spacing: 10

        Label {
            id: label
            height: startPill.height
            verticalAlignment: Text.AlignVCenter
            text: qsTr("Set Accounting Period:")
            color: Theme.primary
            font.pixelSize: 13
            font.bold: true
        }
        PeriodPill {
            id: startPill
            objectName: "periodStartPill"
            caption: qsTr("Start Date")
            dateText: bar.home.periodStartText
            onTapped: bar.home.pickPeriodStart()
        }
        Label {
            id: toLabel
            height: startPill.height
            verticalAlignment: Text.AlignVCenter
            text: qsTr("to")
            color: "grey"
            font.pixelSize: 13
        }
        PeriodPill {
            id: endPill
            objectName: "periodEndPill"
            caption: qsTr("End Date")
            dateText: bar.home.periodEndText
            onTapped: bar.home.pickPeriodEnd()
        }
    }
}
