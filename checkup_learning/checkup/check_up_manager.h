// checkUpManager: the scene manager of the doctor check-up (scene "checkup"). It shows the
// character chosen on the main menu and takes the child through the check-up in tool groups, each
// a panel that slides in from the right while the previous one slides off to the left:
//
//   group 2  thermometer into the mouth, ice pack on the forehead, syrup onto the spoon, spoon
//            into the mouth
//   group 3  stethoscope (placed by its button or dropped on the mouth) held until the heartbeat
//            fill is full, blood-pressure button and cuff held until full, X-ray over the body,
//            three bones into their slots, two bandages; the bone named "3" is a shortcut to
//            group 5
//   group 4  the teeth close-up: four items plucked into the bin, toothpaste onto the brush,
//            the brush on the teeth, four braces
//   group 5  the ear close-up: the ear tool on the wax, then the ear spray
//   group 6  eye drops on a dark circle, the dark-circle tool on both circles, the level-up panel
//
// Two chains stand apart from the groups and are played only where the scene makes their tools
// reachable (the scene start hides the first group's panel): the first tool group (magnifier,
// bees, straws, stuck items, foot pop-up with germs, soap, shower and towel, cream, gel hand,
// tissue, plasters), which ends by bringing group 2 in, and the medicine chain (gel, ultrasound,
// two medicines and a glass of water, the curtain and the last picture).
//
// Each step arms the next tool (collider on, step lock off, a ScaleHelper2 pulse) and parks the
// finished one (collider off, step lock on), so the order of the steps lives in the handlers and
// the scene, not in a step variable. One counter serves every step that needs several
// placements; each step that reaches its count sets it back to 0. The heartbeat and blood-pressure
// fills run in update() while their tool is held (0.002 per frame); the X-ray fills per physics
// step of its contact.
//
// Every tool carries Drag7, whose check-up rows (checkup_drag_rows.h) call the handlers below
// through the static Instance (a weak handle: it reads as absent once the scene is gone). CurrentCharacter indexes every
// per-character list; a stored value that is not an index of `characters` shows character 0. The
// scene is checked when it loads: each per-character list has one entry per character and holds
// the children its steps index. The sound registry's sources are played through its guarded
// helpers. The scene owns every object; the manager holds them by Ref.
#pragma once
#include <vector>

#include "engine/core/registry.h"
#include "engine/core/world.h"
#include "engine/present/rendering.h"
#include "engine/present/ui.h"

namespace checkup_learning {

class checkUpManager : public engine::Behaviour {
public:
    using ObjectRef = engine::Ref<engine::GameObject>;
    using ObjectList = std::vector<ObjectRef>;

    static inline engine::Ref<checkUpManager> Instance;

    int CurrentCharacter = 0;
    ObjectList FullScreenEffects;
    ObjectList characters;
    engine::Ref<engine::ParticleSystem> applyEffect;
    ObjectRef meterTool;
    ObjectRef DustBinHand;
    ObjectRef PluckerTool;
    ObjectRef Binnn;
    ObjectList footPoses;
    ObjectRef footButton, footpop, BeesPopUp, RibbonTool;
    ObjectList RibbonParent, stuckedParent;
    ObjectRef bpTool;
    int counter = 0;
    ObjectRef ice, syrup, spoon;
    ObjectRef stetho;
    bool isStetho = false, isBP = false;
    ObjectRef drops;
    ObjectRef MouthHand;
    engine::Ref<engine::Slider> statusSlider;
    engine::Color cl{0, 0, 0, 0};
    ObjectRef EarHand;
    ObjectRef EarZoom;
    ObjectRef gelHand;
    ObjectRef BabyMachine, Babypic, BabyScreen, medicine, medicine2, waterTool, Curtain, Bbaby;
    ObjectRef Soap1, Shower1, Towel1, SoapParents, Dust, WaterParent, CreamTool;
    ObjectList PimpleParent;
    ObjectRef Tissue;
    ObjectList MouthCollider;
    ObjectRef SunnyTool;
    ObjectList sunnyParent;
    ObjectRef Group1, Group2, Group3, Group4;
    ObjectRef xrayTool;
    ObjectRef BandageTool;
    ObjectRef bpButton;
    bool isFourth = false;
    ObjectRef TeethPlucker, TeethZoom, Brush, ToothPast, BracesParent, BraceTool;
    ObjectRef Group5;
    ObjectRef DarkCircleTool;
    ObjectList DarkColliderParent;
    ObjectRef spray2;
    ObjectRef Group6;
    ObjectList BodyDrops;
    ObjectList EyeDropHands;
    ObjectList shadows;
    ObjectRef patti;
    ObjectRef levelup;
    ObjectRef BoneZoom;

    void awake() override;
    void start() override;
    // The heartbeat and blood-pressure fills while their tool is held.
    void update() override;

    // Completion effect: the particle system of a uniformly picked entry of FullScreenEffects.
    void PlayFull();

    // Group switches.
    void startSecondGroup();
    void ShowGroup3();
    void ShowGroup4();
    void showGroup5();
    void ShowGroup6();

    // The plucker-and-bin step (first group and group 4).
    void PickItem(engine::GameObject& plucker, engine::GameObject& item);
    void BinCollider(engine::GameObject& plucker, engine::GameObject& bin);
    void stuckHandOn();
    void stuckHandOff();
    engine::Routine HideBinItem();
    void BrushWorking();

    // Buttons.
    void Home();
    void Replay();
    void NextLevel();

    // Group 2.
    void meter(engine::GameObject& thermometer, engine::GameObject& mouth);
    void iceCollider(engine::GameObject& icePack, engine::GameObject& mouth);
    void SyrupCollider(engine::GameObject& bottle);
    void SpoonCollider(engine::GameObject& spoonTool);
    engine::Routine MeterWait();
    engine::Routine iceWait();
    engine::Routine syrupWait();
    engine::Routine spoonWait();

    // Group 3.
    void ShowStecho(engine::GameObject& button);
    void stethoCollider(engine::GameObject& stethoscope);
    void StethoOn(engine::GameObject& stethoscope);
    void StethoOff(engine::GameObject& stethoscope);
    void AfterStetho();
    void AfterStetho2(engine::GameObject& button);
    void BPOn(engine::GameObject& cuff);
    void BPOff(engine::GameObject& cuff);
    void Afterbp();
    engine::Routine waittt();
    // Once per physics step while the X-ray stays on the body.
    void XrayCollider(engine::GameObject& xray, engine::GameObject& body);
    void ShadowOn(engine::GameObject& bone);
    void ShadowOff(engine::GameObject& bone);
    void BoneTouch(engine::GameObject& bone, engine::GameObject& slot);
    void BoneTouch2(engine::GameObject& bone, engine::GameObject& slot);
    engine::Routine boneWait(ObjectRef bone, ObjectRef slot);
    engine::Routine boneWait2(ObjectRef bone, ObjectRef slot);
    void ApplyBandage(engine::GameObject& tool, engine::GameObject& spot);
    engine::Routine sunnyRep2(ObjectRef tool);

    // Group 4.
    void ApplyPast(engine::GameObject& toothpaste, engine::GameObject& brush);
    engine::Routine BrushWait();
    // Once per physics step while the brush stays on the teeth.
    void BrushCollider(engine::GameObject& brush, engine::GameObject& teeth);
    void ApplyBrace(engine::GameObject& tool, engine::GameObject& spot);
    engine::Routine sunnyRep3(ObjectRef tool);

    // Group 5, once per physics step of the contact.
    void EarCollider(engine::GameObject& tool, engine::GameObject& wax);
    void SprayCollider2(engine::GameObject& contact, engine::GameObject& spot);

    // Group 6.
    void dropCollider(engine::GameObject& bottle);
    engine::Routine dropWait();
    // Once per physics step while the tool stays on a dark circle.
    void DarkCollider(engine::GameObject& tool, engine::GameObject& circle);

    // The first tool group.
    void MagnifierCollider(engine::GameObject& magnifier);
    void KillBees(engine::GameObject& bee);
    void RibbonHandOn();
    void RibbonHandOff();
    void RibbonCollider(engine::GameObject& tool, engine::GameObject& straw);
    engine::Routine HideWait(ObjectRef straw);
    void ShowFootPop();
    void KillGerms(engine::GameObject& contact, engine::GameObject& germ);
    void ShampoDrop(engine::GameObject& soap, engine::GameObject& spot);
    void WaterDrop(engine::GameObject& shower, engine::GameObject& spot);
    void WaterDrop2(engine::GameObject& towel, engine::GameObject& spot);
    void CreamCollider(engine::GameObject& tool, engine::GameObject& pimple);
    // Once per physics step while the gel hand stays on a creamed pimple.
    void CreamHandCollider(engine::GameObject& hand, engine::GameObject& pimple);
    // Once per physics step while the tissue stays on the mouth.
    void TissueCollider(engine::GameObject& tissue);
    void startSunnyplast();
    void ApplySunnyPlast(engine::GameObject& tool, engine::GameObject& spot);
    engine::Routine sunnyRep();

    // The medicine chain.
    void GelCollider(engine::GameObject& gel, engine::GameObject& body);
    engine::Routine ShowHand();
    // Once per physics step while the machine stays on the body.
    void MachineCollider(engine::GameObject& machine, engine::GameObject& body);
    void EatMedicine(engine::GameObject& tool);
    engine::Routine showWater2();
    void EatMedicine2(engine::GameObject& tool);
    engine::Routine showWater();
    void DrinkWater(engine::GameObject& glass);
    engine::Routine HideWater();
    engine::Routine hideCurtain();

    static void describe(engine::Describer<checkUpManager>& d);

private:
    // Completion feedback: PlayFull and the registry's CompletionSound.
    void completionFeedback();
    // The chosen character's entry of a per-character list.
    engine::GameObject& mine(const ObjectList& list) const;
    // The slot of a bone: the entry of `shadows` its name indexes; nullptr (logged) when its name
    // is not such an index.
    engine::GameObject* slotOf(const engine::GameObject& bone, const char* step) const;
    // One spot of the bandage or brace tool; true when it was the step's last.
    bool placeFromTray(engine::GameObject& tool, engine::GameObject& spot, engine::GameObject& trayTool, int count,
                       engine::Routine rep, const char* repName);
    // A spot takes its dressing: collider and picture off, its hint (child 0) off, what covers
    // it (child 1) on, a burst at it.
    void dress(engine::GameObject& spot);
    // Every child of `parent` touchable again, with its hint (child 0) shown.
    void showSpots(engine::GameObject& parent);
    // A burst at an object: applyEffect moved to its world position and played.
    void burstAt(const engine::GameObject& obj);
    // Set once showGroup5 has run: a later ShowGroup4 does nothing.
    bool pastGroup4 = false;
};

void registerCheckUp(engine::Registry& registry);

}  // namespace checkup_learning
