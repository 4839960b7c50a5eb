// The Qt window's tests, on Qt's offscreen platform with two screens of the test's own.

#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>

// Two screens side by side at different heights, large enough for the window at pixel ratio 2.
const char* const screens = R"({"screens": [
    {"name": "links", "x": 0, "y": 0, "width": 1600, "height": 1200},
    {"name": "rechts", "x": 1600, "y": 240, "width": 1280, "height": 1024}]})";

// The offscreen platform, the tests' own or the one QT_QPA_PLATFORM=offscreen asks for, gets the
// two screens; a window system of the runner's own (weston's in wayland_test.sh) keeps its own.
int main(int argc, char* argv[]) {
    QTemporaryDir configFolder;
    const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
    if (platform.isEmpty() || platform == "offscreen") {
        const QString config = configFolder.filePath("screens.json");
        QFile file(config);
        if (!file.open(QIODevice::WriteOnly) || file.write(screens) < 0) return 1;
        file.close();
        qputenv("QT_QPA_PLATFORM", ("offscreen:configfile=" + config).toLocal8Bit());
    }
    QApplication application(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
