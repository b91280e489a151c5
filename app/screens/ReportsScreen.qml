import Tandrel

// Until this screen is built: its app bar only.
PlaceholderScreen {
    title: "Reports"
}
