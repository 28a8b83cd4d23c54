// The diaper change game's rows of common::Drag's dispatch table, added when the game registers.
// They reach the game's manager through DiaperManager::Instance and throw MissingReference while
// there is none (the failure guard logs it and the handler ends there), so no object outside this
// game may carry the names and tags they compare.
//
// Keys 200 to 1600, in the table's order. Key 100, ahead of them all, is the bedtime game's toy row
// (press, tag "sp", in scene "sleepLevel"), which that game adds when it registers.
#pragma once

namespace care {
void addDiaperDragRows();
}
