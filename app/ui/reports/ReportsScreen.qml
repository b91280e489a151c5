pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Tandrel

// The menu of the standard reports and the receipts, from the report
// registry. The state runs them; this page binds its flags and opens the two
// parameter dialogs when the state asks.
Page {
    id: page
    objectName: "reportsScreen"
    title: qsTr("Reports")
    property alias state: screenState

    ReportsScreenState {
        id: screenState
        onDonorCodeRequested: donorDialog.openFresh()
        onRegionHeadRequested: regionDialog.open()
    }

    background: Rectangle { color: Theme.background }

    header: AppBarHeader {
        title: page.title
        showBack: true
        ToolButton {
            objectName: "helpButton"
            contentItem: Icon { name: "help_outline"; color: Theme.textOnPrimary; size: 24 }
            ToolTip.visible: hovered
            ToolTip.text: qsTr("Help")
            onClicked: Navigator.push("HelpScreen")
        }
    }

    ScrollView {
        id: scroll
        anchors.fill: parent
        contentWidth: availableWidth

        ColumnLayout {
            width: Math.min(480, scroll.availableWidth - 48)
            x: (scroll.availableWidth - width) / 2
            spacing: 0

            Item { Layout.preferredHeight: 32 }
            Label {
                Layout.fillWidth: true
                text: screenState.orgName
                horizontalAlignment: Text.AlignHCenter
                font.pixelSize: 16
                font.bold: true
                color: Theme.primary
                wrapMode: Text.Wrap
            }
            Item { Layout.preferredHeight: 4 }
            Label {
                Layout.fillWidth: true
                text: qsTr("Reports")
                horizontalAlignment: Text.AlignHCenter
                font.pixelSize: 13
                color: "grey"
            }
            Item { Layout.preferredHeight: 16 }

            DatabaseBanner {
                Layout.fillWidth: true
                actual: screenState.actualMode
            }
            Item { Layout.preferredHeight: 12 }
            ReportLanguageRow {
                Layout.fillWidth: true
                screenState: screenState
            }
            Item { Layout.preferredHeight: 12 }

            ReportMenuList {
                Layout.fillWidth: true
                busy: screenState.busy
                entries: screenState.standardReports
                onChosen: (name) => screenState.runReport(name)
            }
            ReportMenuList {
                Layout.fillWidth: true
                title: qsTr("Receipts and Vouchers")
                busy: screenState.busy
                entries: screenState.receiptReports
                onChosen: (name) => screenState.runReport(name)
            }
            ReportMenuList {
                Layout.fillWidth: true
                title: qsTr("Statements")
                busy: screenState.busy
                entries: screenState.statementReports
                onChosen: (name) => screenState.runReport(name)
            }

            Item { Layout.preferredHeight: 8 }
            Button {
                objectName: "advancedReports"
                Layout.fillWidth: true
                flat: true
                leftPadding: 16
                rightPadding: 16
                topPadding: 14
                bottomPadding: 14
                topInset: 0
                bottomInset: 0
                background: Rectangle { radius: 8; color: "transparent"; border.color: Theme.primary; border.width: 1 }
                contentItem: Label {
                    text: qsTr("Advanced Reports  (Parent Summary, Dues, Members)")
                    color: Theme.primary
                    font.pixelSize: 14
                    font.weight: Font.DemiBold
                    horizontalAlignment: Text.AlignHCenter
                    wrapMode: Text.Wrap
                }
                onClicked: Navigator.push("AdvancedReportsScreen")
            }
            Item { Layout.preferredHeight: 24 }
            Button {
                objectName: "backToHome"
                Layout.alignment: Qt.AlignHCenter
                flat: true
                contentItem: RowLayout {
                    spacing: 6
                    Icon { name: "arrow_back"; color: Theme.primary; size: 18 }
                    Label { text: qsTr("Back to Home"); color: Theme.primary; font.pixelSize: 14 } // the icon is the arrow
                }
                onClicked: Navigator.pop()
            }
            Item { Layout.preferredHeight: 32 }
        }
    }

    // While a report is produced: a dark veil that takes every tap on the body.
    BusyOverlay {
        anchors.fill: parent
        visible: screenState.busy
        text: qsTr("Generating PDF…")
    }

    Dialog {
        id: donorDialog
        objectName: "donorDialog"
        title: qsTr("Donor / Member Statement")
        modal: true
        anchors.centerIn: Overlay.overlay
        width: Math.min(420, page.width - 32)
        function openFresh() { codeField.text = ""; open(); codeField.field.forceActiveFocus() }
        ColumnLayout {
            anchors.fill: parent
            spacing: 12
            Label { Layout.fillWidth: true; text: qsTr("Enter the Donor Code to generate the statement:"); wrapMode: Text.Wrap }
            OutlinedField {
                id: codeField
                objectName: "donorCodeField"
                Layout.fillWidth: true
                caption: qsTr("Donor Code")
                inputMethodHints: Qt.ImhDigitsOnly
                field.onAccepted: donorActions.confirmed()
            }
        }
        footer: DialogActions {
            id: donorActions
            confirmText: qsTr("Generate")
            confirmName: "generateDonor"
            confirmTint: "#00695C"
            onCancelled: donorDialog.close()
            onConfirmed: if (screenState.submitDonorCode(codeField.text)) donorDialog.close()
        }
    }

    Dialog {
        id: regionDialog
        objectName: "regionHeadDialog"
        title: qsTr("Account Head Ledger for a Region")
        modal: true
        anchors.centerIn: Overlay.overlay
        width: Math.min(460, page.width - 32)
        ColumnLayout {
            anchors.fill: parent
            spacing: 12
            FieldCaption { text: qsTr("Region") }
            ComboBox {
                objectName: "regionBox"
                Layout.fillWidth: true
                model: screenState.regions
                textRole: "label"
                valueRole: "code"
                currentIndex: indexOfValue(screenState.selectedRegion)
                onActivated: screenState.selectRegion(currentValue)
            }
            FieldCaption {
                visible: screenState.heads.length > 0
                text: qsTr("Account Head (%n with donor transactions)", "", screenState.heads.length)
            }
            ComboBox {
                objectName: "headBox"
                visible: screenState.heads.length > 0
                Layout.fillWidth: true
                model: screenState.heads
                textRole: "name"
                valueRole: "id"
                currentIndex: indexOfValue(screenState.selectedHead)
                onActivated: screenState.selectHead(currentValue)
            }
            Rectangle {
                objectName: "noHeadsNotice"
                visible: screenState.heads.length === 0
                Layout.fillWidth: true
                implicitHeight: noticeRow.implicitHeight + 24
                radius: 6
                color: "#FFF3E0"
                border.color: "#FFCC80"
                RowLayout {
                    id: noticeRow
                    anchors.fill: parent
                    anchors.margins: 12
                    spacing: 8
                    Icon { name: "info_outline"; color: "#EF6C00"; size: 18 }
                    Label {
                        Layout.fillWidth: true
                        text: qsTr("No donor-linked transactions found for this region.")
                        color: "#EF6C00"
                        font.pixelSize: 12
                        wrapMode: Text.Wrap
                    }
                }
            }
        }
        footer: DialogActions {
            confirmText: qsTr("Generate")
            confirmName: "generateRegionHead"
            confirmTint: "#00695C"
            confirmEnabled: screenState.selectedHead.length > 0
            onCancelled: regionDialog.close()
            onConfirmed: if (screenState.submitRegionHead()) regionDialog.close()
        }
    }
}
