import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Tandrel

// Data management: backups, merges, restores, replacing the accounts,
// migration from Tandrel and erasing; the work is in SettingsScreenState.
Page {
    id: page
    objectName: "settingsScreen"
    property alias state: screenState

    SettingsScreenState { id: screenState }
    CloseYearState { id: closeYear }
    CloseYearDialog { closing: closeYear }

    header: AppBarHeader { title: qsTr("Settings"); showBack: true }
    background: Rectangle { color: Theme.background }

    ScrollView {
        anchors.fill: parent
        contentWidth: availableWidth

        ColumnLayout {
            width: Math.min(parent.width, 720)
            x: (parent.width - width) / 2
            spacing: 8

            Item { Layout.preferredHeight: 8 }

            SectionHeader { Layout.leftMargin: 16; iconName: "storage"; title: qsTr("Data Management") }
            SettingsEntry {
                objectName: "exportEntry"
                Layout.leftMargin: 12; Layout.rightMargin: 12
                iconName: "download"; iconColor: Theme.primary
                title: qsTr("Export to Excel")
                explanation: qsTr("Back up all data to a .xlsx file")
                busy: screenState.exporting
                onActivated: screenState.exportToExcel()
            }
            SettingsEntry {
                objectName: "importEntry"
                Layout.leftMargin: 12; Layout.rightMargin: 12
                iconName: "upload"; iconColor: Theme.warning
                title: qsTr("Import from Excel")
                explanation: qsTr("Merge data from a backup .xlsx file")
                busy: screenState.importing
                onActivated: screenState.importFromExcel()
            }
            SettingsEntry {
                objectName: "restoreEntry"
                Layout.leftMargin: 12; Layout.rightMargin: 12
                iconName: "restore"; iconColor: Theme.error
                title: qsTr("Reset & Restore from Excel")
                explanation: qsTr("Erase all data and restore from backup — use for crash recovery or device migration")
                busy: screenState.importing
                onActivated: screenState.resetAndRestore()
            }
            SettingsEntry {
                objectName: "resetEntry"
                Layout.leftMargin: 12; Layout.rightMargin: 12
                iconName: "delete_forever"; iconColor: Theme.error
                title: qsTr("Reset All Data")
                explanation: qsTr("Permanently erase all data from this device")
                tagText: screenState.databaseName // the one it erases
                tagGreen: screenState.actualMode
                onActivated: screenState.resetAllData()
            }
            SettingsEntry {
                objectName: "undoEntry"
                Layout.leftMargin: 12; Layout.rightMargin: 12
                iconName: "undo"; iconColor: Theme.primary
                title: qsTr("Undo Last Change")
                explanation: qsTr("Put the books back as they were before the last restore, import, overwrite, migration or erase")
                busy: screenState.undoing
                onActivated: screenState.undoLastChange()
            }

            Rectangle { Layout.fillWidth: true; Layout.topMargin: 8; Layout.bottomMargin: 4; height: 1; color: Theme.divider }

            SectionHeader { Layout.leftMargin: 16; iconName: "receipt_long"; title: qsTr("Transaction Management") }
            SettingsEntry {
                objectName: "overwriteEntry"
                Layout.leftMargin: 12; Layout.rightMargin: 12
                iconName: "swap_horiz"; iconColor: Theme.warning
                title: qsTr("Overwrite Transactions")
                explanation: qsTr("Replace all Account Heads & Transactions from backup — donor data untouched")
                busy: screenState.importing
                onActivated: screenState.overwriteTransactions()
            }
            SettingsEntry {
                objectName: "migrateEntry"
                Layout.leftMargin: 12; Layout.rightMargin: 12
                iconName: "move_to_inbox"; iconColor: Theme.teal
                title: qsTr("Migrate from Tandrel")
                explanation: qsTr("Bring data from a Tandrel backup (.xlsx) — skips duplicates, existing data untouched.")
                busy: screenState.importing
                onActivated: screenState.migrateFromTandrel()
            }
            SettingsEntry {
                objectName: "closeYearEntry"
                Layout.leftMargin: 12; Layout.rightMargin: 12
                iconName: "event_available"; iconColor: Theme.primary
                title: qsTr("Close the Year")
                explanation: qsTr("Bring the period's closing balance forward as the next year's opening balances, then move the period on")
                busy: closeYear.busy
                onActivated: closeYear.begin()
            }

            Rectangle { Layout.fillWidth: true; Layout.topMargin: 8; Layout.bottomMargin: 4; height: 1; color: Theme.divider }

            SectionHeader { Layout.leftMargin: 16; iconName: "info"; title: qsTr("App Info") }
            SettingsEntry {
                objectName: "versionEntry"
                Layout.leftMargin: 12; Layout.rightMargin: 12
                Layout.bottomMargin: 16
                iconName: "info_outline"; iconColor: Theme.secondaryText
                title: qsTr("Version")
                explanation: screenState.versionText
                hasAction: false
            }
        }
    }

    // Reading a workbook for its preview, copying the books and writing them take a moment on large books.
    BusyOverlay {
        anchors.fill: parent
        visible: screenState.busy
        text: screenState.exporting ? qsTr("Reading the books…")
              : screenState.undoing ? qsTr("Putting the books back…") : qsTr("Working on the books…")
    }
}
