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
            const chart = findByName(home, "monthChart")
            // The tip of every month stays inside the chart: the balance and the chip stay readable.
            for (let month = 0; month < 12; ++month) {
                const area = findByName(chart, "chartMonth_" + month)
                mouseMove(area, area.width / 2, area.height / 2)
                tryCompare(chart.tip, "opened", true)
                const tip = chart.tip.background.mapToItem(chart, 0, 0)
                verify(tip.x >= -0.5 && tip.x + chart.tip.background.width <= chart.width + 0.5,
                       "month " + month + ": tip from " + tip.x + " in a chart " + chart.width + " wide")
            }
            mouseMove(april, april.width / 2, april.height / 2)
            tryVerify(() => chart.tip.opened && chart.tip.text.startsWith("04/2026"))
            verify(/^04\/2026  Balance -?₹[0-9,.]+\nIncome ₹[0-9,.]+  ·  Expense ₹[0-9,.]+$/.test(chart.tip.text),
                   chart.tip.text)
            mouseClick(april)
            tryCompare(chip, "visible", true)
            waitForRendering(home) // laid out with the chip
            // The list, right below the chart, shows that month at once.
            const list = findByName(home, "voucherList")
            verify(list.mapToItem(home, 0, 0).y < home.height / 2, "the list starts at " + list.mapToItem(home, 0, 0).y)
            compare(findByName(chip, "monthFilterText").text, "04/2026")
            verify(state.rows.count > 0 && state.rows.count < 122, "April: " + state.rows.count)
            compare(state.incomeText, "₹16,48,742.00")
            mouseClick(findByName(chip, "monthFilterRemove"))
            tryCompare(chip, "visible", false)
            compare(state.rows.count, 122)

        }

        // Stacked (narrower than 1100), the chart folds; the page does not move when it does.
        function cleanup() { root.width = 1280 }

        function test_1c_theStackedChartFoldsInPlace() {
            root.width = 900
            tryVerify(() => findByName(home, "monthChart") && !findByName(home, "monthChart").compact)
            waitForRendering(home)
            const list = findByName(home, "voucherList")
            list.positionViewAtBeginning()
            const plot = findByName(home, "monthChartPlot")
            verify(plot.visible)
            const button = findByName(home, "chartCollapseButton")
            tryVerify(() => button.mapToItem(home, button.width, 0).x <= home.width, 2000,
                      "button at " + button.mapToItem(home, 0, 0).x)
            const before = button.mapToItem(home, 0, 0).y
            mouseClick(button)
            tryCompare(plot, "visible", false)
            compare(home.screenState.chartCollapsed, true)
            tryCompare(button.mapToItem(home, 0, 0), "y", before)
            mouseClick(button)
            tryCompare(plot, "visible", true)
            tryCompare(button.mapToItem(home, 0, 0), "y", before)
            root.width = 1280
        }

        // At 1280 × 720 the form stands beside the list, which shows five vouchers and more.
        function test_1d_theListShowsFiveRowsAt1280By720() {
            tryCompare(home.screenState.rows, "count", 122, 10000)
            const list = findByName(home, "voucherList")
            list.positionViewAtBeginning()
            const bottom = list.mapToItem(home, 0, list.height).y
            let whole = 0
            for (let i = 0; i < list.contentItem.children.length; ++i) {
                const row = list.contentItem.children[i]
                if (row.dateVoucher === undefined || !row.visible)
                    continue
                const top = row.mapToItem(home, 0, 0).y
                if (top >= list.mapToItem(home, 0, 0).y && top + row.height <= bottom)
                    ++whole
            }
            verify(whole >= 5, whole + " whole rows on screen")
            compare(bottom, home.height)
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
            // Side by side the form has the width of its pane, below 700: its compact rows.
            return [{tag: "1280 (side by side)", width: 1280, wide: false, icons: false, chart: "strip"},
                    {tag: "1099", width: 1099, wide: true, icons: false, chart: "card"},
                    {tag: "710 (card narrower than 700)", width: 710, wide: true, icons: false, chart: "card"},
                    {tag: "690", width: 690, wide: false, icons: false, chart: ""},
                    {tag: "440 (card narrower than 420)", width: 440, wide: false, icons: false, chart: ""},
                    {tag: "410", width: 410, wide: false, icons: true, chart: ""}]
        }
        function test_4_layoutsFollowTheWindowWidth(data) {
            root.width = data.width
            let form = null // a form in the other place goes once the new one stands
            tryVerify(() => (form = findByName(home, "entryForm")) !== null && form.width > 0
                            && form.wide === data.wide && form.iconButtons === data.icons, 1000,
                      "the form's layout at " + data.width)
            const addHead = findByName(home, "addHeadButton")
            compare(addHead.iconOnly, data.icons)
            // The button stays inside the card once its label is measured.
            tryVerify(() => addHead.mapToItem(form, addHead.width, 0).x <= form.width - form.rightPadding + 0.5, 1000,
                      "Add Head ends at " + addHead.mapToItem(form, addHead.width, 0).x + " of " + form.width)
            const chart = findByName(home, "monthChart")
            compare(chart !== null && chart.visible, data.chart !== "")
            if (data.chart === "card")
                verify(chart.height > 100 && !chart.compact, "chart height " + chart.height)
            else if (data.chart === "strip")
                verify(chart.compact && chart.mapToItem(home, 0, 0).y < findByName(home, "balanceBar").mapToItem(home, 0, 64).y,
                       "the strip stands beside the balance")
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
