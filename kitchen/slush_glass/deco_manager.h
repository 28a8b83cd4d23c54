// DecoManager: the slush glass scene. A glass stands below a slush machine with four coloured
// nozzles. Each colour button puts a new fill layer of its colour into the glass (a copy of the
// glass's template for that colour, drawn behind the layers already there) and places the glass
// under that colour's nozzle; holding the fill button raises the newest layer; when the fill
// reaches 0.8 the scene writes `cone` = 1 and loads "EatingLevel". Until a colour is pressed there
// is no layer, so the fill button does nothing. Ribbons, straws and candies dragged onto the
// glass's targets (reported by DecoDrage) change the targets' pictures; one of each kind, or the
// tick button, shows the completion panel 2 s later.
//
// GlassAnim bobs the choice glasses one after the other while the grid is open, and colliderOn
// switches the glass's three targets on 2 s after it starts. The scene may start them by name;
// it authors the targets switched on and starts neither.
#pragma once
#include <string>
#include <vector>

#include "engine/core/registry.h"
#include "engine/core/world.h"
#include "engine/present/audio.h"
#include "engine/present/rendering.h"

namespace kitchen {

class DecoManager : public engine::Behaviour {
public:
    using ObjectRef = engine::Ref<engine::GameObject>;
    using Particles = engine::Ref<engine::ParticleSystem>;

    static engine::Ref<DecoManager> Instance() { return instance; }

    ObjectRef MachineParent;
    ObjectRef Grid;
    ObjectRef CurrentGlass;
    std::vector<engine::Ref<engine::AudioSource>> SpeakingSound;
    std::vector<ObjectRef> Glasses;
    std::vector<ObjectRef> Glasses2;
    ObjectRef GridTickButton;
    ObjectRef greenLayer, OrangeLayer, blueLayer, yellowLayer;
    ObjectRef greenLayer2, OrangeLayer2, blueLayer2, yellowLayer2;
    ObjectRef greenLayer3, OrangeLayer3, blueLayer3, yellowLayer3;
    ObjectRef greenLayer4, OrangeLayer4, blueLayer4, yellowLayer4;
    std::vector<Particles> slusheParticles;
    Particles FullScreenEffect;
    engine::Ref<engine::AudioSource> ApplySound;
    std::vector<engine::Sprite> Straws;
    Particles StarEffect;
    ObjectRef TickButton;
    std::vector<ObjectRef> decos;
    ObjectRef CompletePanel;
    engine::Ref<engine::AudioSource> congSound;

    void start() override;
    void update() override;

    void GridTickClick();
    void ChangeGlass(engine::GameObject& obj);
    void GreenSlushePressed() { colourPressed(0); }
    void OrangeSlushePressed() { colourPressed(1); }
    void BlueSlushePressed() { colourPressed(2); }
    void YellowSlushePressed() { colourPressed(3); }
    void StartFilling();
    void StopFilling();
    void DecoRation();
    void changeRibbon(engine::GameObject& obj, engine::GameObject& collision);
    void changeStraw(engine::GameObject& obj, engine::GameObject& collision);
    void changeCandy(engine::GameObject& obj, engine::GameObject& collision);
    void RibbonActive() { showGroup(0); }
    void StrawActive() { showGroup(1); }
    void candyActive() { showGroup(2); }
    void tickComplete();
    engine::Routine LevelCompleted();
    void Home();
    void Next() {}
    void Repaly();
    engine::Routine GlassAnim();
    engine::Routine GlassAnim1(ObjectRef obj);
    engine::Routine colliderOn();

    float fill() const { return FillValue; }
    bool filling() const { return isFilling; }
    int placedKinds() const { return decoCounter; }

    static void describe(engine::Describer<DecoManager>& d);

private:
    static inline engine::Ref<DecoManager> instance;
    bool anim = true;
    float FillValue = 0;
    ObjectRef temp;
    bool isFilling = false;
    bool b1 = false, b2 = false, b3 = false;
    int decoCounter = 0;

    void colourPressed(int colour);
    void showGroup(int group);
    // A choice glass's bob: to its x and its y moved by `dy`, at z 0, in 0.5 s, linear.
    void bob(engine::GameObject& glass, float dy);
    // The picture, full alpha, the count of first placements and the burst of one placement.
    void place(engine::GameObject& collision, const engine::Sprite* sprite, bool& kindPlaced);
};

void registerDecoManager(engine::Registry& registry);

}  // namespace kitchen
