// SlushMaking: the slush making game. Four fruits are cut one after the other on the board; the
// four slices of each go into the juicer's jar; three jugs (water, a second jug, sugar) pour into
// it; the mix button mixes, and the juicer pours its coloured juice into the hole of that fruit.
// After the fourth fruit the glass takes four slush layers, one at each of four places, moved on
// by a button after each layer. Then the water jug fills the ice box, the kitchen clears and the
// freezer comes in: its door opens on a button, the ice box goes in and freezes, comes out onto
// its shadow, the hammer breaks the cubes loose, the glass's lid comes off and four cubes dropped
// into the glass show the completion panel.
//
// The code is split by step: slush_making.cpp (wake, start, buttons, the fruit cycle),
// slush_layers.cpp (the glass and its layers), slush_ice.cpp (ice water, freezer, hammer, lid,
// cubes). The drag script SlushDrag reports the drops and the hammer's press through `Instance`,
// a weak handle that reads as absent once the scene is gone.
//
// The scene is built to a shape the steps address by index, and the loader refuses a scene that
// lacks it: four `Fruits`, three `MakingTools` each with its pour stream as child 0, four
// `ColorLayers`, `Slushes` and `SlusheButton`, at least one `SpeakingSound`; the juicer's child 0
// is its stream (a particle system), child 1 its jar (a box collider); the glass's child 0 is its
// lid and children 1 to 4 its layers (each with a ScaleHelper2).
//
// The steps keep their own order: the knife cuts only when no cut runs, every cut fruit has been
// poured and fewer than four are cut; the juicer pours once per mix; the slices of a fruit
// complete their batch once; the glass takes its first layer once; the ice steps act only in
// their stage; the cubes end the game once.
#pragma once
#include <vector>

#include "engine/core/registry.h"
#include "engine/core/world.h"
#include "engine/present/audio.h"
#include "engine/present/rendering.h"

namespace kitchen {

class SlushMaking : public engine::Behaviour {
public:
    using ObjectRef = engine::Ref<engine::GameObject>;
    using Particles = engine::Ref<engine::ParticleSystem>;
    using Sound = engine::Ref<engine::AudioSource>;

    // Where the ice stage stands; each ice step acts only in its own stage.
    enum class IceStage {
        Closed,       // before the fourth slush button's wait
        WaterJug,     // the water jug and the ice box are ready
        Pouring,      // the ice water pours, then the kitchen clears
        FreezerShut,  // the freezer button is shown
        DoorOpen,     // the ice box may go into the freezer
        Freezing,     // the door is shut on the ice box
        Frozen,       // the frozen ice box may go onto its shadow
        HammerComing,
        HammerReady,  // a press on the hammer breaks the cubes loose
        Breaking,
        Cubes,        // the cubes go into the glass
        Done,         // four cubes are in: the panel
    };

    static engine::Ref<SlushMaking> Instance() { return instance; }

    std::vector<ObjectRef> Fruits;
    ObjectRef wood;
    ObjectRef Knife;
    std::vector<Sound> SpeakingSound;
    Particles starEffect;
    ObjectRef knifePos;
    ObjectRef FruitSlice1, FruitSlice2, FruitSlice3, FruitSlice4;
    Sound KnifeSound;
    Sound applySound;
    Particles FullScreenEffect;
    ObjectRef JocerMachine;
    std::vector<ObjectRef> MakingTools;
    Sound PutSliceSound;
    Sound congSound;
    ObjectRef completedPanel;
    ObjectRef waterLayer;
    ObjectRef shugarLayer;
    ObjectRef jugLid;
    ObjectRef mixButton;
    Particles mixParticles;
    Sound jocerSound;
    ObjectRef PinkCompleteLayer, RedCompleteLayer, BlueCompleteLayer, yellowCompleteLayer;
    ObjectRef Hole1, Hole2, Hole3, Hole4;
    ObjectRef Hole1Layer, Hole2Layer, Hole3Layer, Hole4Layer;
    ObjectRef jocerInitialPos;
    Sound LiquadSound;
    Sound PouringSound;
    int FruitCounter1 = 0;
    ObjectRef Glass;
    ObjectRef GlassShadow;
    std::vector<ObjectRef> ColorLayers;
    std::vector<Particles> Slushes;
    std::vector<ObjectRef> SlusheButton;
    ObjectRef IcewaterLayer1, IcewaterLayer2;
    ObjectRef character;
    ObjectRef Freezer;
    ObjectRef FreezerButton;
    Sound DoorSound;
    engine::Sprite DoorClose;
    engine::Sprite DoorOpen;
    engine::Ref<engine::SpriteRenderer> Door;
    ObjectRef iceBox;
    std::vector<ObjectRef> iceCubes;
    ObjectRef iceBoxShadow;
    ObjectRef Hammer;

    void start() override;

    // ---- buttons and the fruit cycle (slush_making.cpp)
    void Fruit1Cutting();
    void MixButtonClick();
    void Home();
    void Repaly();
    void Next() {}
    void appleSlice(engine::GameObject& obj, engine::GameObject& collision);
    void JugCollider(engine::GameObject& obj);
    void JugCollider2(engine::GameObject& obj);
    void JugCollider23(engine::GameObject& obj);
    void Hole1Collider(engine::GameObject& obj);
    engine::Routine StopKnifeAnim();
    engine::Routine delay1(ObjectRef obj, ObjectRef collision);
    engine::Routine delay2(ObjectRef obj);
    engine::Routine delay22(ObjectRef obj);
    engine::Routine delay223(ObjectRef obj);
    engine::Routine StopMixing();
    engine::Routine Holedelay1(ObjectRef obj);

    // ---- the glass and its layers (slush_layers.cpp)
    void Layer1Collider(engine::GameObject& obj, engine::GameObject& collision);
    void Slush1Click() { slushClick(1); }
    void Slush2Click() { slushClick(2); }
    void Slush3Click() { slushClick(3); }
    void Slush4Click() { slushClick(4); }
    engine::Routine Complete1();
    engine::Routine Slush1Complete() { return slushComplete(1); }
    engine::Routine Slush2Complete() { return slushComplete(2); }
    engine::Routine Slush3Complete() { return slushComplete(3); }
    engine::Routine Slush4Complete() { return slushComplete(4); }

    // ---- ice, freezer, hammer and lid (slush_ice.cpp)
    void JugColliderIce(engine::GameObject& obj);
    void DoorClick();
    void DoorClose2();
    void PlaceIceBox();
    void HammerHit();
    void appleSlice2(engine::GameObject& obj, engine::GameObject& collision);
    engine::Routine IceWorking();
    engine::Routine delayIce(ObjectRef obj);
    engine::Routine DoorClose12();
    engine::Routine DoorClose13();
    engine::Routine PlaceIcBox2();
    engine::Routine HammerBack();
    engine::Routine glassLid();
    engine::Routine delay1n(ObjectRef obj, ObjectRef collision);

    // What the drag script asks before it reports (so that a drop the game does not take yet
    // leaves the object free) and what the tests read.
    bool canCut() const;
    // The hole the last mix opened while its pour is still to come, else nullptr.
    engine::GameObject* openHole() const;
    IceStage iceStage() const { return stage; }
    bool glassPlaced() const { return glassOnPlace; }
    int fruitsCut() const { return FruitCounter; }
    int poursDone() const { return pours; }
    int mixesDone() const { return FruitCounter2; }
    int dropCounter() const { return counter; }

    static void describe(engine::Describer<SlushMaking>& d);

private:
    static inline engine::Ref<SlushMaking> instance;
    int FruitCounter = 0;
    int counter = 0;
    int FruitCounter2 = 0;

    // A cut runs from the knife's report to the slices shown.
    bool cutting = false;
    // Pours finished (their end step done); a fruit is cut only when every cut fruit is poured.
    int pours = 0;
    // A mix opened a hole that has not been poured into yet.
    bool pourOpen = false;
    // The slices dropped into the jar since the last pour, destroyed by the next pour.
    std::vector<ObjectRef> slicesInJar;
    // The current fruit's four slices are in: later slices settle but complete nothing.
    bool sliceBatchDone = false;
    bool glassOnPlace = false;
    IceStage stage = IceStage::Closed;
    // The lid, once it has come off the glass.
    ObjectRef lid;

    void speak();
    void slushClick(int k);
    engine::Routine slushComplete(int k);
    engine::Routine jugPour(ObjectRef obj, Sound pourSound, ObjectRef layer, int follow);
    void openDoor(bool open);
};

void registerSlushMaking(engine::Registry& registry);

}  // namespace kitchen
