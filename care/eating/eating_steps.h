// The small steps the feeding game's handlers are made of, beside the shared ones of
// common/helpers.h: the sound registry's sources, the 0.5 s linear move, arming a movable object,
// the particle effect at a point and the index a button's name stands for. Where the object lacks
// what a step needs they throw engine::MissingReference, so the calling handler ends there (the
// failure guard logs it); the sound steps log and skip a missing registry or source.
#pragma once
#include <optional>
#include <string>

#include "care/eating/drag4.h"
#include "common/helpers.h"
#include "engine/core/world.h"
#include "engine/physics/physics.h"
#include "engine/present/rendering.h"
#include "shell/sound_registries.h"
#include "shell/tween_helpers.h"

namespace care::eating {

using Sound = shell::SoundManager::Source;

inline void play(Sound source) {
    shell::SoundManager::play(source);
}
inline void stop(Sound source) {
    shell::SoundManager::stop(source);
}

// CompletionSound, then HappySound.
inline void completionSounds() {
    play(&shell::SoundManager::CompletionSound);
    play(&shell::SoundManager::HappySound);
}

// A linear move of the world position, 0.5 s unless told.
inline void moveWorld(engine::GameObject& obj, engine::Vector3 to, float time = 0.5f) {
    common::slideWorld(obj, to, time);
}

// Collider on, pulse on, step lock off: the child may pick the object up.
inline void arm(engine::GameObject& obj) {
    obj.require<engine::BoxCollider2D>().setEnabled(true);
    obj.require<shell::ScaleHelper2>().setEnabled(true);
    obj.require<Drag4>().isStop = false;
}

// Collider off, step lock on: the object takes no more presses and stays where code puts it.
inline void lock(engine::GameObject& obj) {
    common::park<Drag4>(obj);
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
