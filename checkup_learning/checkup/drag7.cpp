#include "checkup_learning/checkup/drag7.h"

#include <string>

#include "checkup_learning/checkup/check_up_manager.h"
#include "common/drag_pattern.h"
#include "engine/physics/physics.h"
#include "engine/present/rendering.h"
#include "engine/services/preferences.h"
#include "shell/sound_registries.h"

namespace checkup_learning {

using common::need;
using engine::GameObject;
using engine::Vector3;

namespace {

checkUpManager& manager() {
    checkUpManager* m = checkUpManager::Instance.get();
    if (!m) throw engine::MissingReference("there is no checkUpManager instance");
    return *m;
}

QuizAnswers& quiz() {
    QuizAnswers* q = level4Instance ? level4Instance() : nullptr;
    if (!q) throw engine::MissingReference("there is no Level4 instance");
    return *q;
}

ColourTargets& learning() {
    ColourTargets* l = learningManagerInstance ? learningManagerInstance() : nullptr;
    if (!l) throw engine::MissingReference("there is no LearningManager instance");
    return *l;
}

// The sound registry, used without a test by every row but the drag sound.
shell::SoundManager& sounds() {
    return *shell::SoundManager::Instance;
}

GameObject& childOf(GameObject& obj, int index) {
    return obj.transform().getChild(index).gameObject();
}

engine::SpriteRenderer& renderer(GameObject& obj) {
    return need<engine::SpriteRenderer>(obj, "sprite renderer");
}

void startUnlessPlaying(const shell::SourceRef& source) {
    if (!source->isPlaying()) source->play();
}

// The eye-drop hint at the stored CurrentAnimal index; nothing (logged) when that index is not
// one of the manager's EyeDropHands.
void showEyeDropHand(bool on) {
    checkUpManager& m = manager();
    int index = engine::Prefs::getInt("CurrentAnimal");
    if (!engine::inRange(m.EyeDropHands.size(), index)) {
        engine::log("Drag7: no eye-drop hand at CurrentAnimal " + std::to_string(index) + "; skipped.");
        return;
    }
    engine::at(m.EyeDropHands, index)->setActive(on);
}

}  // namespace

// The dispatch tables, one per event. Every row of the event's table is tested in order, right
// before it would act, and every row that matches acts: a row may change what the next ones see
// (the plucker's pick retags it "done"). `other` is the other collider's object in contact rows,
// nullptr otherwise. The rows of the first group, of groups 4 to 6 and of the medicine chain join
// these tables, in their places, with their handlers.
struct Drag7Rows {
    struct Row {
        bool (*matches)(Drag7& self, GameObject* other);
        void (*act)(Drag7& self, GameObject* other);
    };

    static GameObject& own(Drag7& d) { return d.gameObject(); }
    static bool named(Drag7& d, const char* n) { return own(d).name == n; }
    static bool tagged(Drag7& d, const char* t) { return own(d).compareTag(t); }
    static bool otherNamed(GameObject* other, const char* n) { return other && other->name == n; }
    static bool otherTagged(GameObject* other, const char* t) { return other && other->compareTag(t); }
    static void ownChild0(Drag7& d, bool on) { childOf(own(d), 0).setActive(on); }
    static bool any(Drag7&, GameObject*) { return true; }

    // press rows (after the common press steps)
    static constexpr Row press[] = {
        {[](Drag7& d, GameObject*) { return named(d, "syrum"); },
         [](Drag7&, GameObject*) { childOf(*manager().spoon, 0).setActive(true); }},
        {[](Drag7& d, GameObject*) { return named(d, "TissuBox"); },
         [](Drag7& d, GameObject*) { renderer(own(d)).setEnabled(true); }},
        {[](Drag7& d, GameObject*) { return tagged(d, "strip"); },
         [](Drag7&, GameObject*) { manager().EarHand->setActive(true); }},
        {[](Drag7& d, GameObject*) { return named(d, "cross"); },
         [](Drag7& d, GameObject*) { own(d).world().reloadScene(); }},
        {[](Drag7& d, GameObject*) { return named(d, "stetho34"); },
         [](Drag7& d, GameObject*) { manager().StethoOn(own(d)); }},
        {[](Drag7& d, GameObject*) { return named(d, "bgCheck"); },
         [](Drag7& d, GameObject*) { manager().BPOn(own(d)); }},
        {[](Drag7& d, GameObject*) { return named(d, "plucker"); },
         [](Drag7&, GameObject*) { manager().stuckHandOn(); }},
        {[](Drag7& d, GameObject*) { return named(d, "spray") || named(d, "spray2"); },
         [](Drag7& d, GameObject*) { ownChild0(d, true); }},
        {[](Drag7& d, GameObject*) { return named(d, "shower") || named(d, "shower2"); },
         [](Drag7& d, GameObject*) {
             ownChild0(d, true);
             sounds().ShowerSound->stop();
         }},
        {[](Drag7& d, GameObject*) { return named(d, "CreamTool"); },
         [](Drag7& d, GameObject*) { ownChild0(d, true); }},
        {[](Drag7& d, GameObject*) { return named(d, "steth"); },
         [](Drag7& d, GameObject*) { manager().ShowStecho(own(d)); }},
        {[](Drag7& d, GameObject*) { return named(d, "bp"); },
         [](Drag7& d, GameObject*) { manager().AfterStetho2(own(d)); }},
        {[](Drag7& d, GameObject*) { return named(d, "Toothpast"); },
         [](Drag7&, GameObject*) { childOf(*manager().Brush, 0).setActive(true); }},
        {[](Drag7& d, GameObject*) { return named(d, "towel2"); },
         [](Drag7& d, GameObject*) { renderer(own(d)).setEnabled(true); }},
        {[](Drag7& d, GameObject*) { return named(d, "drops"); },
         [](Drag7&, GameObject*) { showEyeDropHand(true); }},
        {[](Drag7& d, GameObject*) { return tagged(d, "bee"); },
         [](Drag7& d, GameObject*) { manager().ShadowOn(own(d)); }},
    };

    // release rows (the common isDone step stands where shown)
    static constexpr Row release[] = {
        {[](Drag7& d, GameObject*) { return tagged(d, "bee"); },
         [](Drag7& d, GameObject*) { manager().ShadowOff(own(d)); }},
        {[](Drag7& d, GameObject*) { return named(d, "drops"); },
         [](Drag7&, GameObject*) { showEyeDropHand(false); }},
        {[](Drag7& d, GameObject*) { return named(d, "towel2"); },
         [](Drag7& d, GameObject*) { renderer(own(d)).setEnabled(false); }},
        {[](Drag7& d, GameObject*) { return named(d, "Toothpast"); },
         [](Drag7&, GameObject*) { childOf(*manager().Brush, 0).setActive(false); }},
        {[](Drag7& d, GameObject*) { return named(d, "plucker"); },
         [](Drag7&, GameObject*) { manager().stuckHandOff(); }},
        {[](Drag7& d, GameObject*) { return tagged(d, "strip"); },
         [](Drag7&, GameObject*) { manager().EarHand->setActive(false); }},
        {any,
         [](Drag7& d, GameObject*) {
             if (!d.isStop) d.isDone = true;
         }},
        {[](Drag7& d, GameObject*) { return named(d, "syrum"); },
         [](Drag7&, GameObject*) { childOf(*manager().spoon, 0).setActive(false); }},
        {any, [](Drag7& d, GameObject*) { d.startCoroutine(d.waitt(), "waitt"); }},
        {[](Drag7& d, GameObject*) { return named(d, "stetho34"); },
         [](Drag7& d, GameObject*) { manager().StethoOff(own(d)); }},
        {[](Drag7& d, GameObject*) { return named(d, "bgCheck"); },
         [](Drag7& d, GameObject*) { manager().BPOff(own(d)); }},
        {[](Drag7& d, GameObject*) {
             return named(d, "spray") || named(d, "spray2") || named(d, "shower") || named(d, "shower2");
         },
         [](Drag7& d, GameObject*) { ownChild0(d, false); }},
        {[](Drag7& d, GameObject*) { return named(d, "CreamTool"); },
         [](Drag7& d, GameObject*) { ownChild0(d, false); }},
    };

    // enter rows (other: the object of the other collider)
    static constexpr Row enter[] = {
        {[](Drag7& d, GameObject* o) { return tagged(d, "Player") && otherNamed(o, "QMark"); },
         [](Drag7& d, GameObject* o) { quiz().WriteAnswer(own(d), *o); }},
        {[](Drag7& d, GameObject* o) { return tagged(d, "Tool") && otherNamed(o, "QMark"); },
         [](Drag7& d, GameObject*) { quiz().WrongClick(own(d)); }},
        {[](Drag7& d, GameObject* o) { return named(d, "ColorTool") && otherTagged(o, "ClothDust"); },
         [](Drag7& d, GameObject* o) { learning().ColorCollider(own(d), *o); }},
        {[](Drag7& d, GameObject* o) { return tagged(d, "bee") && o && o->name == own(d).name; },
         [](Drag7& d, GameObject* o) { manager().BoneTouch(own(d), *o); }},
        {[](Drag7& d, GameObject* o) { return named(d, "3") && otherNamed(o, "3"); },
         [](Drag7& d, GameObject* o) { manager().BoneTouch2(own(d), *o); }},
        {[](Drag7& d, GameObject* o) { return named(d, "TissuBox3") && otherTagged(o, "diaper"); },
         [](Drag7& d, GameObject* o) { manager().ApplyBandage(own(d), *o); }},
        {[](Drag7& d, GameObject* o) { return named(d, "shampo") && otherTagged(o, "waterDrop"); },
         [](Drag7&, GameObject* o) { renderer(*o).setEnabled(false); }},
        {[](Drag7& d, GameObject* o) { return named(d, "shampo2") && otherTagged(o, "drop"); },
         [](Drag7&, GameObject* o) {
             startUnlessPlaying(sounds().RubSound);
             renderer(*o).setEnabled(true);
         }},
        {[](Drag7& d, GameObject* o) { return named(d, "shampo2") && otherTagged(o, "waterDrop"); },
         [](Drag7&, GameObject* o) { renderer(*o).setEnabled(false); }},
        {[](Drag7& d, GameObject* o) { return named(d, "shower") && otherTagged(o, "drop"); },
         [](Drag7&, GameObject* o) { renderer(*o).setEnabled(false); }},
        {[](Drag7& d, GameObject* o) { return named(d, "shower2") && otherTagged(o, "drop"); },
         [](Drag7&, GameObject* o) {
             renderer(*o).setEnabled(false);
             startUnlessPlaying(sounds().ShowerSound);
         }},
        {[](Drag7& d, GameObject* o) { return named(d, "shower2") && otherTagged(o, "waterDrop"); },
         [](Drag7&, GameObject* o) { renderer(*o).setEnabled(true); }},
        {[](Drag7& d, GameObject* o) { return named(d, "towel") && otherTagged(o, "drop"); },
         [](Drag7&, GameObject* o) { renderer(*o).setEnabled(false); }},
        {[](Drag7& d, GameObject* o) {
             return named(d, "towel2") && (otherTagged(o, "drop") || otherTagged(o, "waterDrop"));
         },
         [](Drag7&, GameObject* o) {
             startUnlessPlaying(sounds().RubSound);
             renderer(*o).setEnabled(false);
         }},
        {[](Drag7& d, GameObject* o) {
             return named(d, "plucker") && tagged(d, "dummy") && otherTagged(o, "wrinkle2");
         },
         [](Drag7& d, GameObject* o) {
             need<engine::BoxCollider2D>(*o, "2D box collider").setEnabled(false);
             manager().PickItem(own(d), *o);
             own(d).tag = "done";
         }},
        {[](Drag7& d, GameObject* o) {
             return named(d, "plucker") && tagged(d, "done") && otherNamed(o, "dustbin");
         },
         [](Drag7& d, GameObject* o) { manager().BinCollider(own(d), *o); }},
        {[](Drag7& d, GameObject* o) { return named(d, "meter") && otherNamed(o, "MouthCollider"); },
         [](Drag7& d, GameObject* o) { manager().meter(own(d), *o); }},
        {[](Drag7& d, GameObject* o) { return named(d, "ice") && otherNamed(o, "MouthCollider"); },
         [](Drag7& d, GameObject* o) { manager().iceCollider(own(d), *o); }},
        {[](Drag7& d, GameObject* o) { return named(d, "syrum") && otherNamed(o, "spoon"); },
         [](Drag7& d, GameObject*) { manager().SyrupCollider(own(d)); }},
        {[](Drag7& d, GameObject* o) { return named(d, "spoon") && otherNamed(o, "MouthCollider"); },
         [](Drag7& d, GameObject*) {
             manager().MouthHand->setActive(false);
             manager().SpoonCollider(own(d));
         }},
        {[](Drag7& d, GameObject* o) { return named(d, "stetho") && otherNamed(o, "MouthCollider"); },
         [](Drag7& d, GameObject*) {
             manager().MouthHand->setActive(false);
             manager().stethoCollider(own(d));
         }},
    };

    // stay rows (once per physics step of the overlap)
    static constexpr Row stay[] = {
        {[](Drag7& d, GameObject* o) { return named(d, "Xray") && otherNamed(o, "AnimalCollider"); },
         [](Drag7& d, GameObject* o) { manager().XrayCollider(own(d), *o); }},
    };

    template <std::size_t N>
    static void dispatch(const Row (&table)[N], Drag7& d, GameObject* other) {
        for (const Row& r : table)
            if (r.matches(d, other)) r.act(d, other);
    }
};

void Drag7::onMouseDown() {
    isDone = false;
    startPos = transform().position();
    common::playDragSound();
    Drag7Rows::dispatch(Drag7Rows::press, *this, nullptr);
}

void Drag7::onMouseDrag() {
    isDone = false;
    if (isStop) return;
    Vector3 pointer = common::pointerWorldPoint();
    if (!gameObject().compareTag("Finish"))
        transform().setPosition(common::followPoint(transform().position(), pointer));
    common::stopOwnMotion(gameObject(), /*scalePulse*/ true);
}

void Drag7::onMouseUp() {
    Drag7Rows::dispatch(Drag7Rows::release, *this, nullptr);
}

void Drag7::update() {
    if (isDone && common::glideStep(transform(), startPos, kGlideSpeed * engine::Time::deltaTime(),
                                    common::DragSpace::World))
        isDone = false;
    // The learning scene's colour tool always sits under the last pointer position.
    if (gameObject().world().activeSceneName() == "Learning" && gameObject().name == "ColorTool") {
        point2 = common::pointerWorldPoint();
        transform().setPosition(point2);
    }
}

void Drag7::onTriggerEnter2D(engine::Collider2D& other) {
    Drag7Rows::dispatch(Drag7Rows::enter, *this, &other.gameObject());
}

void Drag7::onTriggerStay2D(engine::Collider2D& other) {
    Drag7Rows::dispatch(Drag7Rows::stay, *this, &other.gameObject());
}

engine::Routine Drag7::waitt() {
    co_await engine::waitSeconds(0.3f);
    if (gameObject().name != "TissuBox") co_return;
    transform().setLocalPosition(Vector3::zero());
    renderer(gameObject()).setEnabled(false);
}

void Drag7::describe(engine::Describer<Drag7>& d) {
    d.field("isStop", &Drag7::isStop);
    d.field("isDone", &Drag7::isDone);
    d.routine("waitt", &Drag7::waitt);
}

void registerDrag7(engine::Registry& registry) {
    registry.add<Drag7>("Drag7");
}

}  // namespace checkup_learning
