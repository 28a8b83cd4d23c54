/*
 * Thin wrappers over the engine's tween, physics, rendering, random and preference calls,
 * independent of each other and holding no state. The header's park template reaches the collider
 * through switchOffBoxCollider, so including that header doesn't pull in physics.
 */
#include "common/helpers.h"

#include "engine/core/world.h"
#include "engine/physics/physics.h"
#include "engine/present/rendering.h"
#include "engine/services/preferences.h"
#include "engine/services/random.h"
#include "engine/tween/tween.h"

namespace common {

using engine::GameObject;
using engine::Vector3;

void slideLocal(GameObject& obj, Vector3 to, float time) {
    engine::Tween::moveTo(obj, {.position = to, .time = time, .ease = engine::Ease::linear, .isLocal = true});
}

void slideWorld(GameObject& obj, Vector3 to, float time) {
    engine::Tween::moveTo(obj, {.position = to, .time = time, .ease = engine::Ease::linear});
}

void punch(GameObject& obj) {
    engine::Tween::punchScale(obj, {.amount = Vector3::one(), .time = 0.5f});
}

GameObject& childOf(GameObject& obj, int index) {
    return obj.transform().getChild(index).gameObject();
}

void detail::switchOffBoxCollider(GameObject& obj) {
    obj.require<engine::BoxCollider2D>().setEnabled(false);
}

// `cl` is overwritten from the sprite first, so its earlier value has no effect: alpha 0.5 with
// delta -0.2 leaves 0.3 in both.
void shiftAlpha(GameObject& layer, float delta, engine::Color& cl) {
    auto& sr = layer.require<engine::SpriteRenderer>();
    cl = sr.color;
    cl.a += delta;
    sr.color = cl;
}

void playRandomEffect(const std::vector<engine::Ref<GameObject>>& effects) {
    engine::Random::pick(effects)->require<engine::ParticleSystem>().play();
}

void goHome(engine::World& world) {
    // Written before the load so that MainPage finds it on start.
    engine::Prefs::setInt("home", 1);
    world.loadScene("MainPage");
}

}  // namespace common
