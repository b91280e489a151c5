import QtQuick
import QtQuick.Controls
import QtTest
import Tandrel

// Keyboard use: the focus ring, Enter on buttons and dialogs, Escape on the
// date picker, and dialogs that open with their first field focused.
Item {
    id: root
    width: 900
    height: 700

    Column {
        OutlinedField {
            id: dateField
            width: 200
            readOnly: true
            text: "2026-06-15"
            onTapped: host.datePicker.ask(7, "2026-06-15", "2000-01-01", "2100-01-01")
        }
        DialogButton { id: first; text: "First"; property int presses: 0; onClicked: ++presses }
        IconTextButton { id: second; text: "Second"; property int presses: 0; onClicked: ++presses }
    }
    DialogHost { id: host }
    Component { id: regions; ManageRegionsScreen { anchors.fill: parent } }

    SignalSpy { id: answers; target: host.confirmDialog; signalName: "answered" }

    TestCase {
        name: "Keyboard"
        when: windowShown

        function ringOf(button) {
            for (let i = 0; i < button.children.length; ++i)
                if (button.children[i].border !== undefined && button.children[i].z === 100)
                    return button.children[i]
            return null
        }

        function test_escapeClosesTheDatePickerOpenedFromItsField() {
            mouseClick(dateField.field)
            const picker = host.datePicker
            tryCompare(picker, "opened", true)
            keyClick(Qt.Key_Escape)
            tryCompare(picker, "visible", false)
        }

        function test_enterPressesTheFocusedButtonAndTheRingShowsOnlyForTheKeyboard() {
            first.forceActiveFocus(Qt.TabFocusReason)
            verify(ringOf(first).visible, "ring on keyboard focus")
            keyClick(Qt.Key_Return)
            keyClick(Qt.Key_Enter) // the keypad's
            compare(first.presses, 2)
            keyClick(Qt.Key_Tab)
            verify(second.activeFocus, "Tab moves on")
            verify(!ringOf(first).visible && ringOf(second).visible)
            keyClick(Qt.Key_Return)
            compare(second.presses, 1)
            mouseClick(first)
            verify(!ringOf(first).visible, "no ring for a click")
        }

        function test_enterAnswersWithTheDefaultButtonNeverADestructiveOne_data() {
            return [{tag: "teal", color: "teal", yes: true}, {tag: "orange", color: "orange", yes: true},
                    {tag: "red", color: "red", yes: false},
                    {tag: "orange, discards (Discard, Overwrite)", color: "orange", destructive: true, yes: false}]
        }
        function test_enterAnswersWithTheDefaultButtonNeverADestructiveOne(data) {
            answers.clear()
            host.confirmDialog.ask(3, "Question", "Sure?", "Go", data.color, "Cancel", "", data.destructive === true)
            tryCompare(host.confirmDialog, "opened", true)
            keyClick(Qt.Key_Return)
            tryCompare(answers, "count", 1)
            compare(answers.signalArguments[0][1], data.yes)
        }

        function test_theRegionDialogOpensWithItsFirstFieldFocused() {
            const page = createTemporaryObject(regions, root)
            page.state.openForm(-1)
            const form = findChild(page, "regionForm")
            verify(form, "region form")
            tryCompare(form, "opened", true)
            const focused = root.Window.activeFocusItem
            verify(focused instanceof TextField || focused instanceof TextInput, "a text field has the focus: " + focused)
            keyClick(Qt.Key_Escape)
            tryCompare(form, "visible", false)
        }
    }
}
