pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import QtQuick.Shapes
import Tandrel

// Income and expense of each month of the period as two bars, the running
// balance as a line over them; a month's bars filter the list below. The
// levels come from the state's MonthChartModel: this only scales them.
// Compact, it is a strip without title and legend that fills its height.
Rectangle {
    id: chart
    required property HomeScreenState home
    property bool compact: false
    readonly property MonthChartModel months: home.months
    readonly property bool collapsed: !compact && home.chartCollapsed
    property alias tip: monthTip
    objectName: "monthChart"
    color: "white"
    radius: Theme.cardRadius
    implicitHeight: column.implicitHeight + (compact ? 8 : 12)

    Accessible.role: Accessible.Chart
    Accessible.name: qsTr("Income and expense by month")
    Accessible.description: months.description

    component LegendKey: Row {
        property alias text: keyLabel.text
        property color keyColor
        property bool line: false
        spacing: 6
        Rectangle {
            anchors.verticalCenter: parent.verticalCenter
            width: 12
            height: parent.line ? 3 : 12
            radius: parent.line ? 1 : 2
            color: parent.keyColor
        }
        Label {
            id: keyLabel
            color: Theme.secondaryText
            font.pixelSize: Theme.labelSmall
        }
    }

    // One tip for the month under the mouse, beside its bars and inside the
    // chart: it never covers the balance figures or the month chip.
    ToolTip {
        id: monthTip
        objectName: "monthTip"
        property int row: -1 // the month under the mouse
        visible: row >= 0
        delay: 200
        readonly property real monthX: row >= 0 ? plot.mapToItem(chart, row * plot.slot, 0).x : 0
        x: {
            if (row < 0)
                return 0
            const after = monthX + plot.slot + 4
            const before = monthX - width - 4
            const placed = after + width <= chart.width ? after : before
            return Math.max(0, Math.min(chart.width - width, placed))
        }
        y: chart.compact ? (chart.height - height) / 2 : plot.mapToItem(chart, 0, 0).y
    }

    ColumnLayout {
        id: column
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.bottom: chart.compact ? parent.bottom : undefined
        anchors.margins: chart.compact ? 8 : 12
        anchors.topMargin: chart.compact ? 4 : 6
        anchors.bottomMargin: chart.compact ? 2 : 12
        spacing: chart.compact ? 0 : 4

        RowLayout {
            visible: !chart.compact
            Layout.fillWidth: true
            spacing: 12
            // Gives way (wraps) before the legend and the button do.
            Label {
                id: chartTitle
                Layout.fillWidth: true
                Layout.preferredWidth: Math.ceil(titleMetrics.advanceWidth) + 1
                Layout.maximumWidth: Layout.preferredWidth
                Layout.minimumWidth: 100
                TextMetrics { id: titleMetrics; font: chartTitle.font; text: chartTitle.text }
                text: qsTr("Income and expense by month")
                wrapMode: Text.WordWrap
                color: Theme.text
                font.pixelSize: Theme.titleSmall
                font.weight: Font.DemiBold
            }
            LegendKey { visible: !chart.collapsed; text: qsTr("Income"); keyColor: Theme.income }
            LegendKey { visible: !chart.collapsed; text: qsTr("Expense"); keyColor: Theme.expense }
            LegendKey { visible: !chart.collapsed; text: qsTr("Balance"); keyColor: Theme.primaryDark; line: true }
            Item { Layout.fillWidth: true }
            Label {
                objectName: "chartScaleTop"
                visible: !chart.collapsed && chart.months.topText !== ""
                text: qsTr("Top line %1").arg(chart.months.topText)
                color: Theme.secondaryText
                font.pixelSize: Theme.labelSmall
            }
            ToolButton {
                objectName: "chartCollapseButton"
                implicitHeight: 32
                implicitWidth: 32
                contentItem: Icon { name: chart.collapsed ? "expand_more" : "expand_less"; size: 22 }
                Accessible.name: chart.collapsed ? qsTr("Show the chart") : qsTr("Hide the chart")
                ToolTip.visible: hovered
                ToolTip.text: Accessible.name
                onClicked: chart.home.chartCollapsed = !chart.collapsed
            }
        }

        Item {
            id: plot
            objectName: "monthChartPlot"
            visible: !chart.collapsed
            Layout.fillWidth: true
            Layout.fillHeight: chart.compact
            Layout.preferredHeight: chart.compact ? 20 : 84
            Layout.topMargin: chart.compact ? 2 : 4
            readonly property real slot: chart.months.count > 0 ? width / chart.months.count : width
            readonly property real zeroY: height * (1 - chart.months.zeroLevel)
            function levelY(level) { return height * (1 - level) }

            Rectangle { // the zero line
                y: Math.round(plot.zeroY)
                width: plot.width
                height: 1
                color: Theme.divider
            }
            Rectangle { // the top of the scale, whose amount the title row shows (left out of the strip)
                visible: chart.months.count > 0 && !chart.compact
                width: plot.width
                height: 1
                color: Theme.divider
                opacity: 0.6
            }

            // The chosen month, and the one under the mouse.
            Rectangle {
                visible: chart.months.selectedRow >= 0
                x: chart.months.selectedRow * plot.slot
                width: plot.slot
                height: plot.height
                color: Theme.tealPale
            }
            Rectangle {
                visible: monthTip.row >= 0 && monthTip.row !== chart.months.selectedRow
                x: monthTip.row * plot.slot
                width: plot.slot
                height: plot.height
                color: Theme.tealPale
                opacity: 0.5
            }

            // A century of months is a thousand of these: each is its bars
            // and what a screen reader says of it, no more.
            Repeater {
                model: chart.months
                Item {
                    id: month
                    required property int index
                    required property string monthText
                    required property real incomeLevel
                    required property real expenseLevel
                    required property string summary
                    objectName: "chartMonth_" + index
                    x: index * plot.slot
                    width: plot.slot
                    height: plot.height
                    readonly property real barWidth: Math.min(24, width * 0.32)

                    Accessible.role: Accessible.Button
                    Accessible.name: monthText
                    Accessible.description: summary
                    Accessible.onPressAction: chart.home.showMonth(index)

                    Rectangle {
                        x: month.width / 2 - width - Math.min(1, month.width * 0.04)
                        y: plot.zeroY - height
                        width: month.barWidth
                        height: month.incomeLevel > 0 ? Math.max(2, month.incomeLevel * plot.height) : 0 // small sums still show
                        color: Theme.income
                    }
                    Rectangle {
                        x: month.width / 2 + Math.min(1, month.width * 0.04)
                        y: plot.zeroY - height
                        width: month.barWidth
                        height: month.expenseLevel > 0 ? Math.max(2, month.expenseLevel * plot.height) : 0
                        color: Theme.expense
                    }
                }
            }

            MouseArea { // one for all months: the month is where the mouse is
                id: area
                objectName: "monthChartArea"
                anchors.fill: parent
                hoverEnabled: true
                cursorShape: Qt.PointingHandCursor
                function monthAt(x) { return Math.max(0, Math.min(chart.months.count - 1, Math.floor(x / plot.slot))) }
                function point(x) {
                    const row = containsMouse && chart.months.count > 0 ? monthAt(x) : -1
                    if (row === monthTip.row)
                        return
                    if (row >= 0) {
                        const m = chart.months.monthAt(row)
                        monthTip.text = qsTr("%1  Balance %2\nIncome %3  ·  Expense %4")
                            .arg(m.monthText).arg(m.balanceText).arg(m.incomeText).arg(m.expenseText)
                    }
                    monthTip.row = row
                }
                onPositionChanged: mouse => point(mouse.x)
                onContainsMouseChanged: point(mouseX)
                onClicked: mouse => {
                    if (chart.months.count > 0)
                        chart.home.showMonth(monthAt(mouse.x))
                }
            }

            Shape {
                anchors.fill: parent
                visible: chart.months.balanceLevels.length > 1
                layer.enabled: true // multisampled, so the line is smooth
                layer.samples: 4
                ShapePath {
                    strokeColor: Theme.primaryDark
                    strokeWidth: 2
                    fillColor: "transparent"
                    joinStyle: ShapePath.RoundJoin
                    PathPolyline {
                        path: {
                            const levels = chart.months.balanceLevels
                            const points = []
                            for (let i = 0; i < levels.length; ++i)
                                points.push(Qt.point((i + 0.5) * plot.slot, plot.levelY(levels[i])))
                            return points
                        }
                    }
                }
            }
            Repeater { // a dot on each month's balance, where the months are wide enough
                model: plot.slot >= 12 ? chart.months : null
                Rectangle {
                    required property int index
                    required property real balanceLevel
                    required property bool balanceShown
                    visible: balanceShown
                    x: (index + 0.5) * plot.slot - width / 2
                    y: plot.levelY(balanceLevel) - height / 2
                    width: 6
                    height: 6
                    radius: 3
                    color: Theme.primaryDark
                }
            }
        }

        Item { // the month labels, every one that has room
            id: labels
            visible: !chart.collapsed
            Layout.fillWidth: true
            Layout.preferredHeight: chart.compact ? 14 : 16
            readonly property int every: Math.max(1, Math.ceil(64 / Math.max(1, plot.slot)))
            // Only the months labelled are made: a century has a thousand.
            readonly property var texts: chart.months.monthTexts
            Repeater {
                model: Math.ceil(chart.months.count / labels.every)
                Label {
                    required property int index
                    readonly property int month: index * labels.every
                    readonly property bool selected: month === chart.months.selectedRow
                    // Centred under its month; one the chart's ends would cut is left out.
                    visible: x >= 0 && x + width <= labels.width
                    x: (month + 0.5) * plot.slot - width / 2
                    text: labels.texts[month] ?? ""
                    color: selected ? Theme.primaryDark : Theme.secondaryText
                    font.pixelSize: Theme.labelSmall
                    font.bold: selected
                }
            }
        }
    }
}
