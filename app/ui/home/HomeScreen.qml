// Qt 6.4 fails to create its list header and footer under "pragma ComponentBehavior: Bound",
// so this file reaches its ids across component boundaries unchecked.
// qmllint disable unqualified
import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Tandrel

// The home screen: app bar with the way to every other screen; below it the
// mode bar, the period bar, the balance bar, then the entry form and the
// voucher list with the month chart (wide windows): side by side from 1100
// px, else stacked in one list whose header holds the chart and the form.
Page {
    id: page
    objectName: "homeScreen"
    property alias screenState: screenState
    readonly property bool wide: width >= 700
    // From 1100 px the form and the list stand side by side: the list shows
    // its rows (the voucher just saved among them) beside the form.
    readonly property bool sideBySide: width >= 1100

    HomeScreenState { id: screenState }


    background: Rectangle { color: Theme.background }

    // Where the bar leads: the name shown and the screen's key; Help is the last.
    readonly property var places: [[qsTr("Home"), "home"], [qsTr("Data"), "data"], [qsTr("Reports"), "reports"],
        [qsTr("Settings"), "settings"], [qsTr("Global Settings"), "global_settings"], [qsTr("Help"), "help"]]
    // The bar shows its buttons while they leave the title room (longer names
    // in another language need a wider window), else the menu holds them.
    FontMetrics { id: navMetrics; font.pixelSize: Theme.labelLarge; font.weight: Font.DemiBold }
    readonly property real navButtonsWidth: places.slice(0, 5).reduce(
        (sum, place) => sum + Math.max(48, Math.ceil(navMetrics.advanceWidth(place[0])) + 12), 48)
    readonly property bool navInBar: wide && width - navButtonsWidth >= 220

    header: AppBarHeader {
        title: screenState.orgName

        Repeater {
            model: page.navInBar ? page.places.slice(0, 5) : []
            AppBarTextButton {
                required property var modelData
                required property int index
                objectName: "nav_" + modelData[1]
                text: modelData[0]
                ToolTip.visible: hovered || visualFocus
                ToolTip.text: qsTr("%1 (Alt+%2)").arg(modelData[0]).arg(index + 1)
                ToolTip.delay: 500
                onClicked: screenState.navigate(modelData[1])
            }
        }
        ToolButton {
            objectName: "nav_help"
            visible: page.navInBar
            contentItem: Icon { name: "help_outline"; color: Theme.textOnPrimary; size: 24 }
            ToolTip.visible: hovered || visualFocus
            ToolTip.text: qsTr("Help (F1, Alt+6)")
            ToolTip.delay: 500
            onClicked: screenState.navigate("help")
        }
        ToolButton {
            objectName: "navMenuButton"
            visible: !page.navInBar
            contentItem: Icon { name: "menu"; color: Theme.textOnPrimary; size: 24 }
            onClicked: navMenu.open()
            Menu {
                id: navMenu
                y: parent.height
                Repeater {
                    model: page.places
                    MenuItem {
                        required property var modelData
                        objectName: "menu_" + modelData[1]
                        text: modelData[0]
                        onTriggered: screenState.navigate(modelData[1])
                    }
                }
            }
        }
    }

    // The form on screen, whichever place it stands in.
    property EntryForm entryForm: null
    Timer { id: focusSoon; interval: 0; onTriggered: page.focusEntry() } // once the form stands
    function focusEntry() {
        const shown = page.StackView.view === null || page.StackView.status === StackView.Active
        if (shown && page.entryForm)
            page.entryForm.focusField("voucherField")
    }
    // Typing starts in Voucher No when the program starts and whenever
    // another screen closes.
    StackView.onActivated: {
        screenState.returned()
        focusSoon.restart()
    }

    component HomeEntryForm: EntryForm {
        id: homeForm
        objectName: "entryForm"
        home: screenState
        onAddHeadRequested: (name) => { addHeadDialog.prefill = name; addHeadDialog.open() }
        Component.onCompleted: page.entryForm = homeForm
        Component.onDestruction: if (page.entryForm === homeForm) page.entryForm = null
    }
    component HomeMonthChart: MonthChart { home: screenState }
    // Above the list at any width and however far it is scrolled: the list shows only that month.
    component HomeMonthChip: MonthFilterChip {
        visible: month !== ""
        month: screenState.monthFilterText
        Layout.leftMargin: 12
        Layout.topMargin: 8
        onRemoved: screenState.showWholePeriod()
    }
    // Only the vouchers on screen have a delegate.
    component VoucherList: ListView {
        id: list
        objectName: "voucherList"
        Layout.fillWidth: true
        Layout.fillHeight: true
        clip: true
        model: screenState.rows
        reuseItems: true
        // No current row: a current row would take the focus from the
        // entry form (the list's header) whenever a voucher is added.
        currentIndex: -1
        keyNavigationEnabled: false
        boundsBehavior: Flickable.StopAtBounds
        ScrollBar.vertical: ScrollBar {}

        // When the form grows or shrinks (the donor badge) while it is on
        // screen, keep it where it is instead of letting the list jump.
        property real lastOriginY: originY
        onOriginYChanged: {
            if (contentY < 0)
                contentY += originY - lastOriginY
            lastOriginY = originY
        }
        delegate: VoucherRow {
            width: ListView.view.width
            onPrintRequested: screenState.printRow(index)
        }
        footer: VoucherListFooter {
            width: ListView.view ? ListView.view.width : 0
            empty: screenState.rows.count === 0
        }
    }

    // The keyboard goes on where it left for the dialog.
    Connections {
        target: addHeadDialog
        function onClosed() { if (page.entryForm) page.entryForm.focusField("headField") }
    }
    Connections {
        target: donorSearchDialog
        function onClosed() { if (page.entryForm) page.entryForm.focusField("donorCodeField") }
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        DbModeBar { home: screenState; Layout.fillWidth: true }
        AccountingPeriodBar { home: screenState; Layout.fillWidth: true }
        // Each arrangement is built anew when the width crosses 1100: the
        // keys go on in the form that now stands.
        Loader {
            Layout.fillWidth: true
            Layout.fillHeight: true
            sourceComponent: page.sideBySide ? sideBySideBody : stackedBody
            onLoaded: focusSoon.restart()
        }
    }

    // 1100 and wider: the balance with the month chart as a strip beside
    // it; below, the form in a pane of its own (scrolling only when the
    // window is too low for it) beside the list, which starts at once.
    Component {
        id: sideBySideBody
        ColumnLayout {
            id: sideBody
            spacing: 0
            readonly property real paneWidth: Math.round(Math.max(480, Math.min(620, page.width * 0.42)))
            RowLayout {
                Layout.fillWidth: true
                Layout.fillHeight: false // as high as the balance, which the strip fills
                spacing: 0
                BalanceBar {
                    home: screenState
                    Layout.preferredWidth: sideBody.paneWidth
                }
                Rectangle {
                    color: Theme.tealPale
                    Layout.fillWidth: true
                    Layout.fillHeight: true
                    HomeMonthChart {
                        compact: true
                        anchors.fill: parent
                        anchors.margins: 4
                        anchors.leftMargin: 0
                        anchors.rightMargin: 12
                    }
                }
            }
            RowLayout {
                Layout.fillWidth: true
                Layout.fillHeight: true
                spacing: 0
                Flickable {
                    id: formPane
                    objectName: "formPane"
                    Layout.fillHeight: true
                    Layout.preferredWidth: sideBody.paneWidth
                    contentHeight: sideForm.implicitHeight + 20
                    clip: true
                    boundsBehavior: Flickable.StopAtBounds
                    ScrollBar.vertical: ScrollBar {}
                    HomeEntryForm {
                        id: sideForm
                        x: 12
                        y: 12
                        width: formPane.width - 12
                        windowWidth: width
                    }
                }
                ColumnLayout {
                    Layout.fillWidth: true
                    Layout.fillHeight: true
                    spacing: 0
                    HomeMonthChip {}
                    VoucherList {
                        header: Item {
                            width: ListView.view ? ListView.view.width : 0
                            height: columns.height + 12
                            VoucherListHeader { id: columns; x: 12; y: 12; width: parent.width - 24 }
                        }
                    }
                }
            }
        }
    }

    // Narrower: the balance across the window, and one list whose header is
    // the month chart (700 and wider) and the entry form, which scroll away
    // with the vouchers.
    Component {
        id: stackedBody
        ColumnLayout {
            spacing: 0
            BalanceBar { home: screenState; Layout.fillWidth: true }
            HomeMonthChip {}
            VoucherList {
                header: ColumnLayout {
                    width: ListView.view ? ListView.view.width : 0
                    spacing: 0
                    HomeMonthChart {
                        visible: page.wide
                        Layout.fillWidth: true
                        Layout.leftMargin: 12
                        Layout.rightMargin: 12
                        Layout.topMargin: 12
                    }
                    HomeEntryForm {
                        windowWidth: page.width
                        Layout.fillWidth: true
                        Layout.margins: 12
                        Layout.bottomMargin: 8
                    }
                    VoucherListHeader {
                        Layout.fillWidth: true
                        Layout.leftMargin: 12
                        Layout.rightMargin: 12
                    }
                }
            }
        }
    }

    AddHeadDialog { id: addHeadDialog; home: screenState }
    DonorSearchDialog { id: donorSearchDialog; entry: screenState.entry }
}
