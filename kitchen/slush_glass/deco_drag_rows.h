// The slush glass's rows of DecoDrage's dispatch table, added when the game registers. Each row
// reaches DecoManager through its static instance and does nothing while there is none (a scene
// without the manager), so the later rows are still tested.
//
// Keys, in the order the rows run:
//   press          100   "TickButton": the glass choice grid closes
//                  200   tag "Player": that glass is chosen
//   trigger enter  1000  "Knife" on a "fruit": both colliders off, locked for 10 s
//                  1100  the border "Black Strip": locked, back at the press position
//                  1200  "Ribbons" on "RibbonCollider"
//                  1300  tag "straw" on "StrawCollider"
//                  1400  "Candies" on "CandyCollider"
#pragma once

namespace kitchen {
void addDecoDragRows();
}
