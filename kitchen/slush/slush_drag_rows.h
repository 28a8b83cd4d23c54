// The slush making game's rows of SlushDrag's dispatch table, added when the game registers. They
// reach the manager through SlushMaking::Instance (a scene without one ends the calling step,
// logged). A contact counts as a drop only while the object is held and only when the game takes
// it now (the knife on a fruit that may be cut, the juicer on the hole the last mix opened, each
// ice step in its stage); a drop the game does not take leaves the object free to glide back.
//
// Keys 100 to 1100: the hammer's press, then the contacts in the game's order: the knife on the
// fruit, the slices into the jar, the three jugs into the jar, the juicer into the open hole, the
// glass onto the first place, the water jug onto the ice box, the ice box into the open freezer,
// the frozen ice box onto its shadow, the cubes into the glass.
#pragma once

namespace kitchen {
void addSlushDragRows();
}
