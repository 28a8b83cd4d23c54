// Small moves and switches the kitchen's later steps share (fruit, machines, cream, shake): the
// fixed points of the kitchen, linear and bouncing moves, turns and punches, the scale pulse and
// the box collider (the step lock and the drag script given during play are in making_drag.h).
// Each acts at once on scene objects and throws MissingReference where the object lacks the
// component the step needs, so the calling step ends there.
#pragma once

#include "engine/core/game_object.h"
#include "engine/core/math.h"
#include "engine/physics/physics.h"
#include "engine/tween/tween.h"
#include "kitchen/dough_shake/making_drag.h"
#include "kitchen/oven/cake_making_drag4.h"
#include "shell/tween_helpers.h"

namespace kitchen::steps {

// Where the next tool waits to be dragged.
inline constexpr engine::Vector3 kArrivalSlot{-2.3f, -3.35f, 0};
// Where every fruit lands on the cutting board.
inline constexpr engine::Vector3 kBoard{-1, -4.2f, 0};

inline void linearMove(engine::GameObject& obj, engine::Vector3 to, float time) {
    engine::Tween::moveTo(obj, {.position = to, .time = time, .ease = engine::Ease::linear});
}
inline void localMove(engine::GameObject& obj, engine::Vector3 to, float time) {
    engine::Tween::moveTo(obj, {.position = to, .time = time, .ease = engine::Ease::linear, .isLocal = true});
}
inline void bounceMove(engine::GameObject& obj, engine::Vector3 to, float time) {
    engine::Tween::moveTo(obj, {.position = to, .time = time, .ease = engine::Ease::easeOutBounce});
}
// A turn to (0, 0, angle) with the library's default ease.
inline void turnTo(engine::GameObject& obj, float angle, float time) {
    engine::Tween::rotateTo(obj, {.rotation = {0, 0, angle}, .time = time});
}
inline void punchTurn(engine::GameObject& obj, float angle, float time) {
    engine::Tween::punchRotation(obj, {.amount = {0, 0, angle}, .time = time});
}

inline void pulse(engine::GameObject& obj, bool on) {
    obj.require<shell::ScaleHelper2>().setEnabled(on);
}
inline void collider(engine::GameObject& obj, bool on) {
    obj.require<engine::BoxCollider2D>().setEnabled(on);
}

// Switches on the kitchen drag script the object carries (the kitchen's own or, in an oven
// scene, CakeMakingDrag4); throws MissingReference when it carries neither.
inline void enableDrag(engine::GameObject& obj) {
    if (auto* d = obj.getComponent<MakingDrag>()) {
        d->setEnabled(true);
        return;
    }
    obj.require<CakeMakingDrag4>().setEnabled(true);
}

}  // namespace kitchen::steps
