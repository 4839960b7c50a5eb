#pragma once

#include <QWidget>

namespace steinfall {

// News for a screen reader: a notification that it reads out each time it appears, named by
// what it has to say. It covers one pixel of the window's background, draws nothing and takes
// neither clicks nor the focus.
class Announcer final : public QWidget {
    Q_OBJECT

public:
    explicit Announcer(QWidget* parent);

    void say(const QString& text);
};

}  // namespace steinfall
