/*
 * Plays, stops and queries named audio sources through three registry components, each reached
 * through a current instance that its awake() sets. A caller names a source by a pointer to
 * member; the shared helpers resolve it on that instance and log and skip a play or stop that has
 * no target. The tables pair these pointers with names, which serve the log messages and, for two
 * of the registries, the field descriptions too. Random and indexed sounds go through helpers that
 * check the list and the source first.
 */
#include "shell/sound_registries.h"

#include <string>
#include <string_view>
#include <utility>

#include "engine/core/instance.h"
#include "engine/services/random.h"

namespace shell {

namespace {

// A pointer to member names a source without needing an object, so one constant table serves
// whichever instance is current.
template <class R>
using SourceEntry = std::pair<const char*, SourceRef R::*>;

// The named sources of each registry, in declaration order: scene field names and the names the
// helpers log.
const SourceEntry<SoundManager> kSoundManagerSources[] = {
    {"CatSound", &SoundManager::CatSound},
    {"dragSound", &SoundManager::dragSound},
    {"powderSound", &SoundManager::powderSound},
    {"binSound", &SoundManager::binSound},
    {"RubSound", &SoundManager::RubSound},
    {"CompletionSound", &SoundManager::CompletionSound},
    {"TouchSound", &SoundManager::TouchSound},
    {"BlastSound", &SoundManager::BlastSound},
    {"BubbleGen", &SoundManager::BubbleGen},
    {"DropSound", &SoundManager::DropSound},
    {"ShowerSound", &SoundManager::ShowerSound},
    {"TowelSound", &SoundManager::TowelSound},
    {"DryerSound", &SoundManager::DryerSound},
    {"ToySound", &SoundManager::ToySound},
    {"WaterSound", &SoundManager::WaterSound},
    {"HappySound", &SoundManager::HappySound},
    {"Drop", &SoundManager::Drop},
    {"JumpSound", &SoundManager::JumpSound},
    {"Movement", &SoundManager::Movement},
    {"SlideSound", &SoundManager::SlideSound},
    {"SugarSound", &SoundManager::SugarSound},
    {"LiquadSound", &SoundManager::LiquadSound},
    {"HideSound", &SoundManager::HideSound},
    {"findme", &SoundManager::findme},
    {"found", &SoundManager::found},
    {"Notfound", &SoundManager::Notfound},
    {"joy", &SoundManager::joy},
    {"Teeth", &SoundManager::Teeth},
    {"guggle", &SoundManager::guggle},
    {"chaneDress", &SoundManager::chaneDress},
    {"chaneBlanket", &SoundManager::chaneBlanket},
    {"buttonsound", &SoundManager::buttonsound},
    {"MachineSound", &SoundManager::MachineSound},
    {"DrinkingSound", &SoundManager::DrinkingSound},
    {"EatSound", &SoundManager::EatSound},
};

// describe() below walks this table, so a source left out of it is neither a scene field nor known
// by name in the log. Changing a string changes both.
const SourceEntry<SoundManager23> kSoundManager23Sources[] = {
    {"LiquadSound", &SoundManager23::LiquadSound},
    {"DoorSound", &SoundManager23::DoorSound},
    {"OvenSound", &SoundManager23::OvenSound},
    {"ApplySound", &SoundManager23::ApplySound},
    {"LeaveSound", &SoundManager23::LeaveSound},
    {"SpeakingSound", &SoundManager23::SpeakingSound},
    {"OvenDoneSpeakSOund", &SoundManager23::OvenDoneSpeakSOund},
    {"cakeEatSpeaksSound", &SoundManager23::cakeEatSpeaksSound},
    {"cakeEatSpeaksSound2", &SoundManager23::cakeEatSpeaksSound2},
    {"MachineSound", &SoundManager23::MachineSound},
    {"putAllAccessry", &SoundManager23::putAllAccessry},
    {"putCream", &SoundManager23::putCream},
    {"CutingSpeak", &SoundManager23::CutingSpeak},
    {"putDough", &SoundManager23::putDough},
    {"ProperMixture", &SoundManager23::ProperMixture},
};

// Used for log names only: sound5::describe lists its fields by hand, so a new source has to be
// added in both places.
const SourceEntry<sound5> kSound5Sources[] = {
    {"ac", &sound5::ac},
    {"BoyMove", &sound5::BoyMove},
    {"wrongsound", &sound5::wrongsound},
    {"Sparksound", &sound5::Sparksound},
};

// Searches the table for the same pointer to member, so &SoundManager::CatSound gives
// "SoundManager.CatSound". A source that is missing from the table still works and is merely
// logged as "<source>".
template <class R, std::size_t N>
std::string sourceName(const char* registry, const SourceEntry<R> (&table)[N], SourceRef R::*source) {
    for (const auto& [name, member] : table)
        if (member == source) return std::string(registry) + "." + name;
    return std::string(registry) + ".<source>";
}

// Runs fn on the source of the current instance; logs and skips when either is missing.
template <class R, std::size_t N, class F>
void withSource(const engine::Ref<R>& inst, const char* registry, const SourceEntry<R> (&table)[N],
                SourceRef R::*source, const char* action, F&& fn) {
    // Built on every call, also when nothing goes wrong, because engine::use takes it before the
    // outcome is known. A play of CatSound gives "SoundManager.CatSound.play".
    std::string what = sourceName(registry, table, source) + "." + action;
    engine::use(inst, what, [&](R& r) {
        if (engine::AudioSource* a = (r.*source).get())
            fn(*a);
        else
            engine::log(what + ": the source is not assigned; call skipped.");
    });
}

template <class R>
bool sourcePlaying(const engine::Ref<R>& inst, SourceRef R::*source) {
    // A missing instance or source counts as not playing and is not logged, unlike in withSource,
    // so repeated polling does not fill the log.
    R* r = inst.get();
    if (!r) return false;
    engine::AudioSource* a = (r->*source).get();
    return a && a->isPlaying();
}

// Picks an entry of `list` uniformly; -1 (logged) when the list is empty.
template <class T>
int pick(const std::vector<T>& list, std::string_view what) {
    if (list.empty()) {
        engine::log(std::string(what) + ": the list is empty; nothing played.");
        return -1;
    }
    // The size itself is passed as the upper bound, so range must exclude it for the result to be
    // a valid index. Callers have to test for the negative result of an empty list before they
    // index.
    return engine::Random::range(0, static_cast<int>(list.size()));
}

// Puts `clip` into `source` and plays it; logs and skips an unassigned source.
void playClip(const SourceRef& source, const engine::AudioClip& clip, std::string_view what) {
    engine::AudioSource* a = source.get();
    if (!a) {
        engine::log(std::string(what) + ": the audio source is not assigned; nothing played.");
        return;
    }
    // The clip has to be set before play(), or the source would start the previous one. It stays
    // in the source afterwards, so a later plain play of the same source repeats the last clip
    // chosen here.
    a->clip = clip;
    a->play();
}

// Scenes in which SoundManager::awake does not start the repeating CatSound. The names must match
// the active scene's name exactly.
constexpr std::string_view kScenesWithoutCat[] = {"SpaLevel", "DressUp", "BrushLevel", "HideSeekLevel",
                                                  "PlayingLevel"};

}  // namespace

// ---- SoundManager ---------------------------------------------------------------------------

void SoundManager::play(Source s) {
    // Works on Instance rather than on this object, so the call reaches the manager that woke
    // last.
    withSource(Instance, "SoundManager", kSoundManagerSources, s, "play",
               [](engine::AudioSource& a) { a.play(); });
}
void SoundManager::stop(Source s) {
    withSource(Instance, "SoundManager", kSoundManagerSources, s, "stop",
               [](engine::AudioSource& a) { a.stop(); });
}
bool SoundManager::isPlaying(Source s) {
    return sourcePlaying(Instance, s);
}

void SoundManager::awake() {
    // Set before the scene check, because the early return below must still leave a usable
    // instance in the scenes without the cat sound.
    Instance = this;
    const std::string& scene = gameObject().world().activeSceneName();
    for (std::string_view quiet : kScenesWithoutCat)
        if (scene == quiet) return;  // exact, case-sensitive
    // Started by name, so the string must match the one given to d.routine in describe().
    startCoroutine("PlayCatSound");
}

void SoundManager::PlayRandomSounds() {
    // This list holds whole sources, not clips as in the other two registries, so the chosen one
    // plays with its own settings. An unassigned entry is not replaced by another pick; the call
    // then only logs its index.
    int i = pick(RandomSounds, "SoundManager.PlayRandomSounds");
    if (i < 0) return;
    if (engine::AudioSource* a = engine::at(RandomSounds, i).get())
        a->play();
    else
        engine::log("SoundManager.PlayRandomSounds: RandomSounds[" + std::to_string(i) +
                    "] is not assigned.");
}

engine::Routine SoundManager::PlayCatSound() {
    // The wait comes first, so the sound is first heard 10 s after awake and not at the start of
    // the scene.
    co_await engine::waitSeconds(10);
    if (engine::AudioSource* a = CatSound.get())
        a->play();
    else
        engine::log("SoundManager.CatSound is not assigned; not played.");
    // Each run plays once and then starts the next by name, which repeats the sound about every 10
    // s. An unassigned CatSound does not end this: it is logged again in each round.
    startCoroutine("PlayCatSound");
}

void SoundManager::describe(engine::Describer<SoundManager>& d) {
    d.field("RandomSounds", &SoundManager::RandomSounds);
    // The table supplies every single source; only the list of random ones needs a line of its
    // own.
    for (const auto& [name, member] : kSoundManagerSources) d.field(name, member);
    d.method("PlayRandomSounds", &SoundManager::PlayRandomSounds);
    d.routine("PlayCatSound", &SoundManager::PlayCatSound);
}

// ---- SoundManager23 -------------------------------------------------------------------------

void SoundManager23::play(Source s) {
    withSource(instance, "SoundManager23", kSoundManager23Sources, s, "play",
               [](engine::AudioSource& a) { a.play(); });
}
void SoundManager23::stop(Source s) {
    withSource(instance, "SoundManager23", kSoundManager23Sources, s, "stop",
               [](engine::AudioSource& a) { a.stop(); });
}
bool SoundManager23::isPlaying(Source s) {
    return sourcePlaying(instance, s);
}

void SoundManager23::awake() {
    // A later awake replaces the earlier instance, and from then on play, stop and isPlaying use
    // the new one.
    instance = this;
}

void SoundManager23::RandomSpeakingSound() {
    int i = pick(SpeakingSoundClips, "SoundManager23.RandomSpeakingSound");
    if (i < 0) return;
    // All the clips go through the one SpeakingSound source, so a new choice replaces the clip of
    // the one before.
    playClip(SpeakingSound, engine::at(SpeakingSoundClips, i), "SoundManager23.RandomSpeakingSound");
}

void SoundManager23::describe(engine::Describer<SoundManager23>& d) {
    for (const auto& [name, member] : kSoundManager23Sources) d.field(name, member);
    d.field("SpeakingSoundClips", &SoundManager23::SpeakingSoundClips);
    d.method("RandomSpeakingSound", &SoundManager23::RandomSpeakingSound);
}

// ---- sound5 ---------------------------------------------------------------------------------

void sound5::play(Source s) {
    withSource(instance, "sound5", kSound5Sources, s, "play", [](engine::AudioSource& a) { a.play(); });
}
void sound5::stop(Source s) {
    withSource(instance, "sound5", kSound5Sources, s, "stop", [](engine::AudioSource& a) { a.stop(); });
}
bool sound5::isPlaying(Source s) {
    return sourcePlaying(instance, s);
}

void sound5::awake() {
    instance = this;
    // Replaces whatever ac held before, including a value given by the scene, with the source on
    // this component's own object.
    ac = getComponent<engine::AudioSource>();
}

void sound5::PlayRandomSound() {
    int i = pick(RandomSounds, "sound5.PlayRandomSound");
    if (i < 0) return;
    playClip(ac, engine::at(RandomSounds, i), "sound5.PlayRandomSound");
}

void sound5::PlayCorrectSound(int num) {
    // The index comes from the caller, so it is checked here and not clamped. With three entries,
    // 0 to 2 play, while -1 and 3 are logged and leave ac untouched.
    if (!engine::inRange(CorrectSounds.size(), num)) {
        engine::log("sound5.PlayCorrectSound: index " + std::to_string(num) + " is outside CorrectSounds (" +
                    std::to_string(CorrectSounds.size()) + " entries); nothing played.");
        return;
    }
    playClip(ac, engine::at(CorrectSounds, num), "sound5.PlayCorrectSound");
}

void sound5::describe(engine::Describer<sound5>& d) {
    // Written out by hand instead of looping over kSound5Sources, with the clip lists placed
    // between the sources.
    d.field("ac", &sound5::ac);
    d.field("RandomSounds", &sound5::RandomSounds);
    d.field("BoyMove", &sound5::BoyMove);
    d.field("wrongsound", &sound5::wrongsound);
    d.field("Sparksound", &sound5::Sparksound);
    d.field("CorrectSounds", &sound5::CorrectSounds);
    d.method("PlayRandomSound", &sound5::PlayRandomSound);
    d.method("PlayCorrectSound", &sound5::PlayCorrectSound);
}

void registerSoundRegistries(engine::Registry& registry) {
    // The strings are the type names by which scenes ask for these components, so they must stay
    // as the scenes spell them.
    registry.add<SoundManager>("SoundManager");
    registry.add<SoundManager23>("SoundManager23");
    registry.add<sound5>("sound5");
}

}  // namespace shell
