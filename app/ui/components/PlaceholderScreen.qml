import QtQuick
import QtQuick.Controls
import Tandrel

// A page that has its app bar (with `title`) and nothing else yet.
Page {
    id: page
    header: AppBarHeader { title: page.title; showBack: true }
    background: Rectangle { color: Theme.background }
}
