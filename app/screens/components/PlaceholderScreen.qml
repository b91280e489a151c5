import QtQuick
import QtQuick.Controls
import Tandrel

// A page that has its app bar and nothing else yet.
Page {
    property string title
    header: AppBarHeader { title: parent.title; showBack: true }
    background: Rectangle { color: Theme.background }
}
