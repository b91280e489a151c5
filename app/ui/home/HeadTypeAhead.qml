pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Tandrel

// The account head field: typing lists the heads whose name holds the text,
// the arrows move through them, Enter (or a click) takes one. Escape closes
// the list first; Ctrl+H with the text typed is the form's.
OutlinedField {
    id: root
    required property EntryFormState entry
    signal taken(var event) // Enter took a head (or one was chosen already)
    caption: qsTr("Account Head")
    placeholderText: qsTr("Type to find a head")
    trailingIcon: "arrow_drop_down"
    text: entry.headText
    onEdited: entry.headText = text
    onIconTapped: { field.forceActiveFocus(); entry.moveHeadHighlight(0) }
    ToolTip.visible: field.activeFocus && !entry.headListOpen && field.text.length === 0
    ToolTip.text: qsTr("Type part of the name, ↓ for all heads, Ctrl+H to add one")
    ToolTip.delay: 600

    onKeyPressed: (event) => {
        if (event.key === Qt.Key_Down || event.key === Qt.Key_Up) {
            entry.moveHeadHighlight(event.key === Qt.Key_Down ? 1 : -1)
            event.accepted = true
        } else if (event.key === Qt.Key_Escape && entry.headListOpen) {
            entry.closeHeadList()
            event.accepted = true
        } else if (event.key === Qt.Key_Return || event.key === Qt.Key_Enter) {
            event.accepted = true
            if (event.modifiers & Qt.ShiftModifier) {
                entry.closeHeadList()
                root.taken(event)
            } else if (entry.takeHead()) {
                root.taken(event)
            }
        } else if (event.key === Qt.Key_Tab && entry.headListOpen) {
            entry.takeHead() // and Tab moves on as always
        }
    }
    Connections {
        target: root.field
        function onActiveFocusChanged() {
            if (!root.field.activeFocus)
                root.entry.closeHeadList()
        }
    }

    Popup {
        id: list
        objectName: "headMatchesPopup"
        y: root.height + 2
        width: root.width
        height: (matches.count === 0 ? 44 : Math.min(matches.contentHeight, 6 * 44)) + topPadding + bottomPadding
        padding: 4
        visible: root.entry.headListOpen && root.field.activeFocus
        closePolicy: Popup.NoAutoClose
        focus: false
        Material.elevation: 6
        background: Rectangle {
            radius: Theme.fieldRadius
            color: "white"
            border.color: Theme.fieldBorder
        }
        // Its list has an id, so it is created at once rather than deferred.
        contentItem: ListView { // qmllint disable deferred-property-id
            id: matches
            objectName: "headMatchesList"
            clip: true
            model: root.entry.headMatches
            currentIndex: root.entry.headMatches.highlighted
            highlightMoveDuration: 0
            boundsBehavior: Flickable.StopAtBounds
            ScrollBar.vertical: ScrollBar {}
            delegate: ItemDelegate {
                id: match
                required property int index
                required property string name
                required property string category
                width: matches.width
                height: 44
                focusPolicy: Qt.NoFocus
                highlighted: ListView.isCurrentItem
                onClicked: {
                    root.entry.headMatches.highlighted = index
                    root.entry.takeHead()
                }
                background: Rectangle {
                    radius: 4
                    color: match.highlighted ? Qt.rgba(Theme.primary.r, Theme.primary.g, Theme.primary.b, 0.16)
                                             : match.hovered ? "#F3F3F3" : "transparent"
                }
                contentItem: RowLayout {
                    spacing: 8
                    Label {
                        Layout.fillWidth: true
                        text: match.name
                        font.pixelSize: Theme.bodyMedium
                        font.weight: match.highlighted ? Font.DemiBold : Font.Normal
                        color: Theme.text
                        elide: Text.ElideRight
                    }
                    Label {
                        text: match.category
                        font.pixelSize: Theme.bodySmall
                        color: match.category === "Income" ? Theme.income : Theme.expense
                    }
                }
            }
        }
        Label {
            parent: list.contentItem
            anchors.fill: parent
            visible: matches.count === 0
            leftPadding: 12
            verticalAlignment: Text.AlignVCenter
            text: qsTr("No head matches. Ctrl+H adds “%1”.").arg(root.entry.headText.trim())
            color: Theme.secondaryText
            font.pixelSize: Theme.bodyMedium
        }
    }
}
