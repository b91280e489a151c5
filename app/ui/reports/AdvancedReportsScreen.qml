pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Tandrel

// The second report menu: parent summaries, dues reports and the members
// list. The reports that need a region or heads ask in AdvancedReportDialog.
Page {
    id: page
    objectName: "advancedReportsScreen"
    property alias state: screenState
    property alias reportDialog: reportDialog

    AdvancedReportsScreenState { id: screenState }

    background: Rectangle { color: Theme.background }
    header: AppBarHeader { title: qsTr("Advanced Reports"); showBack: true }

    Flickable {
        id: scroller
        anchors.fill: parent
        contentHeight: column.implicitHeight + 48
        boundsBehavior: Flickable.StopAtBounds
        ScrollBar.vertical: ScrollBar {}

        ColumnLayout {
            id: column
            width: Math.min(480, scroller.width - 32)
            x: (scroller.width - width) / 2
            y: 24
            spacing: 8

            Label {
                Layout.fillWidth: true
                text: screenState.orgName
                horizontalAlignment: Text.AlignHCenter
                font.pixelSize: 16
                font.bold: true
                color: Theme.primary
                wrapMode: Text.WordWrap
            }
            Label {
                Layout.fillWidth: true
                Layout.topMargin: -4
                text: qsTr("Advanced Reports")
                horizontalAlignment: Text.AlignHCenter
                font.pixelSize: 13
                color: Theme.secondaryText
            }
            DatabaseBanner {
                Layout.fillWidth: true
                actual: screenState.actualMode
            }
            ReportLanguageRow {
                Layout.fillWidth: true
                screenState: screenState
            }
            Label {
                Layout.fillWidth: true
                text: qsTr("Dues reports list only Account Heads whose Type is \"Personal\" (set in Data → Edit Account Heads).")
                font.pixelSize: 12
                color: Theme.secondaryText
                wrapMode: Text.WordWrap
            }

            Repeater {
                model: screenState.reports
                delegate: ReportMenuButton {
                    required property var modelData
                    objectName: "report_" + modelData.name
                    iconName: modelData.icon
                    text: modelData.title
                    enabled: !screenState.busy
                    onClicked: screenState.runReport(modelData.name)
                }
            }

            Button {
                objectName: "backToReports"
                Layout.alignment: Qt.AlignHCenter
                flat: true
                text: qsTr("Back to Reports")
                font.capitalization: Font.MixedCase
                Material.foreground: Theme.primary
                icon.width: 0
                contentItem: RowLayout {
                    spacing: 6
                    Icon { name: "arrow_back"; size: 18; color: Theme.primary }
                    Label { text: qsTr("Back to Reports"); color: Theme.primary; font.pixelSize: 14; font.weight: Font.DemiBold }
                }
                onClicked: Navigator.pop()
            }
        }
    }

    BusyOverlay {
        anchors.fill: parent
        visible: screenState.busy
        text: qsTr("Generating PDF…")
    }

    AdvancedReportDialog {
        id: reportDialog
        choice: screenState.dialog
    }
}
