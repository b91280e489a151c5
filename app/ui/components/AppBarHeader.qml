import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Tandrel

// The teal app bar: back arrow (pushed pages), title (a long one wraps onto a
// second line, in a smaller size if it must) and the page's actions at the right.
ToolBar {
    id: bar
    property string title
    property bool showBack: false
    property int titleSize: Theme.appBarTitle
    default property alias actions: actionRow.data
    signal backClicked()

    Material.background: Theme.primary
    Material.foreground: Theme.textOnPrimary
    implicitHeight: 56

    onBackClicked: Navigator.pop()

    RowLayout {
        anchors.fill: parent
        anchors.rightMargin: 4
        spacing: 0
        ToolButton {
            id: backButton
            objectName: "backButton"
            visible: bar.showBack
            contentItem: Icon { name: "arrow_back"; color: Theme.textOnPrimary; size: 24 }
            onClicked: bar.backClicked()
            Accessible.name: qsTr("Back")
            Keys.onReturnPressed: backButton.clicked()
            Keys.onEnterPressed: backButton.clicked()
            FocusRing { target: backButton }
        }
        Label {
            Layout.fillWidth: true
            Layout.leftMargin: bar.showBack ? 4 : 16
            text: bar.title
            color: Theme.textOnPrimary
            Layout.fillHeight: true
            font.pixelSize: bar.titleSize
            font.bold: true
            verticalAlignment: Text.AlignVCenter
            wrapMode: Text.WordWrap
            maximumLineCount: 2
            fontSizeMode: Text.Fit
            minimumPixelSize: Theme.labelLarge
            elide: Text.ElideRight
        }
        RowLayout {
            id: actionRow
            spacing: 0
        }
    }
}
