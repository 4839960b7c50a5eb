/*
 * Keeps a Qt check box tri-state, while a click only moves between ticked and unticked.
 */
#include "ui/qt/ThreeStateCheckBox.h"

namespace steinfall {

ThreeStateCheckBox::ThreeStateCheckBox(QWidget* parent) : QCheckBox(parent) {
    setTristate(true);
}

void ThreeStateCheckBox::nextCheckState() {
    setCheckState(checkState() == Qt::Unchecked ? Qt::Checked : Qt::Unchecked);
}

}  // namespace steinfall
