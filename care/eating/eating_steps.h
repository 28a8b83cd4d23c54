// The small steps the feeding game's handlers are made of: the sound registry, linear moves,
// arming and locking a movable object, punches and the pressed button. Each throws
// engine::MissingReference where the object lacks what the step needs, so the calling handler
// ends there (the failure guard logs it).
#pragma once
#include <optional>
#include <string>

#include "care/eating/drag4.h"
#include "common/drag_pattern.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/physics/physics.h"
#include "engine/present/ui.h"
#include "engine/tween/tween.h"
#include "shell/sound_registries.h"
#include "shell/tween_helpers.h"

namespace care::eating {

// The sound registry, used without a test: a scene without one ends the calling step.
inline shell::SoundManager& sounds() {
    return *shell::SoundManager::Instance;
}

// CompletionSound, then HappySound.
inline void completionSounds() {
    sounds().CompletionSound->play();
    sounds().HappySound->play();
}

// A linear move of the world position (0.5 s unless told).
inline void moveWorld(engine::GameObject& obj, engine::Vector3 to, float time = 0.5f) {
    engine::Tween::moveTo(obj, {.position = to, .time = time, .ease = engine::Ease::linear});
}

inline engine::GameObject& childOf(engine::GameObject& obj, int index) {
    return obj.transform().getChild(index).gameObject();
}

// Collider on, pulse on, step lock off: the child may pick the object up.
inline void arm(engine::GameObject& obj) {
    common::need<engine::BoxCollider2D>(obj, "2D box collider").setEnabled(true);
    common::need<shell::ScaleHelper2>(obj, "ScaleHelper2").setEnabled(true);
    common::need<Drag4>(obj, "Drag4").isStop = false;
}

// Collider off, step lock on: the object takes no more presses and stays where code puts it.
inline void lock(engine::GameObject& obj) {
    common::need<engine::BoxCollider2D>(obj, "2D box collider").setEnabled(false);
    common::need<Drag4>(obj, "Drag4").isStop = true;
}

inline void punch(engine::GameObject& obj) {
    engine::Tween::punchScale(obj, {.amount = engine::Vector3::one(), .time = 0.5f});
}

// The pressed interface button.
inline engine::GameObject& selectedButton() {
    engine::GameObject* g = engine::EventSystem::currentSelectedGameObject();
    if (!g) throw engine::MissingReference("no interface object is selected");
    return *g;
}

// The particle system moved onto `where` and played.
inline void effectAt(engine::ParticleSystem& effect, engine::Vector3 where) {
    effect.transform().setPosition(where);
    effect.play();
}

// The index a button's object name stands for, when it is a whole number naming an entry of a
// list of `size`; none otherwise.
inline std::optional<int> buttonIndex(const engine::GameObject& button, std::size_t size) {
    int index = 0;
    if (!engine::tryParseInt(button.name, index) || !engine::inRange(size, index)) return std::nullopt;
    return index;
}

}  // namespace care::eating
