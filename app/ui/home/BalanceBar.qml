import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tandrel

// The period's income, balance and expense.
Rectangle {
    id: bar
    required property HomeScreenState home
    objectName: "balanceBar"
    color: "#E0F2F1"
    implicitHeight: 64

    component Figure: ColumnLayout {
        property string caption
        property string amount
        property color amountColor
        property bool large: false
        Layout.fillWidth: true
        Layout.preferredWidth: 1
        spacing: 2
        Label {
            Layout.alignment: Qt.AlignHCenter
            text: parent.caption
            color: "#616161"
            font.pixelSize: parent.large ? 13 : 12
            font.weight: Font.Medium
        }
        Label {
            Layout.fillWidth: true
            horizontalAlignment: Text.AlignHCenter
            text: parent.amount
            color: parent.amountColor
            // Smaller type rather than a cut figure on a narrow window.
            font.pixelSize: parent.large ? 20 : 15
            fontSizeMode: Text.HorizontalFit
            minimumPixelSize: 8
            font.bold: true
            maximumLineCount: 1
        }
    }
    component Separator: Rectangle {
        Layout.preferredWidth: 1
        Layout.fillHeight: true
        Layout.topMargin: 12
        Layout.bottomMargin: 12
        color: Qt.rgba(Theme.primary.r, Theme.primary.g, Theme.primary.b, 0.5)
    }

    RowLayout {
        anchors.fill: parent
        anchors.leftMargin: 8
        anchors.rightMargin: 8
        spacing: 8
        Figure {
            objectName: "incomeFigure"
            caption: qsTr("Income")
            amount: bar.home.incomeText
            amountColor: "#388E3C"
        }
        Separator {}
        Figure {
            objectName: "balanceFigure"
            caption: qsTr("Balance")
            amount: bar.home.balanceText
            amountColor: bar.home.balance < 0 ? "#D32F2F" : "#00695C"
            large: true
        }
        Separator {}
        Figure {
            objectName: "expenseFigure"
            caption: qsTr("Expense")
            amount: bar.home.expenseText
            amountColor: "#D32F2F"
        }
    }
}
