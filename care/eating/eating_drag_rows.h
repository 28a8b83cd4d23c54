// The feeding game's rows of Drag4's dispatch table, added when the game registers. While an
// object is held they show a hint hand of EatingManager by its tag ("Player" the bib hand,
// "strip" the feeder hand, "diaper" the mouth hand of the scene's character, "part" the machine
// hand) or name ("CatFood" the cat-food hand) and hide it on release; the object named "Tissue"
// is drawn from its press until 0.2 s after its release; a press retags a "Finish" object
// "Player" (a bib image), so that the "Player" row acts too. Trigger contacts call the manager's
// drop handlers by the object's own name and the other collider's name.
//
// The rows reach the manager only through EatingManager::Instance and throw MissingReference
// while there is none (the failure guard logs it and the handler ends there), so Drag4 belongs in
// scenes with an EatingManager. Keys, in the table's order: 100 to 1300 the press and release
// rows; 1400 and 1500 the contacts of the cat food with its bowl and of a bib image with the bib;
// 1600 to 2000 the contacts of the milk and cereal chain and the table foods; 2100 to 2700 the
// fruit shake's jug and glass, the ice cream, the shakes and the fries; 2800 and 2900 the
// trigger-stay rows of the knife on a fruit and the tissue on the mouth.
#pragma once

namespace care {
void addEatingDragRows();
}
