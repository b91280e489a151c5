import QtQuick
import QtQuick.Layouts
import Tandrel

// The language the reports are printed in, on both reports screens: the
// state remembers it for every report after.
OutlinedComboBox {
    id: row
    required property var screenState // a ReportScreenState
    objectName: "reportLanguageBox"
    caption: qsTr("Report language")
    model: screenState.reportLanguages
    currentIndex: screenState.reportLanguageIndex
    onActivated: index => row.screenState.reportLanguageIndex = index
}
