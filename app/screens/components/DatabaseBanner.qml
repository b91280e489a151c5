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
    implicitHeight: 36
    radius: 8
    color: actual ? "#C8E6C9" : "#FFECB3"

    RowLayout {
        anchors.centerIn: parent
        width: Math.min(implicitWidth, banner.width - 16)
        spacing: 6
        Icon {
            name: banner.actual ? "lock_outline" : "science"
            size: 16
            color: banner.actual ? "#2E7D32" : "#FF6F00"
        }
        Label {
            Layout.fillWidth: true
            text: banner.actual ? "ACTUAL DATABASE — Your Real Data" : "SAMPLE DATABASE — Demo Data"
            color: banner.actual ? "#1B5E20" : "#E65100"
            font.pixelSize: 12
            font.bold: true
            elide: Text.ElideRight
        }
    }
}
