import QtQuick
import QtQuick.Controls
import QtTest
import Tandrel
import TandrelTest

// Fifty vouchers typed into the home form with keys alone: heads found by
// type-ahead, one donor found with F2, one head added with Ctrl+H, one
// voucher repeated with Ctrl+D, typed and stepped dates; then the books are
// read back from the actual database.
Item {
    id: root
    width: 1280
    height: 900

    HomeScreen {
        id: home
        anchors.fill: parent
    }
    DialogHost {
        id: dialogs
        anchors.fill: parent
    }

    Component { id: vouchersScreen; ViewTransactionsScreen { anchors.fill: parent } }
    SignalSpy { id: confirmShown; target: dialogs.confirmDialog; signalName: "aboutToShow" }

    TestCase {
        name: "KeyboardEntry"
        when: windowShown

        readonly property var heads: [
            {typed: "sun", name: "Sunday Offering", first: 1001},
            {typed: "ELEC", name: "Electricity Bill", first: 5001},
            {typed: "fund", name: "Building Fund", first: 301},
            {typed: "sal", name: "Staff Salary", first: 71}
        ]

        function findByName(item, name) {
            if (!item)
                return null
            if (item.objectName === name)
                return item
            const children = item.children !== undefined ? item.children : []
            for (let i = 0; i < children.length; ++i) {
                const found = findByName(children[i], name)
                if (found)
                    return found
            }
            if (item.contentItem && item.contentItem !== item)
                return findByName(item.contentItem, name)
            return null
        }
        function field(name) { return findByName(home, name).field }
        function type(text) {
            for (let i = 0; i < text.length; ++i)
                keyClick(text[i])
        }
        function enter() { keyClick(Qt.Key_Return) }
        function focused(name) { return field(name).activeFocus }

        // The table: head i % 4; the first voucher of a head has its number
        // typed, the others take the number offered.
        function table() {
            const rows = []
            const seen = {}
            for (let i = 0; i < 50; ++i) {
                const head = heads[i % 4]
                const row = {head: head, description: "Entry " + i, amount: 100 + 5 * i, voucherNo: ""}
                if (!seen[head.name]) {
                    seen[head.name] = true
                    row.voucherNo = String(head.first)
                }
                rows.push(row)
            }
            rows[7].donor = "anna"
            rows[11].newHead = "Hall Rent"
            rows[11].voucherNo = "1"
            rows[20].repeat = true // the head, description and amount of row 19
            rows[20].head = rows[19].head
            rows[20].description = rows[19].description
            rows[20].amount = rows[19].amount
            rows[30].date = "1/7/2026"
            rows[31].stepDate = true
            return rows
        }

        function typeVoucher(row) {
            const entry = home.screenState.entry
            verify(focused("voucherField"), "the voucher number has the focus")
            if (row.date !== undefined || row.stepDate) {
                keyClick(Qt.Key_Return, Qt.ShiftModifier)
                verify(focused("dateField"))
                if (row.stepDate) {
                    const before = entry.date
                    keyClick(Qt.Key_Plus)
                    verify(entry.date > before, entry.date)
                } else {
                    keyClick(Qt.Key_A, Qt.ControlModifier)
                    type(row.date)
                }
                enter()
                verify(focused("voucherField"))
            }
            if (row.voucherNo !== "") {
                keyClick(Qt.Key_A, Qt.ControlModifier)
                type(row.voucherNo)
            }
            if (row.repeat)
                keyClick(Qt.Key_D, Qt.ControlModifier)
            enter()
            verify(focused("headField"))

            if (row.newHead !== undefined) {
                type(row.newHead)
                compare(entry.headMatches.count, 0)
                keyClick(Qt.Key_H, Qt.ControlModifier)
                tryVerify(() => findHeadDialog().opened)
                compare(findHeadDialog().contentItem.children[0].text, row.newHead)
                enter() // on to Category
                const category = findChild(home, "headCategoryField").box
                verify(category.activeFocus, "Enter in the name moves on")
                keyClick(Qt.Key_Space) // its list
                tryVerify(() => category.popup.opened)
                enter() // chooses Income, the first category, and moves on
                tryVerify(() => !category.popup.visible)
                compare(category.currentText, "Income")
                verify(findChild(home, "addHeadConfirm").activeFocus, "on to Add")
                verify(findHeadDialog().visible, "the list's Enter adds nothing")
                enter() // "Add"
                tryVerify(() => !findHeadDialog().visible)
                tryVerify(() => entry.headMatches.count === 1, 5000)
                tryVerify(() => focused("headField"))
            } else if (!row.repeat) {
                type(row.head.typed)
            }
            enter()
            verify(focused("descriptionField"), "a head was taken: " + entry.headText)

            if (!row.repeat)
                type(row.description)
            enter()
            if (!row.repeat)
                type(String(row.amount))
            enter()
            verify(focused("donorCodeField"))
            if (row.donor !== undefined) {
                keyClick(Qt.Key_F2)
                tryVerify(() => findDonorDialog().opened)
                tryVerify(() => findDonorDialog().contentItem.children[0].field.activeFocus)
                type(row.donor)
                enter()
                tryVerify(() => !findDonorDialog().visible)
                compare(entry.donorCode, "501")
                tryVerify(() => focused("donorCodeField"))
            }
            enter()
            verify(focused("remarksField"))
            enter()
            verify(focused("manualRefField"))
            enter() // saves
            tryVerify(() => !entry.saving && entry.amount === "", 5000, "saved: " + row.description)
            tryVerify(() => focused("voucherField"), 1000, "the focus is back on the voucher number")
        }

        function findHeadDialog() { return findChild(home, "addHeadDialog") }
        function findDonorDialog() { return findChild(home, "donorSearchDialog") }

        function test_fiftyVouchersByKeyboard() {
            const entry = home.screenState.entry
            for (const head of heads)
                BooksProbe.addHead(head.name, head.name.indexOf("Bill") >= 0 || head.name.indexOf("Salary") >= 0
                                   ? "Expense" : "Income")
            BooksProbe.addDonor(501, "Anna Joseph")
            BooksProbe.useActualBooks()
            tryCompare(home.screenState, "actualMode", true)
            tryVerify(() => entry.headNames.length === 4, 5000)
            const countBefore = BooksProbe.scalar("SELECT COUNT(*) FROM transactions")
            const totalBefore = BooksProbe.scalar("SELECT TOTAL(amount) FROM transactions")

            field("dateField").forceActiveFocus()
            keyClick(Qt.Key_A, Qt.ControlModifier)
            type("15/06/2026")
            enter()
            compare(entry.date, "2026-06-15")

            const rows = table()
            let total = 0
            for (const row of rows) {
                typeVoucher(row)
                total += row.amount
            }

            compare(BooksProbe.scalar("SELECT COUNT(*) FROM transactions") - countBefore, 50)
            compare(BooksProbe.scalar("SELECT TOTAL(amount) FROM transactions") - totalBefore, total)
            // Every head's numbers follow on from the one typed first, by the number offered.
            for (const head of heads) {
                const count = rows.filter(r => r.head === head && r.newHead === undefined).length
                compare(BooksProbe.scalar("SELECT MIN(CAST(voucher_no AS INTEGER)) || '-' || MAX(CAST(voucher_no AS INTEGER)) "
                                          + "|| '/' || COUNT(DISTINCT voucher_no) FROM transactions t JOIN account_heads h "
                                          + "ON h.id = t.head_id WHERE h.head_name = ?", [head.name]),
                        head.first + "-" + (head.first + count - 1) + "/" + count, head.name)
            }
            compare(BooksProbe.scalar("SELECT COUNT(*) FROM transactions t JOIN account_heads h ON h.id = t.head_id "
                                      + "WHERE h.head_name = 'Hall Rent' AND t.description = 'Entry 11'"), 1)
            compare(BooksProbe.scalar("SELECT COUNT(*) FROM transactions t JOIN donors d ON d.id = t.member_id "
                                      + "WHERE d.donor_code = 501 AND t.description = 'Entry 7'"), 1)
            compare(BooksProbe.scalar("SELECT COUNT(*) FROM transactions WHERE description = 'Entry 19'"), 2)
            compare(BooksProbe.scalar("SELECT transaction_date FROM transactions WHERE description = 'Entry 30'"),
                    "2026-07-01")
            compare(BooksProbe.scalar("SELECT transaction_date FROM transactions WHERE description = 'Entry 31'"),
                    "2026-07-02")
        }

        function test_escapeAsksOnlyWhenSomethingWasTyped() {
            const entry = home.screenState.entry
            confirmShown.clear()
            field("descriptionField").forceActiveFocus()
            keyClick(Qt.Key_Escape)
            type("half")
            keyClick(Qt.Key_Escape)
            tryCompare(dialogs.confirmDialog, "opened", true)
            // Had the first Escape asked, its dialog would have come before this one.
            compare(confirmShown.count, 1, "nothing typed: nothing asked")
            compare(dialogs.confirmDialog.title, "Discard this entry?")
            enter() // "Keep Typing": Escape then Enter never loses the entry
            tryVerify(() => !dialogs.confirmDialog.visible)
            compare(entry.description, "half")
            keyClick(Qt.Key_Escape)
            tryCompare(dialogs.confirmDialog, "opened", true)
            keyClick(Qt.Key_Tab)
            enter() // "Discard"
            tryVerify(() => !dialogs.confirmDialog.visible)
            tryCompare(entry, "description", "")
            tryVerify(() => focused("voucherField"))
        }

        // After the fifty: the vouchers screen's edit dialog on the same books.
        function test_vouchersEditDialogByKeyboard() {
            const page = createTemporaryObject(vouchersScreen, root)
            tryVerify(() => page.state.vouchers.rowCount() > 0, 5000)
            const form = findChild(page, "voucherForm")
            page.state.openForm(0)
            tryCompare(form, "opened", true)
            const date = findChild(page, "field_date").field
            tryVerify(() => date.activeFocus, 1000, "the dialog opens in its first field")
            const before = new Date(page.state.form.fields.date + "T00:00:00Z")
            keyClick(Qt.Key_Plus)
            const next = new Date(before.getTime() + 86400000).toISOString().slice(0, 10)
            compare(page.state.form.fields.date, next)
            enter()
            verify(findChild(page, "field_voucherNo").field.activeFocus)
            enter()
            verify(findChild(page, "field_description").field.activeFocus)
            keyClick(Qt.Key_A, Qt.ControlModifier)
            type("Edited by keys")
            keyClick(Qt.Key_Return, Qt.ShiftModifier)
            verify(findChild(page, "field_voucherNo").field.activeFocus, "Shift+Enter goes back")
            enter()
            enter()
            verify(findChild(page, "field_remarks").field.activeFocus)
            enter()
            verify(findChild(page, "field_ledgerRef").field.activeFocus)
            enter() // "Update"
            tryCompare(form, "visible", false)
            tryVerify(() => BooksProbe.scalar("SELECT transaction_date FROM transactions WHERE description = ?",
                                              ["Edited by keys"]) === next, 5000)

            // Changes dropped with Escape after the question; Ctrl+S updates from any field.
            page.state.openForm(0)
            tryCompare(form, "opened", true)
            tryVerify(() => date.activeFocus)
            enter()
            enter()
            type(" twice")
            keyClick(Qt.Key_Escape)
            tryCompare(dialogs.confirmDialog, "opened", true)
            compare(dialogs.confirmDialog.title, "Discard this entry?")
            keyClick(Qt.Key_Tab)
            enter() // "Discard"
            tryCompare(form, "visible", false)
            compare(BooksProbe.scalar("SELECT COUNT(*) FROM transactions WHERE description = 'Edited by keys twice'"), 0)
            page.state.openForm(0)
            tryCompare(form, "opened", true)
            tryVerify(() => date.activeFocus)
            enter()
            enter()
            keyClick(Qt.Key_End)
            type(" twice")
            keyClick(Qt.Key_S, Qt.ControlModifier)
            tryCompare(form, "visible", false)
            tryVerify(() => BooksProbe.scalar("SELECT COUNT(*) FROM transactions WHERE description = ?",
                                              ["Edited by keys twice"]) === 1, 5000)
        }
    }
}
