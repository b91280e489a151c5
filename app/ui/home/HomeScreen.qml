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

    header: AppBarHeader {
        title: screenState.orgName

        Repeater {
            model: page.wide ? [["Home", "home"], ["Data", "data"], ["Reports", "reports"],
                                ["Settings", "settings"], ["Global Settings", "global_settings"]] : []
            AppBarTextButton {
                required property var modelData
                required property int index
                objectName: "nav_" + modelData[1]
                text: modelData[0]
                ToolTip.visible: hovered || visualFocus
                ToolTip.text: modelData[0] + " (Alt+" + (index + 1) + ")"
                ToolTip.delay: 500
                onClicked: screenState.navigate(modelData[1])
            }
        }
        ToolButton {
            objectName: "nav_help"
            visible: page.wide
            contentItem: Icon { name: "help_outline"; color: Theme.textOnPrimary; size: 24 }
            ToolTip.visible: hovered || visualFocus
            ToolTip.text: "Help (F1, Alt+6)"
            ToolTip.delay: 500
            onClicked: screenState.navigate("help")
        }
        ToolButton {
            objectName: "navMenuButton"
            visible: !page.wide
            contentItem: Icon { name: "menu"; color: Theme.textOnPrimary; size: 24 }
            onClicked: navMenu.open()
            Menu {
                id: navMenu
                y: parent.height
                Repeater {
                    model: [["Home", "home"], ["Data", "data"], ["Reports", "reports"], ["Settings", "settings"],
                            ["Global Settings", "global_settings"], ["Help", "help"]]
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
    function focusEntry() {
        const shown = page.StackView.view === null || page.StackView.status === StackView.Active
        if (shown && page.entryForm)
            page.entryForm.focusField("voucherField")
    }
    // Typing starts in Voucher No when the program starts and whenever
    // another screen closes.
    StackView.onActivated: {
        screenState.returned()
        Qt.callLater(page.focusEntry)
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
        // Side by side, the chart is a strip beside the balance: the list below
        // starts at once.
        RowLayout {
            Layout.fillWidth: true
            Layout.fillHeight: false
            spacing: 0
            BalanceBar {
                home: screenState
                Layout.fillWidth: !page.sideBySide
                Layout.preferredWidth: page.sideBySide ? formPane.paneWidth : -1
            }
            Rectangle { // sized, not hidden: a layout kept a hidden item's width of 0 once shown again
                color: Theme.tealPale
                Layout.fillWidth: true
                Layout.maximumWidth: page.sideBySide ? Number.POSITIVE_INFINITY : 0
                Layout.fillHeight: true
                Loader {
                    active: page.sideBySide
                    anchors.fill: parent
                    anchors.margins: 4
                    anchors.leftMargin: 0
                    anchors.rightMargin: 12
                    sourceComponent: HomeMonthChart { compact: true }
                }
            }
        }

        RowLayout {
            Layout.fillWidth: true
            Layout.fillHeight: true
            spacing: 0

            // Side by side (1100 and wider): the form on the left, in a pane
            // of its own that scrolls only when the window is too low for it.
            // Stacked, the pane has no width (hidden, a layout kept its width
            // of 0 when shown again).
            Flickable {
                id: formPane
                objectName: "formPane"
                Layout.fillHeight: true
                readonly property real paneWidth: page.sideBySide ? Math.round(Math.max(480, Math.min(620, page.width * 0.42))) : 0
                Layout.preferredWidth: paneWidth
                Layout.minimumWidth: paneWidth
                Layout.maximumWidth: paneWidth
                contentHeight: sideForm.implicitHeight + 20
                clip: true
                boundsBehavior: Flickable.StopAtBounds
                ScrollBar.vertical: ScrollBar {}
                Loader {
                    id: sideForm
                    active: page.sideBySide
                    x: 12
                    y: 12
                    width: formPane.width - 12
                    sourceComponent: HomeEntryForm { windowWidth: width }
                }
            }

            ColumnLayout {
                Layout.fillWidth: true
                Layout.fillHeight: true
                spacing: 0

                // Above the list at any width and however far it is scrolled: the list shows only that month.
                MonthFilterChip {
                    visible: month !== ""
                    month: screenState.monthFilterText
                    Layout.leftMargin: 12
                    Layout.topMargin: 8
                    onRemoved: screenState.showWholePeriod()
                }

                // One list whose header is, stacked, the month chart and the
                // entry form: they scroll away with the vouchers, and only the
                // vouchers on screen have a delegate.
                ListView {
                    id: voucherList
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

                    header: ColumnLayout {
                        width: ListView.view ? ListView.view.width : 0
                        spacing: 0
                        Loader {
                            active: page.wide && !page.sideBySide
                            visible: active
                            Layout.fillWidth: true
                            Layout.leftMargin: 12
                            Layout.rightMargin: 12
                            Layout.topMargin: 12
                            sourceComponent: HomeMonthChart {}
                        }
                        Loader {
                            active: !page.sideBySide
                            visible: active
                            Layout.fillWidth: true
                            Layout.margins: 12
                            Layout.bottomMargin: 8
                            sourceComponent: HomeEntryForm { windowWidth: page.width }
                        }
                        VoucherListHeader {
                            Layout.fillWidth: true
                            Layout.leftMargin: 12
                            Layout.rightMargin: 12
                            Layout.topMargin: page.sideBySide ? 12 : 0
                        }
                    }
                    delegate: VoucherRow {
                        width: ListView.view.width
                        onReceiptRequested: screenState.printReceipt(index)
                    }
                    footer: VoucherListFooter {
                        width: ListView.view ? ListView.view.width : 0
                        empty: screenState.rows.count === 0
                    }
                }
            }
        }
    }

    AddHeadDialog { id: addHeadDialog; home: screenState }
    DonorSearchDialog { id: donorSearchDialog; entry: screenState.entry }
}
