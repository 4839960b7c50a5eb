#include "ui/qt/WindowSystem.h"

#include <QGuiApplication>

namespace steinfall {

// Qt names its Wayland platforms "wayland", "wayland-egl" and so on.
bool onWayland() {
    return QGuiApplication::platformName().startsWith("wayland");
}

}  // namespace steinfall
