#pragma once

#include <QList>
#include <QPoint>
#include <QRect>
#include <QSize>

namespace steinfall {

// Where a window whose frame has this size goes so that all of it lies in the available area of
// one screen. A place that already fits is kept as it is; any other is moved the shortest way
// into the screen the window overlaps most, or the nearest one when it overlaps none. A window
// larger than the area keeps its top left corner inside it. Logical pixels throughout.
QPoint fittedPosition(QPoint wanted, QSize frame, const QList<QRect>& availableAreas);

}  // namespace steinfall
