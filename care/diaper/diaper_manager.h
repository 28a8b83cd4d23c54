// DiaperManager: the scene manager of the diaper change game (scene "DiaperLevel"). The child
// gives the baby its pacifier, opens the two strips of the used diaper, drags it into the bin,
// works four care tools one after the other on the baby's bottom (tissue, powder, lotion, rash
// cream), rubs the creams in with a hand, puts on a new diaper from a grid, decorates it and
// closes its two strips; then the level-complete panel shows.
//
// No flag records the step: the scene's colliders, tags and step locks open each one in turn
// (the strips' colliders come on with the pacifier, the used diaper is unlocked by the second
// strip, each tool's collider comes on when its holder is armed, the rubbing hand comes after
// the fourth tool). One counter serves three steps: opened strips, finished tools, closed strips.
//
// Every draggable object carries common::Drag, whose rows for this game (diaper_drag_rows.cpp)
// call the drop handlers below through the static Instance (published when the manager wakes; a
// later manager overwrites it; it reads as absent once the scene is gone). The drop handlers are
// virtual so that the rows' tests can record them on a stand-in manager. The buttons are bound to
// the public methods in the scene; the decoration buttons act on the interface's selected object,
// the pressed button. Sounds of the registry go through SoundManager's static helpers: without a
// registry or a source the sound is logged and skipped and the step goes on. The scene owns every
// object; the manager holds them by Ref.
#pragma once
#include <vector>

#include "engine/core/registry.h"
#include "engine/core/world.h"
#include "engine/present/animation.h"
#include "engine/present/audio.h"
#include "engine/present/rendering.h"
#include "engine/present/ui.h"

namespace care {

class DiaperManager : public engine::Behaviour {
public:
    using ObjectRef = engine::Ref<engine::GameObject>;

    static inline engine::Ref<DiaperManager> Instance;

    ObjectRef spinner;
    ObjectRef bin;

private:
    int counter = 0;

public:
    ObjectRef Diaper;
    ObjectRef DiaperHand;
    engine::Ref<engine::ParticleSystem> FullScreenEffect;
    ObjectRef ToolsGrid;
    ObjectRef DummyCollider;
    ObjectRef ToolPos;
    std::vector<ObjectRef> Tools;
    ObjectRef DummyHand;
    engine::Ref<engine::Slider> StatusSlider;
    ObjectRef Dirtylayer;

private:
    engine::Color cl{0, 0, 0, 0};

public:
    ObjectRef PowderLayer;
    ObjectRef PowderLayer2;
    engine::Ref<engine::AudioSource> CryingSound;
    engine::Ref<engine::AudioSource> HappySound;
    ObjectRef wheepParti1, wheepParti2;
    ObjectRef RubbingHand;
    engine::Ref<engine::Animator> BabyAnimtor;
    ObjectRef pos;
    ObjectRef DiaperGrid;
    ObjectRef diaperdone;
    ObjectRef LeftStrip, RightStrip;
    std::vector<ObjectRef> fullScreenEffects;
    ObjectRef Zoomin;
    std::vector<ObjectRef> Grids;
    ObjectRef GridPoss;
    ObjectRef ray;
    ObjectRef DiaperObject;
    ObjectRef levelComplete;

    void awake() override;
    void start() override;

    // Drop handlers, called by Drag.
    virtual void openSrip(engine::GameObject& strip);
    virtual void closeSrip(engine::GameObject& strip);
    virtual void pecifierCollider(engine::GameObject& pecifier, engine::GameObject& face);
    virtual void BinTouch();
    // Once per physics step while a care tool stays on the target.
    virtual void TissueCollider(engine::GameObject& tool);
    // Once per physics step while the rubbing hand stays on the target.
    virtual void HandCollider(engine::GameObject& hand);
    virtual void ChangeDiaper(engine::GameObject& diaper);

    // Button handlers.
    void Home();
    void Replay();
    void showGrids();
    void changeDiaper();
    void changeTexture();
    void changeSticker();
    void showStrip();

    void showDiaperGrid();
    void RayPos(engine::GameObject& btn, engine::GameObject& diaperObject);

    // Timed sequences, in game time.
    engine::Routine spin();
    engine::Routine pWait(engine::Ref<engine::GameObject> pecifier);
    engine::Routine showTools();
    engine::Routine PlayHappySound();
    engine::Routine startDecoration();

    static void describe(engine::Describer<DiaperManager>& d);

private:
    // Parks the pacifier on the face: collider off, locked, slid and scaled into place.
    void settlePecifier(engine::GameObject& pecifier);
};

void registerDiaper(engine::Registry& registry);

}  // namespace care
