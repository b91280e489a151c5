import Tandrel

// Until the advanced reports are built: its app bar only.
PlaceholderScreen {
    title: "Advanced Reports"
}
