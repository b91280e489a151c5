#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QStandardPaths>

// Every test program runs with a GUI application (fonts, PDF painting) on the
// offscreen platform, and in Qt's test mode so no real user folder is used.
int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    QStandardPaths::setTestModeEnabled(true);
    QGuiApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
