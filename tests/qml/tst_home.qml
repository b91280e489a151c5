import QtQuick
import QtQuick.Controls
import QtTest
import Tandrel

// The home screen on the sample database: the rows and totals of the sample
// books, and switching to the actual database through the mode bar.
Item {
    id: root
    width: 1280
    height: 720

    HomeScreen {
        id: home
        anchors.fill: parent
    }
    DialogHost {
        id: dialogs
        anchors.fill: parent
    }

    TestCase {
        name: "Home"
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

        function test_1_sampleBooks() {
            const state = home.screenState
            tryCompare(state.rows, "count", 122, 10000)
            compare(state.incomeText, "₹16,48,742.00")
            compare(state.expenseText, "₹6,64,504.00")
            compare(state.balanceText, "₹9,84,238.00")
            compare(state.periodStartText, "01/04/2026")
            compare(state.periodEndText, "31/03/2027")

            const list = findByName(home, "voucherList")
            verify(list)
            compare(list.count, 122)
            // Only the vouchers on screen have a delegate (scrolled past the chart and the form).
            list.positionViewAtIndex(0, ListView.Beginning)
            list.forceLayout()
            let delegates = 0
            for (let i = 0; i < list.contentItem.children.length; ++i)
                if (list.contentItem.children[i].dateVoucher !== undefined && list.contentItem.children[i].visible)
                    ++delegates
            verify(delegates > 0 && delegates < 30, "delegates: " + delegates)
            list.positionViewAtBeginning()

            const modeText = findByName(home, "dbModeText")
            compare(modeText.text, "SAMPLE DATABASE — Demo Data  (tap to switch)")
        }

        function test_1b_chartMonthFiltersTheListAndFolds() {
            const state = home.screenState
            tryCompare(state.rows, "count", 122, 10000)
            const chip = findByName(home, "monthFilterChip")
            verify(!chip.visible)
            const april = findByName(home, "chartMonth_0")
            compare(april.Accessible.name, "04/2026")
            verify(april.Accessible.description.startsWith("Income ₹"), april.Accessible.description)
            const aprilArea = findByName(april, "chartMonthArea_0")
            mouseMove(aprilArea, aprilArea.width / 2, aprilArea.height / 2)
            tryCompare(aprilArea.ToolTip, "visible", true)
            verify(/^04\/2026\nIncome ₹[0-9,.]+\nExpense ₹[0-9,.]+\nBalance -?₹[0-9,.]+$/.test(aprilArea.ToolTip.text),
                   aprilArea.ToolTip.text)
            mouseClick(april)
            tryCompare(chip, "visible", true)
            compare(findByName(chip, "monthFilterText").text, "04/2026")
            verify(state.rows.count > 0 && state.rows.count < 122, "April: " + state.rows.count)
            compare(state.incomeText, "₹16,48,742.00")
            mouseClick(findByName(chip, "monthFilterRemove"))
            tryCompare(chip, "visible", false)
            compare(state.rows.count, 122)

            const plot = findByName(home, "monthChartPlot")
            verify(plot.visible)
            mouseClick(findByName(home, "chartCollapseButton"))
            tryCompare(plot, "visible", false)
            compare(state.chartCollapsed, true)
            mouseClick(findByName(home, "chartCollapseButton"))
            tryCompare(plot, "visible", true)
        }

        function test_2_modeBarCancelKeepsTheSampleDatabase() {
            const bar = findByName(home, "dbModeBar")
            mouseClick(bar)
            const confirm = dialogs.confirmDialog
            tryCompare(confirm, "opened", true)
            compare(confirm.title, "Switch to Actual Database?")
            mouseClick(findByName(confirm.footer, "confirmCancel"))
            tryCompare(confirm, "visible", false)
            compare(home.screenState.actualMode, false)
        }

        function test_3_modeBarSwitchesToTheActualDatabase() {
            const state = home.screenState
            const bar = findByName(home, "dbModeBar")
            mouseClick(bar)
            const confirm = dialogs.confirmDialog
            tryCompare(confirm, "opened", true)
            mouseClick(findByName(confirm.footer, "confirmAccept"))
            tryCompare(state, "actualMode", true)
            compare(findByName(home, "dbModeText").text, "ACTUAL DATABASE — Your Real Data  (tap to switch)")
            tryCompare(state.rows, "count", 0, 10000)
            tryCompare(state, "incomeText", "₹0.00", 10000)
            verify(findByName(home, "noTransactionsText").visible)
        }

        function test_4_layoutsFollowTheWindowWidth_data() {
            return [{tag: "1280", width: 1280, wide: true, icons: false, chart: true},
                    {tag: "710 (card narrower than 700)", width: 710, wide: true, icons: false, chart: true},
                    {tag: "690", width: 690, wide: false, icons: false, chart: false},
                    {tag: "440 (card narrower than 420)", width: 440, wide: false, icons: false, chart: false},
                    {tag: "410", width: 410, wide: false, icons: true, chart: false}]
        }
        function test_4_layoutsFollowTheWindowWidth(data) {
            root.width = data.width
            const form = findByName(home, "entryForm")
            verify(form)
            compare(form.wide, data.wide)
            compare(form.iconButtons, data.icons)
            const addHead = findByName(home, "addHeadButton")
            compare(addHead.iconOnly, data.icons)
            // The button stays inside the card once its label is measured.
            tryVerify(() => addHead.mapToItem(form, addHead.width, 0).x <= form.width - form.rightPadding + 0.5, 1000,
                      "Add Head ends at " + addHead.mapToItem(form, addHead.width, 0).x + " of " + form.width)
            const chart = findByName(home, "monthChart")
            compare(chart.visible, data.chart)
            if (data.chart)
                verify(chart.height > 100, "chart height " + chart.height)
            // The figures are never cut, however narrow the window.
            for (const name of ["incomeFigure", "balanceFigure", "expenseFigure"]) {
                const amount = findByName(home, name).children[1]
                tryVerify(() => !amount.truncated && amount.paintedWidth <= amount.width + 0.5,
                          1000, name + " at " + data.width + ": " + amount.paintedWidth + " in " + amount.width)
            }
            root.width = 1280
        }
    }
}
