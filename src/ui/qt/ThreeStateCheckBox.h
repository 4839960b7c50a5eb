#pragma once

#include <QCheckBox>

namespace steinfall {

// A check box with the states unticked, ticked and grey. A click only ever ticks or unticks it:
// it turns the grey state into unticked; the grey state itself comes only from the program.
class ThreeStateCheckBox final : public QCheckBox {
    Q_OBJECT

public:
    explicit ThreeStateCheckBox(QWidget* parent);

protected:
    void nextCheckState() override;
};

}  // namespace steinfall
