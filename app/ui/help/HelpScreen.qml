import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Tandrel

// The user guide in English or Malayalam, as selectable rich text.
Page {
    id: page
    objectName: "helpScreen"
    property alias state: screenState

    Connections {
        target: screenState
        function onDocumentChanged() { flick.contentY = 0 }
    }

    HelpScreenState {
        id: screenState
        objectName: "helpState"
        primaryColor: Theme.primary
    }
    // Once the view is complete: it resets its document while completing.
    Component.onCompleted: screenState.textDocument = guide.textDocument

    background: Rectangle { color: "white" }

    // The label of the language shown is white and bold, the other dimmed.
    component LanguageLabel: Label {
        property bool shown
        color: Theme.textOnPrimary
        opacity: shown ? 1 : 0.6
        font.bold: shown
        font.pixelSize: Theme.labelLarge
    }

    header: AppBarHeader {
        title: qsTr("Help")
        showBack: true

        LanguageLabel { objectName: "englishLabel"; text: "EN"; shown: !screenState.malayalam }
        Switch {
            objectName: "languageSwitch"
            checked: screenState.malayalam
            onToggled: screenState.malayalam = checked
            Material.accent: "white"
            Accessible.name: qsTr("Malayalam")
        }
        LanguageLabel { objectName: "malayalamLabel"; text: "മലയാളം"; shown: screenState.malayalam; Layout.rightMargin: 12 }
    }

    Flickable {
        id: flick
        objectName: "guideFlick"
        anchors.fill: parent
        contentWidth: width
        contentHeight: guide.implicitHeight
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        ScrollBar.vertical: ScrollBar {}

        TextEdit {
            id: guide
            objectName: "guideText"
            width: flick.width
            padding: 16
            readOnly: true
            selectByMouse: true
            textFormat: TextEdit.RichText
            wrapMode: TextEdit.Wrap
            color: Theme.text
            selectionColor: Qt.rgba(0.06, 0.46, 0.43, 0.3)
            selectedTextColor: Theme.text
            onLinkActivated: link => screenState.openLink(link)

            HoverHandler { cursorShape: guide.hoveredLink.length > 0 ? Qt.PointingHandCursor : Qt.IBeamCursor }
        }
    }
}
