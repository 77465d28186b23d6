#pragma once
// The back-analysis window's pictures: the basin list's quality icons (empty box, red, green,
// yellow, in FitQuality order) and the status line's saved and changed icons, painted at run
// time; the program icon is the desktop's picture of the program.

#include <QIcon>

#include "records/basin_values.h"

namespace curvalis {

using records::FitQuality;

// Not analysed: an empty box; poor red, good green, fair yellow.
QIcon qualityIcon(FitQuality quality);
// 0 saved or empty (grey), 1 unsaved changes (grey with red).
QIcon statusIcon(int index);
QIcon programIcon();

}  // namespace curvalis
