import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Tandrel

// Organisation name, date pattern, currency symbol and digit grouping, with
// live previews, and the screens' language; "SAVE SETTINGS" saves and closes
// the screen.
Page {
    id: page
    objectName: "globalSettingsScreen"
    property alias state: screenState

    GlobalSettingsScreenState { id: screenState; objectName: "globalSettingsState" }
    Component.onCompleted: screenState.load()

    background: Rectangle { color: Theme.background }
    header: AppBarHeader { title: qsTr("Regional Formatting / Global Settings"); showBack: true }

    component SectionHeader: Label {
        font.pixelSize: 15
        font.bold: true
        color: Theme.text
        Layout.topMargin: 8
    }
    component Caption: Label {
        font.pixelSize: 13
        color: Theme.secondaryText
    }
    component PreviewColumn: ColumnLayout {
        property alias caption: captionLabel.text
        property alias value: valueLabel.text
        Layout.fillWidth: true
        Layout.preferredWidth: 1
        spacing: 4
        Label {
            id: captionLabel
            Layout.fillWidth: true
            horizontalAlignment: Text.AlignHCenter
            font.pixelSize: 11
            color: Theme.secondaryText
        }
        Label {
            id: valueLabel
            objectName: captionLabel.text === "Date Preview" ? "datePreview" : "amountPreview"
            Layout.fillWidth: true
            horizontalAlignment: Text.AlignHCenter
            font.pixelSize: 15
            font.bold: true
            color: Theme.text
        }
    }

    BusyIndicator {
        anchors.centerIn: parent
        visible: screenState.phase === GlobalSettingsScreenState.Loading
        running: visible
    }

    Label {
        objectName: "loadError"
        anchors.centerIn: parent
        width: Math.min(parent.width - 32, implicitWidth)
        visible: screenState.phase === GlobalSettingsScreenState.Failed
        text: screenState.errorText
        color: Theme.error
        wrapMode: Text.WordWrap
        horizontalAlignment: Text.AlignHCenter
    }

    ScrollView {
        anchors.fill: parent
        visible: screenState.phase === GlobalSettingsScreenState.Ready
        contentWidth: availableWidth

        ColumnLayout {
            id: form
            width: Math.min(600, parent.width - 32)
            x: (parent.width - width) / 2
            spacing: 12

            Item { Layout.preferredHeight: 12 }

            Label {
                Layout.fillWidth: true
                text: qsTr("Regional Formatting")
                horizontalAlignment: Text.AlignHCenter
                font.pixelSize: 24
                font.bold: true
                color: Theme.primary
            }

            SectionHeader { text: qsTr("Language") }
            OutlinedComboBox {
                objectName: "languageBox"
                Layout.fillWidth: true
                model: screenState.languageLabels
                currentIndex: screenState.languageIndex
                onActivated: index => screenState.languageIndex = index
            }

            SectionHeader { text: qsTr("Organization Title") }
            OutlinedField {
                objectName: "orgNameField"
                Layout.fillWidth: true
                placeholderText: qsTr("Enter Organization Name")
                text: screenState.orgName
                onEdited: screenState.orgName = text
            }

            SectionHeader { text: qsTr("Receipts and Giving Statements") }
            Caption { text: qsTr("Address line (optional)") }
            OutlinedField {
                objectName: "orgAddressField"
                Layout.fillWidth: true
                placeholderText: qsTr("Street, town, postcode")
                text: screenState.orgAddress
                onEdited: screenState.orgAddress = text
            }
            Caption { text: qsTr("Registration line (optional)") }
            OutlinedField {
                objectName: "orgRegistrationField"
                Layout.fillWidth: true
                placeholderText: qsTr("Reg. No. …")
                text: screenState.orgRegistration
                onEdited: screenState.orgRegistration = text
            }
            Caption { text: qsTr("Signature label") }
            OutlinedField {
                objectName: "signatureLabelField"
                Layout.fillWidth: true
                placeholderText: qsTr("Treasurer")
                text: screenState.signatureLabel
                onEdited: screenState.signatureLabel = text
            }
            Caption { text: qsTr("Thank-you line") }
            OutlinedField {
                objectName: "thankYouLineField"
                Layout.fillWidth: true
                text: screenState.thankYouLine
                onEdited: screenState.thankYouLine = text
            }

            SectionHeader { text: qsTr("Regional Formatting") }
            RowLayout {
                Layout.fillWidth: true
                spacing: 16
                ColumnLayout {
                    Layout.fillWidth: true
                    Layout.preferredWidth: 1
                    Layout.alignment: Qt.AlignTop
                    spacing: 4
                    Caption { text: qsTr("Date Format") }
                    OutlinedComboBox {
                        objectName: "dateFormatBox"
                        Layout.fillWidth: true
                        model: screenState.datePatterns
                        currentIndex: screenState.dateIndex
                        hint: screenState.selectedDatePattern // a stored pattern that is not offered
                        onActivated: index => screenState.dateIndex = index
                    }
                }
                ColumnLayout {
                    Layout.fillWidth: true
                    Layout.preferredWidth: 1
                    Layout.alignment: Qt.AlignTop
                    spacing: 4
                    Caption { text: qsTr("Currency Symbol") }
                    OutlinedComboBox {
                        objectName: "currencyBox"
                        Layout.fillWidth: true
                        model: screenState.currencyLabels
                        currentIndex: screenState.currencyIndex
                        onActivated: index => screenState.currencyIndex = index
                    }
                    OutlinedField {
                        id: customField
                        Layout.topMargin: 4
                        objectName: "customSymbolField"
                        Layout.fillWidth: true
                        visible: screenState.custom
                        placeholderText: qsTr("Enter custom symbol (e.g. QR)")
                        field.maximumLength: screenState.customSymbolMaxLength
                        text: screenState.customSymbol
                        onEdited: screenState.customSymbol = text
                    }
                    Label {
                        visible: screenState.custom
                        Layout.alignment: Qt.AlignRight
                        text: customField.text.length + "/" + screenState.customSymbolMaxLength
                        font.pixelSize: Theme.labelSmall
                        color: Theme.secondaryText
                    }
                }
            }

            ColumnLayout {
                Layout.fillWidth: true
                spacing: 4
                Caption { text: qsTr("Thousands Separator") }
                OutlinedComboBox {
                    objectName: "groupingBox"
                    Layout.fillWidth: true
                    model: screenState.groupingLabels
                    currentIndex: screenState.groupingIndex
                    hint: screenState.selectedGrouping
                    onActivated: index => screenState.groupingIndex = index
                }
            }

            Rectangle {
                Layout.fillWidth: true
                Layout.topMargin: 8
                implicitHeight: previews.implicitHeight + 32
                radius: 8
                color: "#F0F2F2"
                border.color: Theme.divider
                RowLayout {
                    id: previews
                    anchors.fill: parent
                    anchors.margins: 16
                    PreviewColumn { caption: qsTr("Date Preview"); value: screenState.datePreview }
                    PreviewColumn { caption: qsTr("Amount Preview"); value: screenState.amountPreview }
                }
            }

            SectionHeader { text: qsTr("Safety Copies") }
            RowLayout {
                Layout.fillWidth: true
                spacing: 12
                ColumnLayout {
                    Layout.fillWidth: true
                    spacing: 2
                    Label {
                        Layout.fillWidth: true
                        text: dailyBackupSwitch.checked ? qsTr("Daily backup: on") : qsTr("Daily backup: off")
                        font.pixelSize: 14
                        color: Theme.text
                    }
                    Caption {
                        Layout.fillWidth: true
                        text: qsTr("A copy of the actual books each day, the last 30 kept, in %1").arg(screenState.safetyCopiesFolder)
                        wrapMode: Text.Wrap
                    }
                }
                Switch {
                    id: dailyBackupSwitch
                    objectName: "dailyBackupSwitch"
                    checked: screenState.dailyBackup
                    onToggled: screenState.dailyBackup = checked
                }
            }
            Button {
                objectName: "openSafetyCopiesFolder"
                text: qsTr("Open folder")
                flat: true
                font.capitalization: Font.MixedCase
                Material.foreground: Theme.primary
                onClicked: screenState.openSafetyCopiesFolder()
            }

            Button {
                objectName: "saveButton"
                Layout.fillWidth: true
                Layout.topMargin: 8
                implicitHeight: 52
                text: qsTr("SAVE SETTINGS")
                font.pixelSize: 16
                font.bold: true
                Material.background: Theme.primary
                Material.foreground: Theme.textOnPrimary
                onClicked: screenState.save()
            }

            Item { Layout.preferredHeight: 16 }
        }
    }
}
