// MakingDrag's own rows for the kitchen's later steps (keys in making_drag.h; the tool contacts it
// shares with the oven's script are kitchen_rows.h's): the hint hands while the fruit pieces, the
// crusher, the cream and the machines are held, the cone's preview and tip, the knife's pulse, the
// crusher on the cream form, the juicer on the shake glass and the cone on the mask spots.
#pragma once

namespace kitchen {
void addStepRows();
}
