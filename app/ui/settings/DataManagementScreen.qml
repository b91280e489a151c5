pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Tandrel

// The data menu: the organisation's name, the database its screens edit and
// the four maintenance screens.
Page {
    id: page
    objectName: "dataManagementScreen"
    property alias state: screenState

    DataManagementScreenState { id: screenState }

    header: AppBarHeader { title: qsTr("Data Edit / View"); showBack: true }
    background: Rectangle { color: Theme.background }

    ColumnLayout {
        anchors.centerIn: parent
        width: Math.min(480, page.width - 48)
        spacing: 12

        Label {
            objectName: "orgName"
            Layout.fillWidth: true
            text: screenState.orgName
            color: Theme.primary
            font.pixelSize: 22
            font.bold: true
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
        }
        Label {
            Layout.fillWidth: true
            Layout.bottomMargin: 16
            text: qsTr("Data Edit / View")
            color: Theme.secondaryText
            font.pixelSize: Theme.bodyLarge
            horizontalAlignment: Text.AlignHCenter
        }
        DatabaseBanner {
            Layout.fillWidth: true
            Layout.bottomMargin: 8
            actual: screenState.actualMode
        }
        Repeater {
            model: screenState.entries
            ReportMenuButton {
                required property var modelData
                required property int index
                objectName: "menu_" + modelData.screen
                text: modelData.text
                onClicked: screenState.openEntry(index)
            }
        }
        IconTextButton {
            objectName: "backToHome"
            Layout.alignment: Qt.AlignHCenter
            Layout.topMargin: 8
            iconName: "arrow_back"
            text: qsTr("Back to Home") // the icon is the arrow
            onClicked: screenState.back()
        }
    }
}
