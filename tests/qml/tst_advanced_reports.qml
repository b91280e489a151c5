import QtQuick
import QtQuick.Controls
import QtTest
import Tandrel

// The advanced reports screen on the sample database: the comprehensive
// dues dialog opens from its button, "Generate" waits for two ticked heads,
// and "Cancel" closes it without a report.
Item {
    id: root
    width: 1000
    height: 800

    AdvancedReportsScreen {
        id: screen
        anchors.fill: parent
    }

    TestCase {
        name: "AdvancedReports"
        when: windowShown

        function findByName(item, name) {
            if (item.objectName === name)
                return item
            const children = item.children !== undefined ? item.children : []
            for (let i = 0; i < children.length; ++i) {
                const found = findByName(children[i], name)
                if (found)
                    return found
            }
            if (item.contentItem && item.contentItem !== item) {
                const found = findByName(item.contentItem, name)
                if (found)
                    return found
            }
            return null
        }

        function test_comprehensiveDialog() {
            const state = screen.state
            compare(state.actualMode, false)
            mouseClick(findByName(screen, "report_dues-comprehensive"))
            tryVerify(() => state.dialog !== null, 10000)
            const dialog = screen.reportDialog
            tryCompare(dialog, "opened", true)
            compare(dialog.title, "Comprehensive Dues Report")
            const generate = findByName(dialog.footer, "generateButton")
            compare(generate.enabled, false)

            const first = findByName(dialog.contentItem, "headTick_0")
            verify(first)
            mouseClick(first)
            tryCompare(state.dialog, "selectionLine", "Select 2 to 6 Account Heads  (1 selected)")
            compare(findByName(dialog.contentItem, "headHint").text, "Use the Dues Report for Single Head")
            compare(first.checked, true)
            compare(generate.enabled, false)
            mouseClick(findByName(dialog.contentItem, "headTick_1"))
            compare(generate.enabled, true)

            mouseClick(findByName(dialog.footer, "cancelButton"))
            tryVerify(() => state.dialog === null)
            tryCompare(dialog, "visible", false)
            compare(state.busy, false)
        }
    }
}
