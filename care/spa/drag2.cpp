#include "care/spa/drag2.h"

#include "care/spa/spa_manager.h"
#include "engine/physics/physics.h"
#include "engine/present/rendering.h"
#include "shell/small_behaviours.h"
#include "shell/sound_registries.h"

namespace care {

using common::need;
using engine::GameObject;
using engine::Vector3;
using shell::SoundManager;

namespace {

enum class DragEvent { Press, Release, TriggerEnter, TriggerStay };

// The manager, used without a test: a scene without one ends the calling step.
SpaManager& spa() {
    return *SpaManager::Instance;
}

GameObject& childOf(GameObject& obj, int index) {
    return obj.transform().getChild(index).gameObject();
}

void setSprite(GameObject& obj, bool on) {
    need<engine::SpriteRenderer>(obj, "sprite renderer").setEnabled(on);
}

void grow(GameObject& obj, float by) {
    obj.transform().setLocalScale(obj.transform().localScale() + Vector3{by, by, by});
}

}  // namespace

// The dispatch table. For each event every row of that event is tested in this order, right
// before it would act, and every row that matches acts. `other` is the other collider's object in
// contact rows, nullptr otherwise. The release rows hold the glide flag between the "Tool" row and
// the dryer and towel rows, so a failing later row cannot keep the object from gliding back.
struct Drag2Rows {
    struct Row {
        DragEvent event;
        bool (*matches)(Drag2& self, GameObject* other);
        void (*act)(Drag2& self, GameObject* other);
    };

    static GameObject& own(Drag2& d) { return d.gameObject(); }
    static bool named(Drag2& d, const char* n) { return own(d).name == n; }
    static bool tagged(Drag2& d, const char* t) { return own(d).compareTag(t); }
    static bool otherNamed(GameObject* other, const char* n) { return other && other->name == n; }
    static bool otherTagged(GameObject* other, const char* t) { return other && other->compareTag(t); }
    static bool always(Drag2&, GameObject*) { return true; }

    static constexpr Row rows[] = {
        // ---- press
        {DragEvent::Press, [](Drag2& d, GameObject*) { return named(d, "Null"); },
         [](Drag2& d, GameObject*) {
             need<engine::BoxCollider2D>(own(d), "2D box collider").setEnabled(false);
             need<shell::Rotate>(childOf(own(d), 0), "Rotate").setEnabled(true);
             childOf(own(d), 1).setActive(true);
             childOf(own(d), 2).setActive(false);
             spa().NullOn(own(d));
         }},
        {DragEvent::Press, [](Drag2& d, GameObject*) { return named(d, "towel"); },
         [](Drag2& d, GameObject*) {
             setSprite(own(d), false);
             childOf(own(d), 1).setActive(true);
         }},
        {DragEvent::Press, [](Drag2& d, GameObject*) { return tagged(d, "Tool"); },
         [](Drag2& d, GameObject*) { grow(own(d), 0.2f); }},

        // ---- release
        {DragEvent::Release, always,
         [](Drag2&, GameObject*) {
             SoundManager::stop(&SoundManager::DryerSound);
             SoundManager::stop(&SoundManager::TowelSound);
             SoundManager::stop(&SoundManager::ShowerSound);
         }},
        {DragEvent::Release, [](Drag2& d, GameObject*) { return tagged(d, "Tool"); },
         [](Drag2& d, GameObject*) { grow(own(d), -0.2f); }},
        {DragEvent::Release, always,
         [](Drag2& d, GameObject*) {
             if (!d.isStop) d.isDone = true;
         }},
        {DragEvent::Release, [](Drag2& d, GameObject*) { return named(d, "Dryer"); },
         [](Drag2&, GameObject*) { spa().DryerOff(); }},
        {DragEvent::Release, [](Drag2& d, GameObject*) { return named(d, "towel"); },
         [](Drag2& d, GameObject*) {
             setSprite(own(d), true);
             childOf(own(d), 1).setActive(false);
         }},

        // ---- trigger enter: toys on the character
        {DragEvent::TriggerEnter,
         [](Drag2& d, GameObject* other) { return named(d, "Ball") && otherNamed(other, "DummyCollider"); },
         [](Drag2&, GameObject*) { spa().BallCollider(); }},
        {DragEvent::TriggerEnter,
         [](Drag2& d, GameObject* other) {
             return named(d, "ship") && otherNamed(other, "DummyCollider") && d.held_;
         },
         [](Drag2& d, GameObject*) { spa().ShipCollider(own(d)); }},
        {DragEvent::TriggerEnter,
         [](Drag2& d, GameObject* other) { return named(d, "Glass") && otherNamed(other, "DummyCollider"); },
         [](Drag2&, GameObject*) {
             SoundManager::play(&SoundManager::ToySound);
             spa().GlassCollider();
         }},
        {DragEvent::TriggerEnter,
         [](Drag2& d, GameObject* other) {
             return named(d, "BubbleMaker") && otherNamed(other, "DummyCollider");
         },
         [](Drag2&, GameObject*) {
             SoundManager::play(&SoundManager::ToySound);
             spa().bubbleCollider();
         }},
        {DragEvent::TriggerEnter,
         [](Drag2& d, GameObject* other) {
             return named(d, "FishCatcher") && otherNamed(other, "DummyCollider");
         },
         [](Drag2&, GameObject*) {
             SoundManager::play(&SoundManager::ToySound);
             spa().FishCatcherCollider();
         }},

        // ---- trigger enter: tools on the overlays
        {DragEvent::TriggerEnter,
         [](Drag2& d, GameObject* other) { return named(d, "shampo") && otherTagged(other, "drop"); },
         [](Drag2& d, GameObject* other) { spa().ShampoDrop(own(d), *other); }},
        {DragEvent::TriggerEnter,
         [](Drag2& d, GameObject* other) { return named(d, "shampo") && otherTagged(other, "waterDrop"); },
         [](Drag2&, GameObject* other) { setSprite(*other, false); }},
        {DragEvent::TriggerEnter,
         [](Drag2& d, GameObject* other) { return named(d, "shower") && otherTagged(other, "drop"); },
         [](Drag2&, GameObject* other) { setSprite(*other, false); }},
        {DragEvent::TriggerEnter,
         [](Drag2& d, GameObject* other) { return named(d, "shower") && otherTagged(other, "straw"); },
         [](Drag2&, GameObject* other) { setSprite(*other, false); }},
        {DragEvent::TriggerEnter,
         [](Drag2& d, GameObject* other) { return named(d, "shower") && otherTagged(other, "waterDrop"); },
         [](Drag2& d, GameObject* other) { spa().WaterDrop(own(d), *other); }},
        {DragEvent::TriggerEnter,
         [](Drag2& d, GameObject* other) { return named(d, "towel") && otherTagged(other, "drop"); },
         [](Drag2&, GameObject* other) { setSprite(*other, false); }},
        {DragEvent::TriggerEnter,
         [](Drag2& d, GameObject* other) { return named(d, "towel") && otherTagged(other, "straw"); },
         [](Drag2&, GameObject* other) { setSprite(*other, false); }},
        {DragEvent::TriggerEnter,
         [](Drag2& d, GameObject* other) { return named(d, "soap") && otherTagged(other, "straw"); },
         [](Drag2&, GameObject* other) {
             setSprite(*other, true);
             if (!SoundManager::isPlaying(&SoundManager::RubSound)) SoundManager::play(&SoundManager::RubSound);
         }},
        {DragEvent::TriggerEnter,
         [](Drag2& d, GameObject* other) { return named(d, "towel") && otherTagged(other, "waterDrop"); },
         [](Drag2&, GameObject* other) {
             setSprite(*other, false);
             if (!SoundManager::isPlaying(&SoundManager::TowelSound))
                 SoundManager::play(&SoundManager::TowelSound);
         }},

        // ---- trigger stay
        {DragEvent::TriggerStay,
         [](Drag2& d, GameObject* other) {
             return named(d, "BubbleBottle") && otherNamed(other, "ToolCollider");
         },
         [](Drag2& d, GameObject*) { spa().BubbleBottle(own(d)); }},
        {DragEvent::TriggerStay,
         [](Drag2& d, GameObject* other) { return named(d, "Dryer") && otherNamed(other, "headCollider"); },
         [](Drag2&, GameObject*) { spa().DryerOn(); }},
    };

    static void dispatch(Drag2& d, DragEvent event, GameObject* other) {
        for (const Row& r : rows)
            if (r.event == event && r.matches(d, other)) r.act(d, other);
    }
};

void Drag2::onMouseDown() {
    held_ = true;
    common::playDragSound();
    isDone = false;
    startPos = transform().position();
    Drag2Rows::dispatch(*this, DragEvent::Press, nullptr);
}

void Drag2::onMouseDrag() {
    isDone = false;
    if (isStop) return;
    Vector3 pointer = common::pointerWorldPoint();
    if (!gameObject().compareTag("Finish"))
        transform().setPosition(common::followPoint(transform().position(), pointer));
    common::stopOwnMotion(gameObject(), /*scalePulse*/ true);
}

void Drag2::onMouseUp() {
    held_ = false;
    Drag2Rows::dispatch(*this, DragEvent::Release, nullptr);
}

void Drag2::update() {
    if (!isDone) return;
    if (common::glideStep(transform(), startPos, kGlideSpeed * engine::Time::deltaTime(),
                          common::DragSpace::World))
        isDone = false;
}

void Drag2::onTriggerEnter2D(engine::Collider2D& other) {
    Drag2Rows::dispatch(*this, DragEvent::TriggerEnter, &other.gameObject());
}

void Drag2::onTriggerStay2D(engine::Collider2D& other) {
    Drag2Rows::dispatch(*this, DragEvent::TriggerStay, &other.gameObject());
}

void Drag2::describe(engine::Describer<Drag2>& d) {
    d.field("isStop", &Drag2::isStop);
    d.field("isDone", &Drag2::isDone);
}

void registerDrag2(engine::Registry& registry) {
    registry.add<Drag2>("Drag2");
}

}  // namespace care
