// Qt 6.4 fails to create its list header and footer under "pragma ComponentBehavior: Bound",
// so this file reaches its ids across component boundaries unchecked.
// qmllint disable unqualified
import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Tandrel

// The home screen: app bar with the way to every other screen; below it the
// mode bar, the period bar, the balance bar and the voucher list whose
// header is the month chart (wide windows) and the entry form.
Page {
    id: page
    objectName: "homeScreen"
    property alias screenState: screenState
    readonly property bool wide: width >= 700

    HomeScreenState { id: screenState }

    StackView.onActivated: screenState.returned()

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

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        DbModeBar { home: screenState; Layout.fillWidth: true }
        AccountingPeriodBar { home: screenState; Layout.fillWidth: true }
        BalanceBar { home: screenState; Layout.fillWidth: true }
        // Above the list at any width and however far it is scrolled: the list shows only that month.
        MonthFilterChip {
            visible: month !== ""
            month: screenState.monthFilterText
            Layout.leftMargin: 12
            Layout.topMargin: 8
            onRemoved: screenState.showWholePeriod()
        }

        // One list whose header is the month chart and the entry form: they
        // scroll away with the vouchers, and only the vouchers on screen have a delegate.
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
                MonthChart {
                    home: screenState
                    visible: page.wide
                    Layout.fillWidth: true
                    Layout.leftMargin: 12
                    Layout.rightMargin: 12
                    Layout.topMargin: 12
                }
                EntryForm {
                    id: entryForm
                    objectName: "entryForm"
                    home: screenState
                    windowWidth: page.width
                    Layout.fillWidth: true
                    Layout.margins: 12
                    Layout.bottomMargin: 8
                    onAddHeadRequested: (name) => { addHeadDialog.prefill = name; addHeadDialog.open() }
                    // The keyboard goes on where it left for the dialog.
                    Connections {
                        target: addHeadDialog
                        function onClosed() { entryForm.focusField("headField") }
                    }
                    Connections {
                        target: donorSearchDialog
                        function onClosed() { entryForm.focusField("donorCodeField") }
                    }
                }
                VoucherListHeader {
                    Layout.fillWidth: true
                    Layout.leftMargin: 12
                    Layout.rightMargin: 12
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

    AddHeadDialog { id: addHeadDialog; home: screenState }
    DonorSearchDialog { id: donorSearchDialog; entry: screenState.entry }
}
