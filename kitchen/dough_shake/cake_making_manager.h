// CakeMakingManager: the manager of the dough kitchen scenes ("CupCakeDoughMaking",
// "DonutsDoughMaking", "DoughMaking") and the shake scene ("Shake"). One instance lives in each;
// it publishes itself through the static `instance` (a weak handle that reads as absent once its
// scene is gone) when it wakes, and the drag script MakingDrag reports the tools' contacts to it.
// It has no per-frame step: drops, presses, buttons and timed sequences advance the game.
//
// When "DoughMaking" starts with the preferences value "First2" at 1, the picture stored under
// "BigLoadedImage" is shown by `tempImage`. Nothing in the system writes that string, so it is
// treated as outside input: strict Base64, then the size-limited image decoder, and a sprite only
// when both succeed.
//
// The code is split by step: cake_making_manager.cpp (wake, start, buttons, the completion, the
// hint hand, the speaking sound), pouring.cpp (the ingredients poured into the bowl and the
// spoon stirring it), fruit_juicer.cpp (the fruit cut on the board and its pieces put into the
// juicer), hold_machines.cpp (the juicer, stove and fridge that fill while their button is held),
// cream_pan.cpp (the cream crushed, the frying pan, the mould) and shake_decoration.cpp (the
// shake's start, its glass and the decoration rubbed in with the cone).
//
// The scene is built to a shape the steps address by child index: the bowl's children 0 to 4
// are its ingredient layers (each with a ScaleHelper2; child 2 the egg, shown when it is in) and
// child 5 the stirred layer whose alpha the spoon raises; every pouring tool's child 0 is its
// stream; the water and milk jugs' child 1 a second layer (the milk's shown while it pours); the
// egg's children 0 to 3 its cracking pictures. A missing child ends the step that needs it
// (IndexOutOfRange, logged by the failure guard).
#pragma once
#include <string>
#include <vector>

#include "engine/core/math.h"

#include "engine/core/registry.h"
#include "engine/core/world.h"
#include "engine/present/audio.h"
#include "engine/present/rendering.h"
#include "engine/present/ui.h"

namespace kitchen {

class CakeMakingManager : public engine::Behaviour {
public:
    using ObjectRef = engine::Ref<engine::GameObject>;
    using SoundRef = engine::Ref<engine::AudioSource>;

    static inline engine::Ref<CakeMakingManager> instance;
    static CakeMakingManager* Instance() { return instance.get(); }

    SoundRef LeaveSound;
    SoundRef TouchSound;
    ObjectRef MakingBowl;
    ObjectRef Flour;
    // Shown when "DoughMaking" starts, when set.
    ObjectRef BigAds;
    // The stored picture once decoded (set by the start step, not by the scene).
    engine::Sprite newPhoto;
    // The image that shows the stored picture.
    engine::Ref<engine::Image> tempImage;
    ObjectRef hand;
    ObjectRef WaterJug;
    SoundRef flourSound;
    engine::Ref<engine::ParticleSystem> ps;
    SoundRef MixingSound;
    ObjectRef Sugar;
    SoundRef waterSound;
    ObjectRef Eggs;
    ObjectRef spoon;
    SoundRef eggsound;
    ObjectRef MilkJug;
    SoundRef ItemPlaceSound;
    SoundRef JocerMachineSound;
    engine::Ref<engine::Slider> statusSlider;
    engine::Ref<engine::ParticleSystem> FullParti;
    ObjectRef HandGrander;
    ObjectRef LevelComplete;
    SoundRef SpeakingSound;
    std::vector<engine::AudioClip> SpeakingSoundClips;

    // ---- fields of the fruit, machine, cream and shake steps
    engine::Sprite StrawbryGlassLayer;
    engine::Sprite tempSprite;
    std::vector<engine::Sprite> JugShakeLayers;   // by ShakeCounter
    std::vector<engine::Sprite> GlassShakeLayers;  // by ShakeCounter
    ObjectRef CreamShape;
    ObjectRef FryPan;
    ObjectRef Powder1;
    ObjectRef Powder2;
    ObjectRef wood;
    ObjectRef fruitHandNew;
    ObjectRef JocerMachine;
    float exampleInt = 0;
    ObjectRef ShakeGlass;
    ObjectRef CreamForm;
    ObjectRef CreamBowl;
    ObjectRef AnimatedHand;
    ObjectRef DummyFace;
    // fruit and juicer
    std::vector<ObjectRef> Fruit;
    ObjectRef Fruit1;
    ObjectRef Knife;
    SoundRef cuttingSound;
    int FruitNumber = 0;
    int countern = 0;
    int counter2 = 0;
    // hold-to-fill machines
    ObjectRef jucermachineHand;
    ObjectRef jucermachineButton;
    bool isRotating = false;
    ObjectRef stove;
    SoundRef doorSound;
    SoundRef fridgeSound;
    bool isFridge = false;
    ObjectRef FridgeButton;
    engine::Color cl{};
    ObjectRef Fridge;
    ObjectRef stoveButton;
    bool isBurning = false;
    SoundRef StoveSound;
    // cream, pan and mixer
    ObjectRef CreamCrusher;
    int CrushCounter = 0;
    engine::Sprite crushedCream;
    SoundRef foamSound;
    // shake decoration
    std::vector<ObjectRef> DecoButtons;  // by ShakeCounter
    ObjectRef NextShakeButton;
    std::vector<ObjectRef> GridsParent;  // by ShakeCounter
    std::vector<ObjectRef> Grids;
    std::vector<engine::Sprite> DecoPart1Sprite, DecoPart2Sprite, DecoPart3Sprite;
    std::vector<engine::Sprite> DecoPart1Sprite2, DecoPart2Sprite2, DecoPart3Sprite2;
    std::vector<engine::Sprite> DecoPart1Sprite3, DecoPart2Sprite3, DecoPart3Sprite3;
    std::vector<engine::Sprite> DecoPart1Sprite4, DecoPart2Sprite4, DecoPart3Sprite4;
    engine::Ref<engine::ParticleSystem> DecoParti;
    ObjectRef CurrentCone;
    engine::Ref<engine::SpriteRenderer> Face1, Face2, Face3;
    engine::Ref<engine::SpriteRenderer> Face1N, Face2N, Face3N;
    int Pic1Counter = 0;
    int Pic2Counter = 0;
    int Pic3Counter = 0;

    void awake() override;
    void start() override;

    // ---- buttons, completion, hint hand, speaking (cake_making_manager.cpp)
    void Next();
    void Next2();
    void Next3();
    void Next4();
    void Home();
    void Menu();
    void MenuNN();
    void NextNew();
    void Replay();
    void Repaly();
    void handAnim();
    engine::Routine hidehand();
    void RandomSpeakingSound();
    // The completion: the effect, the sound and the level-complete panel. It runs once per scene.
    engine::Routine Complte();

    // ---- pouring and stirring (pouring.cpp)
    void FlourTouch(engine::GameObject& obj);
    void waterJugTouch(engine::GameObject& obj);
    void MilkJugTouch(engine::GameObject& obj);
    void SugarTouch(engine::GameObject& obj);
    void EggTouch(engine::GameObject& obj);
    void SpoonTouch();
    // The hand mixer on the bowl, on entering and each physics step while it stays: the status
    // slider rises by 0.0007 a call; at 0.9 the mixer leaves and the completion starts, once.
    void HandGranderTouch();
    engine::Routine GoAway(ObjectRef obj, ObjectRef nextItem);
    engine::Routine GoAwayDonuts(ObjectRef obj);
    engine::Routine EggWait(ObjectRef obj);
    // What follows the bowl's stirring: in "CupCakeDoughMaking" the completion 1 s later.
    engine::Routine showFruits();

    // ---- the pours into the juicer and the cream bowl, the juicer into the bowl, the spoon in the
    // frying pan (juicer_pours.cpp)
    void MilkJugTouch2(engine::GameObject& obj);
    void SugarTouch2(engine::GameObject& obj);
    void MilkJugTouch3(engine::GameObject& obj);
    void SugarTouch3(engine::GameObject& obj);
    void powder1Touch(engine::GameObject& obj);
    void powder2Touch(engine::GameObject& obj);
    void BowlTouch();
    void SpoonTouch2();
    engine::Routine GoAway2(ObjectRef obj);
    engine::Routine GoAway3(ObjectRef obj);
    engine::Routine GoAwayPowder2(ObjectRef obj, ObjectRef nextItem);

    // ---- camera zoom (hold_machines.cpp)
    void tweenOnUpdateCallBack1(float newValue);
    void tweenOnUpdateCallBack2(float newValue);

    // ---- fruit cutting and juicer (fruit_juicer.cpp)
    void Line1Touch(engine::GameObject& line);
    void Line2Touch(engine::GameObject& line);
    void FruitTouch(engine::GameObject& obj, engine::GameObject& collision);
    engine::Routine ScatterPiece(ObjectRef temp, ObjectRef temp2);
    engine::Routine ScatterPiece2(ObjectRef temp, ObjectRef temp2);
    engine::Routine showSecondFruit();
    engine::Routine showThirdFruit();
    engine::Routine showFourthFruit();
    engine::Routine HideKnife();
    engine::Routine LidOff();
    engine::Routine StartBlinking();
    engine::Routine Fruitwait(ObjectRef obj, ObjectRef collision);
    engine::Routine LidOn();
    engine::Routine ScatterFruit();

    // ---- hold-to-fill machines (hold_machines.cpp)
    void TurnOnMachine();
    void TurnOffMachine();
    void TurnOnStove();
    void TurnOffStove();
    void TurnOnFridge();
    void TurnOffFridge();
    void StoveTouch(engine::GameObject& obj);
    void FridgeTouch(engine::GameObject& obj);
    engine::Routine VibrateOn();
    engine::Routine VibrateOn2();
    engine::Routine VibrateOn3();
    engine::Routine Fry();
    engine::Routine FullSCreenEffec();
    engine::Routine HideMachine();

    // ---- cream, frying pan and hand mixer (cream_pan.cpp)
    void CrushCream(engine::GameObject& collision);
    void CreamTouch();
    void CreamBowlTouch(engine::GameObject& obj);
    void creamShapeTouch(engine::GameObject& obj);
    engine::Routine creamCollider(ObjectRef temp);
    engine::Routine HideCream();
    engine::Routine GoAwayCreamBowl(ObjectRef obj, ObjectRef nextItem);
    engine::Routine HideFryPan();

    // ---- shake decoration (shake_decoration.cpp)
    void ShakeGalassTouch();
    engine::Routine ShowDecoration();
    void ShowGrid();
    void Deco1Click();
    void Deco2Click();
    void Deco3Click();
    void ChangeFaces(engine::SpriteRenderer& face, const std::vector<engine::Sprite>& FacesSprites,
                     engine::SpriteRenderer& DummyFaceN, int Index);
    void Face1Touch(engine::GameObject& collision);
    void Face2Touch(engine::GameObject& collision);
    void Face3Touch(engine::GameObject& collision);
    void NextShake();

    // The frying pan has been poured into the mould: the spoon no longer stirs it.
    bool panOnMould() const { return panPoured; }

    static void describe(engine::Describer<CakeMakingManager>& d);
    // The later steps' fields, methods and sequences (fruit, machines, cream, shake).
    static void describeSteps(engine::Describer<CakeMakingManager>& d);

    // The name of the sprite made from the stored picture: one picture in memory however often
    // the scene starts.
    static constexpr const char* kStoredPicture = "BigLoadedImage";

private:
    const std::string& scene() const { return gameObject().world().activeSceneName(); }
    // Starts `Complte` unless it has been started in this scene.
    void completeOnce();
    // The picture stored under "BigLoadedImage" (Base64 of a PNG or JPEG), untrusted: decoded
    // strictly and within the image decoder's size limits, it becomes `tempImage`'s sprite, in
    // white; anything else leaves `tempImage` as it is and logs why.
    void loadStoredPicture();
    // The pour pose shared by the pour handlers: the tool tilts over `target` plus `offset`, its
    // pulse and collider off, locked.
    void pourPose(engine::GameObject& tool, engine::GameObject& target, engine::Vector3 offset, bool dry,
                  float angle = -45);

    // GoAway and GoAwayDonuts: the pour, the tool leaving, then the next tool to the arrival
    // slot or, with `mixerNext`, the bowl aside and the hand mixer in.
    engine::Routine pourSequence(ObjectRef obj, ObjectRef nextItem, bool mixerNext);

    bool completeStarted = false;
    bool stirDone = false;
    bool mixDone = false;

    // ---- state of the fruit, machine, cream and shake steps
    // The shake start: ShakeCounter checked and written back; the juicer and glass dressed.
    void startShake();
    // The shake being made, 0 to 3, or -1 when the stored value is outside that range.
    int shakeIndex() const;
    // The scatter sequences' shared body: the piece moves aside, the second cut moves on.
    engine::Routine scatter(ObjectRef temp, ObjectRef temp2, engine::Vector3 offset);
    // showSecondFruit and its twins: the cut fruit `from` moves aside to local `aside`, fruit `to`
    // lands on the board.
    engine::Routine nextFruit(int from, engine::Vector3 aside, int to);
    void cut(engine::GameObject& line, bool line1);
    // The milk jug handed out (tagged "Player", collider, pulse, unlocked) and brought to the
    // arrival slot: after the fruit pieces and after the cream.
    void bringMilkJug();
    void zoomIn();
    void zoomOut();
    // One hold-to-fill machine: its running flag, whether a ticking sequence is alive and
    // whether it has completed.
    struct Hold {
        bool ticking = false;
        bool completed = false;
    };
    enum class Machine { Juicer, Stove, Fridge };
    Hold& hold(Machine m);
    bool& running(Machine m);
    engine::Routine ticking(Machine m);
    void tickStep(Machine m);
    void complete(Machine m);
    engine::Routine followUp(Machine m);
    // The face steps of the three decoration parts.
    void decoClick(int part);
    void faceTouch(engine::GameObject& collision, engine::SpriteRenderer& face, int& counter);

    // How a pour into the juicer or the cream bowl ends (GoAway2, GoAway3, GoAwayPowder2).
    enum class PourEnd { LidOn, FirstPowder, CreamBowlReady };
    engine::Routine laterPour(ObjectRef obj, ObjectRef nextItem, PourEnd end);
    // The juicer tilted over the bowl or the glass at `at`, pouring; HideMachine takes it away.
    void tiltJuicer(engine::Vector3 at);
    // Hands out the sugar tagged "Player" for a pour into the juicer or the cream bowl.
    void handOutSugar();

    bool milkCalled = false;  // the juicer's milk jug came in
    bool panStirred = false;
    bool panPoured = false;
    Hold juicer_, stove_, fridge_;
};

void registerCakeMakingManager(engine::Registry& registry);

}  // namespace kitchen
