/*
 * Runs the balloons, which grow, drift and burst when pressed, and the slots that take a matching
 * dragged piece. A balloon leaves by a press or when its lifetime ends, while a slot hands its
 * piece to ShapeManager.
 */
#include "checkup_learning/shapes/ballon.h"

#include "checkup_learning/shapes/shape_manager.h"
#include "common/drag.h"
#include "engine/physics/physics.h"
#include "engine/present/rendering.h"
#include "engine/services/random.h"
#include "engine/tween/tween.h"
#include "shell/sound_registries.h"

namespace checkup_learning {

void Ballon::start() {
    speed = {engine::Random::range(-kMaxDrift, kMaxDrift), engine::Random::range(-kMaxDrift, kMaxDrift), 0};
    engine::Tween::scaleTo(gameObject(), {.scale = {1.5f, 1.5f, 1.5f}, .time = 0.5f, .ease = engine::Ease::easeOutExpo});
    // The world's timed destroy, not a sequence of this balloon: a hidden "Respawn" balloon is
    // still destroyed, and one destroyed earlier is skipped.
    gameObject().world().destroy(&gameObject(), kLifetime);
}

// The speed is a distance per physics step, not per second, and is turned by the balloon's own
// rotation: at 90 degrees about z, a speed of (0.1, 0, 0) moves it 0.1 along its parent's y.
void Ballon::fixedUpdate() {
    if (isStatic) return;
    engine::Transform& t = gameObject().transform();
    t.setLocalPosition(t.localPosition() + t.localRotation() * speed);
}

void Ballon::onMouseDown() {
    engine::GameObject& self = gameObject();
    engine::GameObject* effect = self.world().find("ApplyEffect");
    auto* burst = effect ? effect->getComponent<engine::ParticleSystem>() : nullptr;
    if (!burst) return;  // nothing to burst with: the balloon stays
    // The burst belongs to a separate object, so it can go on playing after the balloon is hidden
    // or destroyed.
    effect->transform().setPosition(self.transform().position());
    burst->play();
    if (!shell::SoundManager::Instance) return;
    shell::SoundManager::play(&shell::SoundManager::BlastSound);
    if (self.compareTag("Respawn"))
        self.setActive(false);
    else
        self.world().destroy(&self);
}

void Ballon::describe(engine::Describer<Ballon>& d) {
    d.field("isStatic", &Ballon::isStatic);
    d.field("speed", &Ballon::speed);
}

// A piece fits when its name equals the slot's and its drag is neither stopped nor done. Once
// ShapeManager has the piece, the slot's collider goes off so that no second piece can enter;
// without a manager it stays on.
void ShapeSlot::onTriggerEnter2D(engine::Collider2D& other) {
    engine::GameObject& piece = other.gameObject();
    auto* drag = piece.getComponent<common::Drag>();
    if (!drag || drag->isStop || drag->isDone || piece.name != gameObject().name) return;
    auto& manager = ShapeManager::Instance;
    if (!manager) return;
    manager->ApplyImage(piece, gameObject());
    if (auto* collider = gameObject().getComponent<engine::Collider2D>()) collider->setEnabled(false);
}

void ShapeSlot::describe(engine::Describer<ShapeSlot>&) {}

}  // namespace checkup_learning
