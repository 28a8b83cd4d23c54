// The check-up's rows of Drag7's dispatch table, added when the check-up registers (keys in
// drag7.h). They reach checkUpManager through its static Instance and throw MissingReference while
// there is none (the failure guard logs it and the handler ends there), so outside the check-up no
// object carrying Drag7 may have the names and tags they compare.
#pragma once

namespace checkup_learning {
void addCheckUpDragRows();
}
