// The rows of MakingDrag's dispatch table for the kitchen's later steps (keys in making_drag.h):
// the hint hands while the fruit pieces, the crusher, the cream and the machines are held, the
// cone's preview, and the contacts of the knife, the pieces, the crusher, the cream, the pan, the
// mould, the juicer and the cone with their targets.
#pragma once

namespace kitchen {
void addStepRows();
}
