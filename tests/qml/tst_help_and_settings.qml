import QtQuick
import QtQuick.Controls
import QtTest
import Tandrel

// Wiring of the help screen's language switch and of the settings screen's
// drop-downs to their previews.
Item {
    id: root
    width: 1000
    height: 800

    Component { id: helpComponent; HelpScreen { anchors.fill: parent } }
    Component { id: settingsComponent; GlobalSettingsScreen { anchors.fill: parent } }

    TestCase {
        name: "HelpAndSettings"
        when: windowShown

        function findByName(item, name) {
            if (item.objectName === name)
                return item
            const lists = [item.children, item.contentItem ? [item.contentItem] : [], item.header ? [item.header] : []]
            for (const list of lists) {
                for (let i = 0; list && i < list.length; ++i) {
                    const found = list[i] && list[i] !== item ? findByName(list[i], name) : null
                    if (found)
                        return found
                }
            }
            return null
        }

        function shownText(guide) { return guide.getText(0, guide.length) }

        function test_languageSwitch() {
            const help = createTemporaryObject(helpComponent, root)
            const toggle = findByName(help, "languageSwitch")
            const guide = findByName(help, "guideText")
            const en = findByName(help, "englishLabel")
            const ml = findByName(help, "malayalamLabel")
            verify(toggle && guide && en && ml)
            verify(shownText(guide).startsWith("Tandrel Suite — Help Guide"))
            verify(en.font.bold && !ml.font.bold)

            mouseClick(toggle)
            verify(help.state.malayalam)
            verify(shownText(guide).startsWith("Tandrel Suite — സഹായ ഗൈഡ്"), shownText(guide).slice(0, 40))
            verify(ml.font.bold && !en.font.bold)
            verify(ml.opacity > en.opacity)

            mouseClick(toggle)
            verify(!help.state.malayalam)
            verify(shownText(guide).startsWith("Tandrel Suite — Help Guide"))

            // Every opening starts in English.
            const again = createTemporaryObject(helpComponent, root)
            verify(!again.state.malayalam)
        }

        function test_previewsFollowTheDropDowns() {
            const settings = createTemporaryObject(settingsComponent, root)
            const currency = findByName(settings, "currencyBox")
            const grouping = findByName(settings, "groupingBox")
            const amount = findByName(settings, "amountPreview")
            const custom = findByName(settings, "customSymbolField")
            verify(currency && grouping && amount && custom)
            compare(amount.text, "₹12,34,567.00")
            verify(!custom.visible)

            currency.box.activated(1)
            grouping.box.activated(1)
            compare(amount.text, "$1,234,567.00")

            currency.box.activated(20)
            verify(custom.visible)
            compare(amount.text, "?1,234,567.00")
            compare(custom.field.maximumLength, 5)
        }
    }
}
