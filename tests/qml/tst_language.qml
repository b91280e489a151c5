import QtQuick
import QtQuick.Controls
import QtTest
import Tandrel

// The screens' language chosen in Global Settings: saved, every screen reads
// Malayalam at once (the window stays open), the help opens in it, and
// English comes back the same way.
TestCase {
    name: "Language"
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

    function chooseLanguage(window, index) {
        const stack = window.stack
        mouseClick(findByName(stack.currentItem.header, "nav_global_settings"))
        tryCompare(stack, "depth", 2)
        tryCompare(stack, "busy", false)
        const settings = stack.currentItem
        const box = findByName(settings, "languageBox")
        verify(box)
        box.box.activated(index)
        findByName(settings, "saveButton").clicked() // below the fold at this height
        tryCompare(stack, "depth", 1)
        tryCompare(stack, "busy", false)
        return settings
    }

    function test_switchesEveryScreenAndBack() {
        const window = createTemporaryObject(Qt.createComponent("qrc:/Tandrel/shell/Main.qml"), null)
        verify(window)
        window.width = 1280
        window.height = 800
        const stack = window.stack
        const home = stack.currentItem
        // The bar's buttons are made anew with their texts.
        const bar = key => findByName(home.header, "nav_" + key)
        compare(bar("reports").text, "Reports")

        chooseLanguage(window, 1)
        compare(bar("reports").text, "റിപ്പോർട്ടുകൾ")
        compare(bar("global_settings").text, "പൊതു ക്രമീകരണങ്ങൾ")
        compare(findByName(home, "dbModeText").text, "SAMPLE ഡാറ്റാബേസ് — പ്രദർശന വിവരങ്ങൾ  (മാറ്റാൻ ടാപ്പ് ചെയ്യുക)")

        // A screen opened now is Malayalam, the help too.
        mouseClick(bar("reports"))
        tryCompare(stack, "depth", 2)
        tryCompare(stack, "busy", false)
        compare(stack.currentItem.title, "റിപ്പോർട്ടുകൾ")
        stack.pop()
        tryCompare(stack, "depth", 1)
        tryCompare(stack, "busy", false)
        mouseClick(findByName(home.header, "nav_help"))
        tryCompare(stack, "depth", 2)
        tryCompare(stack, "busy", false)
        verify(stack.currentItem.state.malayalam)
        stack.pop()
        tryCompare(stack, "depth", 1)
        tryCompare(stack, "busy", false)

        chooseLanguage(window, 0)
        compare(bar("reports").text, "Reports")
        compare(findByName(home, "dbModeText").text, "SAMPLE DATABASE — Demo Data  (tap to switch)")
        mouseClick(findByName(home.header, "nav_help"))
        tryCompare(stack, "depth", 2)
        verify(!stack.currentItem.state.malayalam)
    }
}
