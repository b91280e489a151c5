pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Tandrel

// The dialog of the members list and the two dues reports, bound to the
// screen's open ReportChoiceDialog. Closing it in any way but "Generate" cancels.
Dialog {
    id: dialog
    property ReportChoiceDialog choice: null
    readonly property bool isDues: choice !== null && choice.kind === "dues"
    readonly property bool isComprehensive: choice !== null && choice.kind === "comprehensive"

    objectName: "advancedReportDialog"
    modal: true
    focus: true // keys (Escape, Enter) reach the dialog, not the field behind it
    anchors.centerIn: Overlay.overlay
    width: Math.min(choice ? choice.width : 380, (parent ? parent.width : 400) - 32)
    closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside
    title: choice ? choice.title : ""

    onChoiceChanged: choice ? open() : close()

    header: DialogTitle { text: dialog.title }

    contentItem: ColumnLayout {
        spacing: 0
        OutlinedComboBox {
            objectName: "regionBox"
            Layout.fillWidth: true
            caption: qsTr("Region")
            model: dialog.choice ? dialog.choice.regionLabels : []
            currentIndex: dialog.choice ? dialog.choice.regionIndex : -1
            onActivated: (index) => dialog.choice.regionIndex = index
        }
        Item { visible: dialog.isDues; implicitHeight: 12 }
        OutlinedComboBox {
            objectName: "headBox"
            visible: dialog.isDues
            Layout.fillWidth: true
            caption: qsTr("Account Head")
            model: dialog.isDues ? dialog.choice.headLabels : []
            currentIndex: dialog.isDues ? dialog.choice.headIndex : -1
            onActivated: (index) => dialog.choice.headIndex = index
        }
        Label {
            visible: dialog.isComprehensive
            Layout.topMargin: 12
            text: dialog.isComprehensive ? dialog.choice.selectionLine : ""
            font.pixelSize: 13
            font.weight: Font.DemiBold
            color: Theme.text
        }
        Label {
            objectName: "headHint"
            visible: dialog.isComprehensive && text.length > 0
            Layout.topMargin: 4
            text: dialog.isComprehensive ? dialog.choice.hint : ""
            font.pixelSize: Theme.labelSmall
            color: dialog.isComprehensive && dialog.choice.hintIsWarning ? Theme.error : Theme.primary
        }
        ListView {
            objectName: "headTicks"
            visible: dialog.isComprehensive
            Layout.fillWidth: true
            Layout.topMargin: 8
            Layout.preferredHeight: 280
            clip: true
            model: dialog.isComprehensive ? dialog.choice.headLabels : []
            ScrollBar.vertical: ScrollBar {}
            // The state decides whether a tick takes (at most six), so the box only reports clicks.
            delegate: CheckBox {
                required property int index
                objectName: "headTick_" + index
                required property string modelData
                width: ListView.view.width
                height: 36
                text: modelData
                font.pixelSize: Theme.bodyMedium
                checkable: false
                // The choice goes before the list when the dialog closes.
                checked: dialog.choice !== null && dialog.choice.ticks[index]
                enabled: dialog.choice !== null && (checked || !dialog.choice.full)
                onClicked: dialog.choice.toggleHead(index)
            }
        }
    }

    footer: RowLayout {
        spacing: 8
        Item { Layout.fillWidth: true }
        DialogButton {
            objectName: "cancelButton"
            text: qsTr("Cancel")
            Layout.bottomMargin: 8
            onClicked: dialog.close()
        }
        DialogButton {
            objectName: "generateButton"
            text: qsTr("Generate")
            raised: true
            enabled: dialog.choice !== null && dialog.choice.canGenerate
            Layout.rightMargin: 16
            Layout.bottomMargin: 8
            onClicked: dialog.choice.accept()
        }
    }

    // Closed by Escape, a click outside or "Cancel": no report.
    onClosed: if (choice) choice.cancel()
}
