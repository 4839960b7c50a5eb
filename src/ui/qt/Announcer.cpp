#include "ui/qt/Announcer.h"

namespace steinfall {

Announcer::Announcer(QWidget* parent) : QWidget(parent) {
    setGeometry(0, 0, 1, 1);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    hide();
}

// Screen readers speak a notification when it starts showing, so it disappears first.
void Announcer::say(const QString& text) {
    hide();
    setAccessibleName(text);
    show();
}

}  // namespace steinfall
