import QtQuick
import QtQuick.Controls
import QtTest
import Tandrel

// Each screen of the data menu opens on the sample database and shows its
// expected first rows.
Item {
    id: root
    width: 1280
    height: 800

    Component { id: dataMenu; DataManagementScreen { anchors.fill: parent } }
    Component { id: regions; ManageRegionsScreen { anchors.fill: parent } }
    Component { id: heads; ManageAccountHeadsScreen { anchors.fill: parent } }
    Component { id: donors; ManageDonorsScreen { anchors.fill: parent } }
    Component { id: vouchers; ViewTransactionsScreen { anchors.fill: parent } }

    TestCase {
        name: "DataScreens"
        when: windowShown

        function open(component) {
            const page = createTemporaryObject(component, root)
            verify(page, "screen created")
            return page
        }
        // The delegate of the first row once the first load has filled the list.
        function firstRow(page, listName) {
            const list = findChild(page, listName)
            verify(list, listName)
            tryVerify(() => list.count > 0, 5000, "rows loaded")
            list.forceLayout()
            const item = list.itemAtIndex(0)
            verify(item, "first row drawn")
            return item
        }

        function test_dataMenuShowsTheOrganisationAndTheFourButtons() {
            const page = open(dataMenu)
            compare(findChild(page, "orgName").text, "My Organization")
            compare(findChild(page, "menu_ManageRegionsScreen").text, "Edit Region")
            compare(findChild(page, "menu_ManageAccountHeadsScreen").text, "Edit Account Heads")
            compare(findChild(page, "menu_ViewTransactionsScreen").text, "View / Delete Income & Expense")
            compare(findChild(page, "menu_ManageDonorsScreen").text, "Edit Donor Records")
        }

        function test_regionsStartWithCentral() {
            const row = firstRow(open(regions), "tableList")
            compare(row.code, "C")
            compare(row.name, "Central")
        }

        function test_headsStartWithTheIncomeSection() {
            const page = open(heads)
            const row = firstRow(page, "headList")
            compare(row.headName, "Opening Balance - Bank")
            compare(row.sequenceText, "seq: 1")
            compare(findChild(page, "countLine").text, "39 heads total")
        }

        // A narrow window wraps a long head name instead of cutting it.
        function test_headNamesAreWholeAt440() {
            root.width = 440
            const page = open(heads)
            const name = findChild(firstRow(page, "headList"), "headNameText")
            tryVerify(() => name.width > 0 && name.width < 300, 1000, "laid out at 440: " + name.width)
            compare(name.text, "Opening Balance - Bank")
            verify(!name.truncated && name.lineCount === 2, name.lineCount + " lines")
            root.width = 1280
        }

        // The voucher number is never cut: a table of columns where there is room for them,
        // else two lines, the number leading the first where the window is narrowest.
        function test_theVoucherNumberIsWholeAtEveryWidth_data() {
            return [{tag: "1280", width: 1280, compact: false}, {tag: "900", width: 900, compact: true, line: "date | no"},
                    {tag: "440", width: 440, compact: true, line: "no"}]
        }
        function test_theVoucherNumberIsWholeAtEveryWidth(data) {
            root.width = data.width
            const page = open(vouchers)
            const table = findChild(page, "voucherTable")
            const row = firstRow(page, "tableList")
            compare(table.compact, data.compact)
            if (data.compact) {
                const line = findChild(row, "voucherLine")
                compare(line.text, data.line === "no" ? row.voucherNo : row.date + " | " + row.voucherNo)
                tryVerify(() => !line.truncated, 1000, line.text + " in " + line.width)
            }
            root.width = 1280
        }

        function test_headSearchFiltersOnEveryKeystroke() {
            const page = open(heads)
            firstRow(page, "headList")
            const search = findChild(page, "searchField")
            search.forceActiveFocus()
            for (const key of "charit")
                keyClick(key)
            compare(findChild(page, "countLine").text, "1 head found")
            mouseClick(findChild(search, "clearButton"))
            compare(findChild(page, "countLine").text, "39 heads total")
        }

        function test_donorsStartWithCodeOne() {
            const page = open(donors)
            const row = firstRow(page, "tableList")
            compare(row.code, "1")
            compare(row.name, "Thomas Varghese")
            compare(row.region, "C")
            compare(findChild(page, "countLine").text, "40 donors total")
        }

        function test_vouchersStartWithTheLatestOfThePeriod() {
            const page = open(vouchers)
            const row = firstRow(page, "tableList")
            compare(row.date, "2026-08-30")
            compare(row.voucherNo, "8302")
            compare(row.amount, "₹9800")
            compare(row.income, false)
            compare(findChild(page, "periodLine").text, "Showing: 01/04/2026 — 31/03/2027")
        }

        function test_voucherEditDialogOpensWithTheLockedLine() {
            const page = open(vouchers)
            firstRow(page, "tableList")
            page.state.openForm(0)
            const dialog = findChild(page, "voucherForm")
            tryVerify(() => dialog.opened)
            compare(findChild(dialog.contentItem, "lockedLine").text,
                    "Type: Expense  |  Account Head: Electrical Works  |  Amount: 9800.00")
            mouseClick(findChild(dialog.footer, "formCancel"))
            tryVerify(() => !dialog.visible)
            compare(page.state.form.open, false)
        }
    }
}
