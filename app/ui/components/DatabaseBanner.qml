import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tandrel

// A rounded full-width banner naming the database in use: amber for the
// sample database, green for the actual one.
Rectangle {
    id: banner
    property bool actual: false
    objectName: "databaseBanner"
    implicitHeight: row.implicitHeight + 20
    radius: 8
    color: actual ? "#C8E6C9" : "#FFECB3"
    border.color: actual ? "#66BB6A" : "#FFCA28"
    border.width: actual ? 1 : 1.2

    RowLayout {
        id: row
        anchors.fill: parent
        anchors.leftMargin: 14
        anchors.rightMargin: 14
        spacing: 10
        Icon {
            name: banner.actual ? "storage" : "science"
            color: banner.actual ? "#2E7D32" : "#FF6F00"
            size: 20
        }
        Label {
            Layout.fillWidth: true
            text: banner.actual ? qsTr("ACTUAL DATABASE — Your Real Data") : qsTr("SAMPLE DATABASE — Demo Data")
            color: banner.actual ? "#1B5E20" : "#FF6F00"
            font.pixelSize: 13
            font.bold: true
            wrapMode: Text.Wrap
        }
    }
}
