// The oven step's rows of CakeMakingDrag4's dispatch table (keys in cake_making_drag4.h): the
// hint hands on press and release, the "flower" press, the pour and the placement. Each row
// reaches CakeMakingManager4 through its static instance and does nothing while there is none
// (a scene without the oven step), so the later rows are still tested.
#pragma once

namespace kitchen {
void addOvenDragRows();
}
