import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Tandrel

// The home screen: app bar with the way to every other screen; below it the
// mode bar, the period bar, the balance bar and the voucher list whose
// header is the entry form.
Page {
    id: page
    objectName: "dashboardScreen"
    property alias state: screenState
    readonly property bool wide: width >= 700

    DashboardScreenState { id: screenState }

    StackView.onActivated: screenState.returned()

    background: Rectangle { color: Theme.background }

    header: AppBarHeader {
        title: AppBridge.orgName

        Repeater {
            model: page.wide ? [["Home", "home"], ["Data", "data"], ["Reports", "reports"],
                                ["Settings", "settings"], ["Global Settings", "global_settings"]] : []
            AppBarTextButton {
                required property var modelData
                objectName: "nav_" + modelData[1]
                text: modelData[0]
                onClicked: screenState.navigate(modelData[1])
            }
        }
        ToolButton {
            objectName: "nav_help"
            visible: page.wide
            contentItem: Icon { name: "help_outline"; color: Theme.textOnPrimary; size: 24 }
            ToolTip.visible: hovered
            ToolTip.text: "Help"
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
}
