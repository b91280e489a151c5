import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tandrel

// The language the reports are printed in, on both reports screens: the
// state remembers it for every report after.
RowLayout {
    id: row
    required property var screenState // a ReportScreenState
    spacing: 12

    Label {
        Layout.fillWidth: true
        text: qsTr("Report language")
        font.pixelSize: 14
        color: Theme.secondaryText
        wrapMode: Text.Wrap
    }
    OutlinedComboBox {
        objectName: "reportLanguageBox"
        Layout.preferredWidth: 160
        model: row.screenState.reportLanguages
        currentIndex: row.screenState.reportLanguageIndex
        onActivated: index => row.screenState.reportLanguageIndex = index
    }
}
