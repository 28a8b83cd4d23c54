// The glass and its four slush layers: armed 5 s after the fourth pour starts, set on its marker
// at the first place by its drop, then filled layer by layer, a button after each moving it to
// the next place; the fourth button moves it aside and opens the ice stage.
#include <string>

#include "common/helpers.h"
#include "engine/present/rendering.h"
#include "engine/tween/tween.h"
#include "kitchen/slush/slush_making.h"
#include "kitchen/slush/slush_steps.h"

namespace kitchen {

using common::childOf;
using engine::GameObject;
using engine::Vector3;
using namespace slush;

engine::Routine SlushMaking::Complete1() {
    pulse(*Knife, false);
    co_await engine::waitSeconds(5);
    arm(*Glass);
    collider(*engine::at(ColorLayers, 0), true);
    GlassShadow->setActive(true);
    collider(*Knife, false);
    pulse(*Knife, false);
    speak();
}

void SlushMaking::Layer1Collider(GameObject& obj, GameObject& /*collision*/) {
    // The first layer pours once: a second drop would take the glass back to the first place and
    // pour the first layer over the others.
    if (glassOnPlace) return;
    glassOnPlace = true;
    moveTo(obj, posOf(GlassShadow), 0.5f);
    obj.transform().setLocalScale(GlassShadow->transform().localScale());
    LiquadSound->play();
    startCoroutine("Slush1Complete");
}

engine::Routine SlushMaking::slushComplete(int k) {
    co_await engine::waitSeconds(0.6f);
    if (k == 1) GlassShadow->setActive(false);
    pulse(childOf(*Glass, k), true);
    engine::ParticleSystem& stream = *engine::at(Slushes, k - 1);
    stream.play();
    co_await engine::waitSeconds(2);
    stream.stop();
    LiquadSound->stop();
    speak();
    engine::at(SlusheButton, k - 1)->setActive(true);
}

void SlushMaking::slushClick(int k) {
    engine::at(SlusheButton, k - 1)->setActive(false);
    if (k < 4) {
        moveTo(*Glass, posOf(engine::at(ColorLayers, k)) + Vector3{0, 0.2f, 0}, 0.5f);
        startCoroutine("Slush" + std::to_string(k + 1) + "Complete");
        return;
    }
    moveTo(*Glass, {-4.268f, -2.27f, 0}, 1);
    engine::Tween::scaleTo(*Glass, {.scale = {0.7f, 0.7f, 1}, .time = 1.5f});
    startCoroutine("IceWorking");
}

}  // namespace kitchen
