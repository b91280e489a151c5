pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Tandrel

// "Search Donor": filters on every keystroke; a tap, or Enter on the
// highlighted one (the arrows move it), chooses the donor.
Dialog {
    id: dialog
    required property EntryFormState entry
    objectName: "donorSearchDialog"
    title: qsTr("Search Donor")
    modal: true
    focus: true // keys (Escape, Enter) reach the dialog, not the field behind it
    anchors.centerIn: Overlay.overlay
    closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside
    contentWidth: Overlay.overlay ? Math.min(400, Overlay.overlay.width - 80) : 400
    contentHeight: 400

    Connections {
        target: dialog.entry
        function onDonorSearchReady() { dialog.open() }
    }
    onAboutToShow: { searchField.text = ""; list.currentIndex = 0; searchField.field.forceActiveFocus() }
    function take(row) {
        dialog.entry.chooseSearchedDonor(row)
        dialog.close()
    }

    // Its parts have ids, so it is created at once rather than deferred.
    contentItem: ColumnLayout { // qmllint disable deferred-property-id
        spacing: 8
        OutlinedField {
            id: searchField
            objectName: "donorSearchField"
            Layout.fillWidth: true
            placeholderText: qsTr("Search by name or code…")
            trailingIcon: "search"
            onEdited: { dialog.entry.donorSearch.searchText = text; list.currentIndex = 0 }
            onKeyPressed: (event) => {
                if (event.key === Qt.Key_Down) {
                    list.incrementCurrentIndex()
                } else if (event.key === Qt.Key_Up) {
                    list.decrementCurrentIndex()
                } else if (event.key === Qt.Key_Return || event.key === Qt.Key_Enter) {
                    if (list.currentIndex >= 0 && list.count > 0)
                        dialog.take(list.currentIndex)
                } else {
                    return
                }
                event.accepted = true
            }
        }
        ListView {
            id: list
            objectName: "donorSearchList"
            Layout.fillWidth: true
            Layout.fillHeight: true
            clip: true
            model: dialog.entry.donorSearch
            highlightMoveDuration: 0
            keyNavigationEnabled: false
            ScrollBar.vertical: ScrollBar {}
            delegate: ItemDelegate {
                id: found
                required property int index
                required property string donorCode
                required property string donorName
                required property string familyName
                width: list.width
                focusPolicy: Qt.NoFocus
                highlighted: ListView.isCurrentItem
                onClicked: dialog.take(index)
                contentItem: RowLayout {
                    spacing: 12
                    Rectangle {
                        Layout.preferredWidth: 40
                        Layout.preferredHeight: 40
                        radius: 20
                        color: Qt.rgba(Theme.primary.r, Theme.primary.g, Theme.primary.b, 0.15)
                        Label {
                            anchors.centerIn: parent
                            text: found.donorCode
                            color: Theme.primary
                            font.pixelSize: found.donorCode.length > 4 ? 10 : 12
                            font.bold: true
                        }
                    }
                    ColumnLayout {
                        spacing: 0
                        Layout.fillWidth: true
                        Label {
                            Layout.fillWidth: true
                            text: found.donorName
                            font.pixelSize: Theme.bodyLarge
                            color: Theme.text
                            elide: Text.ElideRight
                        }
                        Label {
                            Layout.fillWidth: true
                            visible: found.familyName.length > 0
                            text: found.familyName
                            font.pixelSize: Theme.bodySmall
                            color: Theme.secondaryText
                            elide: Text.ElideRight
                        }
                    }
                }
            }
        }
    }

    footer: RowLayout {
        Item { Layout.fillWidth: true }
        DialogButton {
            text: qsTr("Cancel")
            Layout.rightMargin: 16
            Layout.bottomMargin: 8
            onClicked: dialog.close()
        }
    }
}
