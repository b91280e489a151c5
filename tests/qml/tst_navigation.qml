import QtQuick
import QtQuick.Controls
import QtTest
import Tandrel

// The window's navigation: an app bar button pushes its screen on the root
// StackView through the shared Navigator, and the back arrow returns home.
TestCase {
    name: "Navigation"
    when: windowShown

    function findByName(item, name) {
        if (!item)
            return null
        if (item.objectName === name)
            return item
        const lists = [item.children, item.contentItem ? [item.contentItem] : [], item.header ? [item.header] : []]
        for (const list of lists)
            for (let i = 0; i < list.length; ++i) {
                const found = findByName(list[i], name)
                if (found)
                    return found
            }
        return null
    }

    function test_reportsOpensAndBackReturns() {
        const component = Qt.createComponent("qrc:/Tandrel/shell/Main.qml")
        compare(component.status, Component.Ready, component.errorString())
        const window = createTemporaryObject(component, null)
        verify(window)
        compare(window.title, "Tandrel Plus")
        const stack = window.stack
        compare(stack.depth, 1)
        const home = stack.currentItem
        const reloaded = createTemporaryObject(signalSpyComponent, null, {target: home.screenState, signalName: "reloaded"})
        reloaded.wait(10000) // the first reload, right after the first frame
        reloaded.clear()

        const reports = findByName(home.header, "nav_reports")
        verify(reports)
        mouseClick(reports)
        tryCompare(stack, "depth", 2)
        tryCompare(stack, "busy", false)
        compare(stack.currentItem.title, "Reports")

        compare(reloaded.count, 0)
        mouseClick(findByName(stack.currentItem.header, "backButton"))
        tryCompare(stack, "depth", 1)
        reloaded.wait(5000)
        compare(reloaded.count, 1)
    }

    // Typing goes to Voucher No at start and again whenever a screen closes.
    function test_typingStartsInVoucherNoAndReturnsThere() {
        const window = createTemporaryObject(Qt.createComponent("qrc:/Tandrel/shell/Main.qml"), null)
        const stack = window.stack
        const inVoucherNo = () => window.activeFocusItem !== null && window.activeFocusItem.parent !== null
                                  && window.activeFocusItem.parent.objectName === "voucherField"
        tryVerify(inVoucherNo, 5000, "the focus at start: " + window.activeFocusItem)
        keyClick(Qt.Key_7)
        compare(stack.currentItem.screenState.entry.voucherNo, "7")
        keyClick(Qt.Key_3, Qt.AltModifier)
        tryCompare(stack, "depth", 2)
        tryCompare(stack, "busy", false)
        verify(!inVoucherNo(), "the screen on top has the keys")
        keyClick(Qt.Key_Escape)
        tryCompare(stack, "depth", 1)
        tryVerify(inVoucherNo, 5000, "the focus after Reports: " + window.activeFocusItem)
    }

    function test_escapeAndAltLeftGoBack_data() {
        return [{tag: "Escape", key: Qt.Key_Escape, modifiers: Qt.NoModifier},
                {tag: "Alt+Left", key: Qt.Key_Left, modifiers: Qt.AltModifier}]
    }
    function test_escapeAndAltLeftGoBack(data) {
        const window = createTemporaryObject(Qt.createComponent("qrc:/Tandrel/shell/Main.qml"), null)
        verify(window)
        const stack = window.stack
        tryCompare(stack, "busy", false)
        mouseClick(findByName(stack.currentItem.header, "nav_reports"))
        tryCompare(stack, "depth", 2)
        tryCompare(stack, "busy", false)
        keyClick(data.key, data.modifiers)
        tryCompare(stack, "depth", 1)
        keyClick(data.key, data.modifiers) // nothing to leave on the home screen
        compare(stack.depth, 1)
    }

    // Alt+1 to Alt+6 and F1 open their screen from wherever one is; Ctrl+F
    // goes to the search box of a list screen.
    function test_globalKeys_data() {
        return [{tag: "Alt+2", key: Qt.Key_2, modifiers: Qt.AltModifier, screen: "dataManagementScreen"},
                {tag: "Alt+3", key: Qt.Key_3, modifiers: Qt.AltModifier, screen: "reportsScreen"},
                {tag: "Alt+4", key: Qt.Key_4, modifiers: Qt.AltModifier, screen: "settingsScreen"},
                {tag: "Alt+5", key: Qt.Key_5, modifiers: Qt.AltModifier, screen: "globalSettingsScreen"},
                {tag: "Alt+6", key: Qt.Key_6, modifiers: Qt.AltModifier, screen: "helpScreen"},
                {tag: "F1", key: Qt.Key_F1, modifiers: Qt.NoModifier, screen: "helpScreen"},
                {tag: "Alt+1", key: Qt.Key_1, modifiers: Qt.AltModifier, screen: "homeScreen"}]
    }
    function test_globalKeys(data) {
        const window = createTemporaryObject(Qt.createComponent("qrc:/Tandrel/shell/Main.qml"), null)
        const stack = window.stack
        tryCompare(stack, "busy", false)
        Navigator.push("ViewTransactionsScreen")
        tryCompare(stack, "depth", 2)
        tryCompare(stack, "busy", false)
        keyClick(Qt.Key_F, Qt.ControlModifier)
        const search = findByName(stack.currentItem, "searchField")
        tryVerify(() => search.activeFocus, 1000, "Ctrl+F: the search box")

        keyClick(data.key, data.modifiers)
        tryCompare(stack, "busy", false)
        tryCompare(stack.currentItem, "objectName", data.screen)
        compare(stack.depth, data.screen === "homeScreen" ? 1 : 2)
    }

    Component {
        id: signalSpyComponent
        SignalSpy {}
    }
}
