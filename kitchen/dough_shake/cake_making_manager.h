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
// hint hand, the speaking sound) and pouring.cpp (the ingredients poured into the bowl and the
// spoon stirring it).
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

    static void describe(engine::Describer<CakeMakingManager>& d);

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
    void pourPose(engine::GameObject& tool, engine::GameObject& target, engine::Vector3 offset, bool dry);

    // GoAway and GoAwayDonuts: the pour, the tool leaving, then the next tool to the arrival
    // slot or, with `mixerNext`, the bowl aside and the hand mixer in.
    engine::Routine pourSequence(ObjectRef obj, ObjectRef nextItem, bool mixerNext);

    bool completeStarted = false;
    bool stirDone = false;
    bool mixDone = false;
};

void registerCakeMakingManager(engine::Registry& registry);

}  // namespace kitchen
