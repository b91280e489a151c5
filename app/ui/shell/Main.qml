import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Tandrel

// The application window: Material light with the teal primary colour, one
// StackView bound to the shared Navigator, the home screen as its only root,
// and the dialog host of the Interaction and FileChooser seams.
ApplicationWindow {
    id: window
    width: 1280
    height: 720
    visible: true
    title: "Tandrel Plus"
    Material.theme: Material.Light
    Material.primary: Theme.primary
    Material.accent: Theme.primary
    Material.foreground: Theme.text
    Material.background: Theme.background
    locale: Qt.locale("en_US") // qmllint disable type

    property alias stack: stack
    property alias dialogs: dialogHost

    StackView {
        id: stack
        objectName: "rootStack"
        anchors.fill: parent
        focus: true
        // Escape, Alt+Left and the Back key leave a pushed screen. Keys pressed
        // in a dialog stay with the dialog (popups are outside this tree).
        Keys.onPressed: (event) => {
            const back = event.key === Qt.Key_Escape || event.key === Qt.Key_Back
                         || (event.key === Qt.Key_Left && (event.modifiers & Qt.AltModifier))
            if (back && depth > 1) {
                event.accepted = true
                Navigator.pop()
                forceActiveFocus()
            }
        }
        initialItem: HomeScreen {}
        pushEnter: Transition { NumberAnimation { property: "opacity"; from: 0; to: 1; duration: Theme.animationMs } }
        pushExit: Transition { NumberAnimation { property: "opacity"; from: 1; to: 0; duration: Theme.animationMs } }
        popEnter: Transition { NumberAnimation { property: "opacity"; from: 0; to: 1; duration: Theme.animationMs } }
        popExit: Transition { NumberAnimation { property: "opacity"; from: 1; to: 0; duration: Theme.animationMs } }
    }

    Binding {
        target: Navigator
        property: "currentPage"
        value: stack.currentItem
    }

    // The folder of each screen that can be pushed, by the name it is pushed by.
    readonly property var screenFolders: ({
        "ViewTransactionsScreen": "vouchers",
        "ManageAccountHeadsScreen": "records", "ManageDonorsScreen": "records", "ManageRegionsScreen": "records",
        "ReportsScreen": "reports", "AdvancedReportsScreen": "reports",
        "PdfPreviewScreen": "preview",
        "SettingsScreen": "settings", "GlobalSettingsScreen": "settings", "DataManagementScreen": "settings",
        "HelpScreen": "help"
    })

    Connections {
        target: Navigator
        function onPushRequested(screen, properties) {
            const page = stack.push(Qt.resolvedUrl("../" + window.screenFolders[screen] + "/" + screen + ".qml"), properties)
            if (!page)
                console.warn("Cannot open " + screen)
            else
                page.forceActiveFocus() // the keys leave the screen below (Escape, the form's keys)
        }
        function onPopRequested() {
            if (stack.depth > 1)
                stack.pop()
        }
    }

    DialogHost {
        id: dialogHost
        anchors.fill: parent
    }

    // Keys of every screen (a modal dialog blocks them): Alt+1 to Alt+6 and
    // F1 open the main screens from wherever one is, Ctrl+F goes to the
    // search box of a list screen.
    function openScreen(key) {
        if (stack.depth > 1)
            stack.pop(null, StackView.Immediate)
        const home = stack.get(0) as HomeScreen
        if (home)
            home.screenState.navigate(key)
    }
    function findSearchField(item) {
        if (!item)
            return null
        if (item.objectName === "searchField" && item.visible)
            return item
        for (let i = 0; i < item.children.length; ++i) {
            const found = findSearchField(item.children[i])
            if (found)
                return found
        }
        return null
    }
    Shortcut { sequence: "Alt+1"; onActivated: window.openScreen("home") }
    Shortcut { sequence: "Alt+2"; onActivated: window.openScreen("data") }
    Shortcut { sequence: "Alt+3"; onActivated: window.openScreen("reports") }
    Shortcut { sequence: "Alt+4"; onActivated: window.openScreen("settings") }
    Shortcut { sequence: "Alt+5"; onActivated: window.openScreen("global_settings") }
    Shortcut { sequence: "Alt+6"; onActivated: window.openScreen("help") }
    Shortcut { sequence: "F1"; onActivated: window.openScreen("help") }
    Shortcut {
        sequence: "Ctrl+F"
        onActivated: {
            const search = window.findSearchField(stack.currentItem)
            if (search) {
                search.forceActiveFocus(Qt.ShortcutFocusReason)
                search.selectAll()
            }
        }
    }
}
