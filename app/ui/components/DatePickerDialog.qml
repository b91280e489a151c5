import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Tandrel

// A date picker: one month grid with year and month steps, limited to a
// first and a last date, with a preselected date. Dates travel as
// "yyyy-MM-dd" texts; "" means dismissed.
Dialog {
    id: dialog
    property int requestId: -1
    property int firstKey: 20000101
    property int lastKey: 21000101
    property int selectedKey: 0
    property int shownYear: 2000
    property int shownMonth: 0 // 0 = January
    property bool accepting: false
    signal picked(int requestId, string date)

    readonly property var monthNames: [qsTr("January"), qsTr("February"), qsTr("March"), qsTr("April"), qsTr("May"),
        qsTr("June"), qsTr("July"), qsTr("August"), qsTr("September"), qsTr("October"), qsTr("November"),
        qsTr("December")]
    readonly property var dayNames: [qsTr("Sun"), qsTr("Mon"), qsTr("Tue"), qsTr("Wed"), qsTr("Thu"), qsTr("Fri"), qsTr("Sat")]

    function keyOf(text) {
        const p = text.split("-")
        return Number(p[0]) * 10000 + Number(p[1]) * 100 + Number(p[2])
    }
    function textOf(key) {
        const y = Math.floor(key / 10000), m = Math.floor(key / 100) % 100, d = key % 100
        return String(y).padStart(4, "0") + "-" + String(m).padStart(2, "0") + "-" + String(d).padStart(2, "0")
    }
    function monthIndex(key) { return Math.floor(key / 10000) * 12 + Math.floor(key / 100) % 100 - 1 }
    function canShow(index) { return index >= monthIndex(firstKey) && index <= monthIndex(lastKey) }
    function step(months) {
        let index = shownYear * 12 + shownMonth + months
        index = Math.max(monthIndex(firstKey), Math.min(monthIndex(lastKey), index))
        shownYear = Math.floor(index / 12)
        shownMonth = index % 12
    }

    function ask(id, initial, first, last) {
        if (visible)
            close()
        requestId = id
        firstKey = keyOf(first)
        lastKey = keyOf(last)
        selectedKey = Math.max(firstKey, Math.min(lastKey, keyOf(initial)))
        shownYear = Math.floor(selectedKey / 10000)
        shownMonth = Math.floor(selectedKey / 100) % 100 - 1
        accepting = false
        open()
    }

    modal: true
    focus: true // keys (Escape, Enter) reach the dialog, not the field behind it
    anchors.centerIn: Overlay.overlay
    padding: 12
    closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside

    header: Rectangle {
        color: Theme.primary
        implicitHeight: 72
        ColumnLayout {
            anchors.fill: parent
            anchors.leftMargin: 20
            spacing: 0
            Label { text: qsTr("Select date"); color: "#CCFFFFFF"; font.pixelSize: Theme.labelSmall; Layout.topMargin: 10 }
            Label {
                objectName: "selectedDateLabel"
                text: dialog.selectedKey > 0 ? dialog.textOf(dialog.selectedKey) : ""
                color: "white"
                font.pixelSize: 24
                font.bold: true
            }
        }
    }

    // Its parts have ids, so it is created at once rather than deferred.
    contentItem: ColumnLayout { // qmllint disable deferred-property-id
        spacing: 4
        RowLayout {
            Layout.fillWidth: true
            ToolButton {
                objectName: "previousYear"
                enabled: dialog.canShow(dialog.shownYear * 12 + dialog.shownMonth - 1)
                contentItem: Icon { name: "keyboard_double_arrow_left"; color: parent.enabled ? Theme.text : Theme.hint }
                onClicked: dialog.step(-12)
            }
            ToolButton {
                objectName: "previousMonth"
                enabled: dialog.canShow(dialog.shownYear * 12 + dialog.shownMonth - 1)
                contentItem: Icon { name: "chevron_left"; color: parent.enabled ? Theme.text : Theme.hint }
                onClicked: dialog.step(-1)
            }
            Label {
                id: monthLabel
                objectName: "shownMonthLabel"
                // As wide as the longest month's name, so that neither the dialog
                // nor its arrows move from one month to the next.
                Layout.preferredWidth: Math.ceil(dialog.monthNames.reduce(
                    (widest, name) => Math.max(widest, monthMetrics.advanceWidth(name + " 0000")), 0)) + 8
                Layout.fillWidth: true
                horizontalAlignment: Text.AlignHCenter
                text: dialog.monthNames[dialog.shownMonth] + " " + dialog.shownYear
                font.pixelSize: Theme.titleSmall
                font.weight: Font.DemiBold
                color: Theme.text
                FontMetrics { id: monthMetrics; font: monthLabel.font }
            }
            ToolButton {
                objectName: "nextMonth"
                enabled: dialog.canShow(dialog.shownYear * 12 + dialog.shownMonth + 1)
                contentItem: Icon { name: "chevron_right"; color: parent.enabled ? Theme.text : Theme.hint }
                onClicked: dialog.step(1)
            }
            ToolButton {
                objectName: "nextYear"
                enabled: dialog.canShow(dialog.shownYear * 12 + dialog.shownMonth + 1)
                contentItem: Icon { name: "keyboard_double_arrow_right"; color: parent.enabled ? Theme.text : Theme.hint }
                onClicked: dialog.step(12)
            }
        }
        DayOfWeekRow {
            Layout.fillWidth: true
            locale: grid.locale // qmllint disable type
            // The names in the screens' language; the locale stays English for its digits.
            // The delegate reaches the dialog unchecked, as the grid's do (see below).
            delegate: Label {
                id: dayName
                required property int day // Qt.Sunday (0) … Qt.Saturday (6)
                text: dialog.dayNames[dayName.day] // qmllint disable unqualified
                font.pixelSize: Theme.labelSmall
                color: Theme.secondaryText
                horizontalAlignment: Text.AlignHCenter
            }
        }
        MonthGrid {
            id: grid
            objectName: "monthGrid"
            Layout.fillWidth: true
            implicitWidth: 300
            implicitHeight: 240
            year: dialog.shownYear
            month: dialog.shownMonth
            locale: Qt.locale("en_US") // qmllint disable type
            delegate: Rectangle {
                required property int day
                required property int month
                required property int year
                readonly property int key: year * 10000 + (month + 1) * 100 + day
                // MonthGrid gives its delegates context properties, which "pragma
                // ComponentBehavior: Bound" refuses: the dialog is reached unchecked.
                readonly property bool inMonth: month === grid.month // qmllint disable unqualified
                readonly property bool selectable: inMonth && key >= dialog.firstKey && key <= dialog.lastKey // qmllint disable unqualified
                readonly property bool selected: key === dialog.selectedKey // qmllint disable unqualified
                implicitWidth: 40
                implicitHeight: 36
                radius: height / 2
                color: selected && inMonth ? Theme.primary : "transparent"
                Label {
                    anchors.centerIn: parent
                    text: parent.day
                    font.pixelSize: Theme.bodySmall
                    color: parent.selected && parent.inMonth ? "white"
                         : parent.selectable ? Theme.text : "#C8C8C8"
                    visible: parent.inMonth
                }
            }
            onClicked: (date) => {
                // The date of the tapped cell, read in local time.
                const key = date.getFullYear() * 10000 + (date.getMonth() + 1) * 100 + date.getDate()
                if (date.getMonth() === grid.month && key >= dialog.firstKey && key <= dialog.lastKey)
                    dialog.selectedKey = key
            }
        }
    }

    footer: RowLayout {
        Item { Layout.fillWidth: true }
        DialogButton {
            objectName: "dateCancel"
            text: qsTr("Cancel")
            Layout.bottomMargin: 8
            onClicked: dialog.close()
        }
        DialogButton {
            id: okButton
            objectName: "dateOk"
            text: qsTr("OK")
            Layout.rightMargin: 12
            Layout.bottomMargin: 8
            onClicked: { dialog.accepting = true; dialog.close() }
        }
    }

    onOpened: okButton.forceActiveFocus(Qt.TabFocusReason) // Enter takes the date shown

    onClosed: {
        const id = requestId
        requestId = -1
        if (id >= 0)
            picked(id, accepting ? textOf(selectedKey) : "")
    }
}
