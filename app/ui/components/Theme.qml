pragma Singleton
import QtQuick

// The application's look: one primary colour and the text sizes, field,
// card, snack bar and data-table styles every screen shares.
QtObject {
    readonly property color primary: "#0F766E"
    readonly property color focusRing: "#FFA000" // keyboard focus, seen on teal and on white
    readonly property color primaryDark: "#00695C"
    readonly property color textOnPrimary: "white"
    readonly property color text: "#1A1A2E"
    readonly property color secondaryText: "#616161"
    readonly property color fieldLabel: "#555577"
    readonly property color hint: "#AAAAAA"
    readonly property color fieldBorder: "#B0B7C3"
    readonly property color background: "#F5F7F7"
    readonly property color divider: "#E0E0E0"

    readonly property color income: "#388E3C"
    readonly property color expense: "#D32F2F"
    readonly property color success: "#388E3C"
    readonly property color error: "#D32F2F"
    readonly property color warning: "#EF6C00"
    readonly property color teal: "#00897B"

    // Badges and section headers: dark text on a pale fill.
    readonly property color incomeDark: "#2E7D32"
    readonly property color incomePale: "#C8E6C9"
    readonly property color expenseDark: "#C62828"
    readonly property color expensePale: "#FFCDD2"
    readonly property color tealDark: "#00695C"
    readonly property color tealBorder: "#26A69A"
    readonly property color tealPale: "#E0F2F1"
    readonly property color badgeGrey: "#EEEEEE"
    readonly property color infoOrange: "#E65100"
    readonly property color infoOrangePale: "#FFF3E0"

    readonly property color snackDefault: "#323232"
    readonly property color tableHeader: primary
    readonly property color tableHeaderText: "white"
    readonly property color tableRowAlternate: "#FAFAFA"

    // Text sizes
    readonly property int titleLarge: 18
    readonly property int titleMedium: 16
    readonly property int titleSmall: 14
    readonly property int bodyLarge: 15
    readonly property int bodyMedium: 14
    readonly property int bodySmall: 13
    readonly property int labelLarge: 14
    readonly property int labelMedium: 13
    readonly property int labelSmall: 12
    readonly property int appBarTitle: 16
    readonly property int buttonText: 14
    readonly property int snackText: 14
    readonly property int tableHeaderSize: 13
    readonly property int tableCellSize: 14

    readonly property int fieldRadius: 6
    readonly property int fieldHeight: 40
    readonly property int cardRadius: 8
    readonly property int cardElevation: 2
    readonly property int cardMargin: 4
    readonly property int animationMs: 200

    readonly property string iconFont: "Material Icons"

    // The colour of a confirming button as the Interaction seam names it.
    function buttonColor(name) {
        switch (name) {
        case "red": return error
        case "orange": return warning
        case "teal": return teal
        default: return primary
        }
    }
}
