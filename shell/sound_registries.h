// Sound registries: scene objects holding named audio sources (and lists of clips) assigned in the
// scene, each publishing itself through a static instance when it wakes. Games play, stop and
// test the sources directly through the instance; the registries themselves only offer a few
// players that pick a random entry, and SoundManager's own cat loop.
//
//   SoundManager    the main registry (static Instance); plays CatSound every 10 s of game time
//                   except in "SpaLevel", "DressUp", "BrushLevel", "HideSeekLevel", "PlayingLevel"
//   SoundManager23  the oven and recipe registry (static instance, also Instance())
//   sound5          the picture quiz registry (static instance, also Instance()), with one audio
//                   source of its own, `ac`, that its players fill with clips
//
// A registry belongs to its scene; its instance is a Ref, so in a scene without that registry it
// reads as absent rather than dangling. Callers that would use an instance without testing it go
// through the static helpers (`SoundManager::play(&SoundManager::HappySound)`, `stop`,
// `isPlaying`) or engine::use(instance, ...): with no registry, or an unassigned source, the call
// is logged and skipped. The players do the same on an empty list or an index outside it.
#pragma once
#include <vector>

#include "engine/core/registry.h"
#include "engine/core/world.h"
#include "engine/present/audio.h"

namespace shell {

using SourceRef = engine::Ref<engine::AudioSource>;

class SoundManager : public engine::Behaviour {
public:
    static inline engine::Ref<SoundManager> Instance;

    std::vector<SourceRef> RandomSounds;
    SourceRef CatSound, dragSound, powderSound, binSound, RubSound, CompletionSound, TouchSound, BlastSound,
        BubbleGen, DropSound, ShowerSound, TowelSound, DryerSound, ToySound, WaterSound, HappySound, Drop,
        JumpSound, Movement, SlideSound, SugarSound, LiquadSound, HideSound, findme, found, Notfound, joy,
        Teeth, guggle, chaneDress, chaneBlanket, buttonsound, MachineSound, DrinkingSound, EatSound;

    // One source of a registry, for the static helpers.
    using Source = SourceRef SoundManager::*;
    // On the current instance; logged and skipped when there is none or the source is unassigned.
    static void play(Source source);
    static void stop(Source source);
    // False when there is no instance or the source is unassigned.
    static bool isPlaying(Source source);

    void awake() override;
    // Plays one of RandomSounds, picked uniformly (restarting it when it plays).
    void PlayRandomSounds();
    // Every 10 s of game time: CatSound. Ends with the scene.
    engine::Routine PlayCatSound();
    static void describe(engine::Describer<SoundManager>& d);
};

class SoundManager23 : public engine::Behaviour {
public:
    static inline engine::Ref<SoundManager23> instance;
    static engine::Ref<SoundManager23> Instance() { return instance; }

    SourceRef LiquadSound, DoorSound, OvenSound, ApplySound, LeaveSound, SpeakingSound, OvenDoneSpeakSOund,
        cakeEatSpeaksSound, cakeEatSpeaksSound2, MachineSound, putAllAccessry, putCream, CutingSpeak,
        putDough, ProperMixture;
    std::vector<engine::AudioClip> SpeakingSoundClips;

    using Source = SourceRef SoundManager23::*;
    static void play(Source source);
    static void stop(Source source);
    static bool isPlaying(Source source);

    void awake() override;
    // Puts one of SpeakingSoundClips, picked uniformly, into SpeakingSound and plays it; a line
    // still playing there is cut off.
    void RandomSpeakingSound();
    static void describe(engine::Describer<SoundManager23>& d);
};

class sound5 : public engine::Behaviour {
public:
    static inline engine::Ref<sound5> instance;
    static engine::Ref<sound5> Instance() { return instance; }

    SourceRef ac;  // the audio source on the registry's own object, taken when it wakes
    std::vector<engine::AudioClip> RandomSounds;
    SourceRef BoyMove, wrongsound, Sparksound;
    std::vector<engine::AudioClip> CorrectSounds;

    using Source = SourceRef sound5::*;
    static void play(Source source);
    static void stop(Source source);
    static bool isPlaying(Source source);

    void awake() override;
    // Puts one of RandomSounds, picked uniformly, into `ac` and plays it.
    void PlayRandomSound();
    // Puts CorrectSounds[num] into `ac` and plays it.
    void PlayCorrectSound(int num);
    static void describe(engine::Describer<sound5>& d);
};

void registerSoundRegistries(engine::Registry& registry);

}  // namespace shell
