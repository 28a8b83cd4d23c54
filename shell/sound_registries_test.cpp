/*
 * Builds small scenes as JSON, runs them in a Sim and judges the sound registries by their effect
 * on audio sources and by the lines they log. A test calls setUp, builds its scene, takes
 * references from the Sim, then drives the registry through the static helpers, direct calls or
 * engine::callMethod. Play counts are compared with a value read beforehand, and the log is mostly
 * cleared before a step whose message matters, so that earlier activity cannot satisfy a check.
 */
#include "shell/sound_registries.h"

#include <map>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/instance.h"
#include "engine/engine.h"
#include "engine/present/present.h"
#include "engine/testing/sim.h"

namespace {

using engine::AudioSource;
using engine::Json;
using engine::testing::Sim;
using shell::sound5;
using shell::SoundManager;
using shell::SoundManager23;

// Scene JSON names components by type string, so the types must be registered before a Sim is
// built. Each test calls this first.
void setUp() {
    engine::registerEngine();
    shell::registerSoundRegistries(engine::Registry::global());
}

// An object with an audio source that does not play by itself.
Json sourceObject(const std::string& name, const std::string& clip = "clip") {
    Json o = {{"name", name}};
    // Kept silent at load, so play counts and isPlaying show only what the registry under test
    // did. Tests put the object at the scene root, which is why fields refer to it as "/" plus its
    // name.
    o["components"] = Json::array({Json{{"type", "AudioSource"}, {"clip", clip}, {"playOnAwake", false}}});
    return o;
}

// The scene name is a parameter because the cat loop decides by it. The registry must stay the
// first object, with SoundManager as its first component: the random player test reaches into
// objects[0] and components[0] to add its list.
Json soundManagerScene(const std::string& sceneName) {
    Json scene = {{"name", sceneName}};
    scene["objects"] = Json::array({Json{
        {"name", "Sounds"},
        {"components",
         Json::array({Json{{"type", "SoundManager"}, {"CatSound", "/Cat"}, {"HappySound", "/Happy"}}})}}});
    scene["objects"].push_back(sourceObject("Cat"));
    scene["objects"].push_back(sourceObject("Happy"));
    return scene;
}

// ---- the cat loop ---------------------------------------------------------------------------

TEST(SoundManager, PlaysTheCatEveryTenSecondsOutsideFiveScenes) {
    setUp();
    struct Case {
        const char* scene;
        bool cat;
    };
    // "spalevel" differs from "SpaLevel" only in case and still expects the cat, so the name match
    // is case-sensitive.
    const Case cases[] = {
        {"SpaLevel", false},     {"DressUp", false}, {"BrushLevel", false}, {"HideSeekLevel", false},
        {"PlayingLevel", false}, {"spalevel", true}, {"DiaperLevel", true}, {"Fixture", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.scene);
        Sim sim(soundManagerScene(c.scene));
        auto& cat = sim.get<AudioSource>("Cat");
        // Frames of 1/16 s: 10 s is exactly 160 frames.
        std::vector<uint32_t> plays{cat.playCount()};
        // 481 frames go one past the third play: the count rises at 160, 320 and 480, and the last
        // frame shows that it does not rise again at once.
        for (int f = 1; f <= 481; ++f) {
            sim.frame(1.0f / 16);
            plays.push_back(cat.playCount());
        }
        const uint32_t base = plays[0];
        for (int f = 0; f <= 481; ++f) {
            // Integer division gives the steps: 159 / 160 is 0 and 160 / 160 is 1, so a play one
            // frame early or late fails.
            const uint32_t expected = c.cat ? static_cast<uint32_t>(f / 160) : 0u;
            EXPECT_EQ(plays[static_cast<std::size_t>(f)] - base, expected) << "frame " << f;
        }
    }
}

// Splits one interval around a pause: 20 frames of 0.25 s give 5 s, the 200 paused frames add
// none, 19 more reach 9.75 s and the last reaches 10 s. A loop on real time would play during the
// pause; one that restarted its wait would still be silent at the end.
TEST(SoundManager, TheCatLoopStandsStillWhileTheTimeScaleIsZero) {
    setUp();
    Sim sim(soundManagerScene("Fixture"));
    auto& cat = sim.get<AudioSource>("Cat");
    const uint32_t base = cat.playCount();
    for (int f = 0; f < 20; ++f) sim.frame(0.25f);  // 5 s of game time
    sim.world().time().timeScale = 0;
    for (int f = 0; f < 200; ++f) sim.frame(0.25f);
    EXPECT_EQ(cat.playCount(), base);
    sim.world().time().timeScale = 1;
    for (int f = 0; f < 19; ++f) sim.frame(0.25f);
    EXPECT_EQ(cat.playCount(), base);
    sim.frame(0.25f);
    EXPECT_EQ(cat.playCount(), base + 1) << "10 s of game time after the registry woke";
}

// ---- instances and the helpers --------------------------------------------------------------

TEST(SoundRegistries, HelpersPlayThroughTheInstanceAndSkipWithALineWhenSomethingIsMissing) {
    setUp();
    Json scene = soundManagerScene("Fixture");
    scene["objects"].push_back(
        Json{{"name", "Oven"},
             {"components", Json::array({Json{{"type", "SoundManager23"}, {"DoorSound", "/Door"}}})}});
    scene["objects"].push_back(sourceObject("Door"));
    // The AudioSource shares the object with sound5 and no field names it, because `ac` is taken
    // from the registry's own object on waking.
    scene["objects"].push_back(
        Json{{"name", "Quiz"},
             {"components", Json::array({Json{{"type", "AudioSource"}, {"playOnAwake", false}},
                                         Json{{"type", "sound5"}, {"BoyMove", "/Boy"}}})}});
    scene["objects"].push_back(sourceObject("Boy"));
    Sim sim(scene);
    EXPECT_EQ(SoundManager::Instance.get(), &sim.get<SoundManager>("Sounds"));
    EXPECT_EQ(SoundManager23::Instance().get(), &sim.get<SoundManager23>("Oven"));
    EXPECT_EQ(sound5::Instance().get(), &sim.get<sound5>("Quiz"));
    EXPECT_EQ(sound5::instance->ac.get(), &sim.get<AudioSource>("Quiz")) << "its own audio source";

    SoundManager::play(&SoundManager::HappySound);
    SoundManager23::play(&SoundManager23::DoorSound);
    sound5::play(&sound5::BoyMove);
    EXPECT_TRUE(SoundManager::isPlaying(&SoundManager::HappySound));
    EXPECT_TRUE(SoundManager23::isPlaying(&SoundManager23::DoorSound));
    EXPECT_TRUE(sound5::isPlaying(&sound5::BoyMove));
    SoundManager::stop(&SoundManager::HappySound);
    // Asks the source itself: the isPlaying helper also returns false for a missing instance or
    // source, so it could not prove that stop got through.
    EXPECT_FALSE(sim.get<AudioSource>("Happy").isPlaying());

    sim.log().clear();
    // RubSound and ProperMixture are left out of the scene, so here the instance exists and only
    // the source is missing, which has a log line of its own.
    SoundManager::play(&SoundManager::RubSound);
    SoundManager23::stop(&SoundManager23::ProperMixture);
    EXPECT_FALSE(SoundManager::isPlaying(&SoundManager::RubSound));
    EXPECT_TRUE(sim.log().has("SoundManager.RubSound.play: the source is not assigned; call skipped."));
    EXPECT_TRUE(
        sim.log().has("SoundManager23.ProperMixture.stop: the source is not assigned; call skipped."));

    // A scene without registries: the instances read as absent and every call is a logged no-op.
    sim.world().loadSceneFromJson(Json::parse(R"({"name": "Bare", "objects": [{"name": "Empty"}]})"),
                                  "<Bare>");
    // Nothing here resets the instances; as Refs they turn empty once the old scene's registries
    // are gone.
    EXPECT_FALSE(SoundManager::Instance);
    EXPECT_FALSE(SoundManager23::instance);
    EXPECT_FALSE(sound5::instance);
    sim.log().clear();
    SoundManager::play(&SoundManager::HappySound);
    SoundManager23::play(&SoundManager23::DoorSound);
    sound5::stop(&sound5::BoyMove);
    EXPECT_FALSE(SoundManager::isPlaying(&SoundManager::HappySound));
    EXPECT_TRUE(sim.log().has("No instance for SoundManager.HappySound.play; call skipped."));
    EXPECT_TRUE(sim.log().has("No instance for SoundManager23.DoorSound.play; call skipped."));
    EXPECT_TRUE(sim.log().has("No instance for sound5.BoyMove.stop; call skipped."));
    sim.frame();
    EXPECT_FALSE(sim.log().contains("Exception"));

    // The next scene's registry takes the instance over.
    sim.world().loadSceneFromJson(soundManagerScene("Next"), "<Next>");
    EXPECT_EQ(SoundManager::Instance.get(), &sim.get<SoundManager>("Sounds"));
}

// Uses each source name both as a component field and as the object it points to, then reads the
// field back as a path. A name that is not described fails the field lookup; two names bound to
// one member fail because both read back the same path.
TEST(SoundRegistries, EveryNamedSourceLoadsFromTheScene) {
    setUp();
    struct Registry {
        const char* type;
        std::vector<const char*> sources;
    };
    const Registry registries[] = {
        {"SoundManager",
         {"CatSound",     "dragSound",   "powderSound",  "binSound",      "RubSound",    "CompletionSound",
          "TouchSound",   "BlastSound",  "BubbleGen",    "DropSound",     "ShowerSound", "TowelSound",
          "DryerSound",   "ToySound",    "WaterSound",   "HappySound",    "Drop",        "JumpSound",
          "Movement",     "SlideSound",  "SugarSound",   "LiquadSound",   "HideSound",   "findme",
          "found",        "Notfound",    "joy",          "Teeth",         "guggle",      "chaneDress",
          "chaneBlanket", "buttonsound", "MachineSound", "DrinkingSound", "EatSound"}},
        {"SoundManager23",
         {"LiquadSound", "DoorSound", "OvenSound", "ApplySound", "LeaveSound", "SpeakingSound",
          "OvenDoneSpeakSOund", "cakeEatSpeaksSound", "cakeEatSpeaksSound2", "MachineSound", "putAllAccessry",
          "putCream", "CutingSpeak", "putDough", "ProperMixture"}},
        {"sound5", {"BoyMove", "wrongsound", "Sparksound"}},
    };
    for (const Registry& r : registries) {
        SCOPED_TRACE(r.type);
        Json component = {{"type", r.type}};
        Json scene = {{"name", "Fixture"}, {"objects", Json::array()}};
        for (const char* s : r.sources) {
            component[s] = std::string("/") + s;
            scene["objects"].push_back(sourceObject(s));
        }
        scene["objects"].push_back(Json{{"name", "Registry"}, {"components", Json::array({component})}});
        Sim sim(scene);
        const engine::Component* registry = nullptr;
        for (const auto& c : sim.obj("Registry").components())
            if (c->typeName() == r.type) registry = c.get();
        ASSERT_NE(registry, nullptr);
        for (const char* s : r.sources) {
            const engine::FieldInfo* field = registry->typeInfo()->field(s);
            ASSERT_NE(field, nullptr) << s;
            EXPECT_EQ(field->write(*registry), std::string("/") + s) << s;
        }
    }
}

// ---- the players ----------------------------------------------------------------------------

TEST(SoundManager, PlayRandomSoundsPicksEverySourceAndSkipsAnEmptyList) {
    setUp();
    Json scene = soundManagerScene("Fixture");
    scene["objects"][0]["components"][0]["RandomSounds"] = {"/R0", "/R1", "/R2"};
    for (const char* n : {"R0", "R1", "R2"}) scene["objects"].push_back(sourceObject(n));
    Sim sim(scene, 7);
    auto& manager = sim.get<SoundManager>("Sounds");
    std::map<std::string, uint32_t> before;
    for (const char* n : {"R0", "R1", "R2"}) before[n] = sim.get<AudioSource>(n).playCount();
    for (int i = 0; i < 300; ++i) EXPECT_TRUE(engine::callMethod(manager, "PlayRandomSounds"));
    uint32_t total = 0;
    for (const char* n : {"R0", "R1", "R2"}) {
        uint32_t played = sim.get<AudioSource>(n).playCount() - before[n];
        // A uniform pick gives about 100 plays per source in 300 calls, with a standard deviation
        // near 8, so 60 leaves a wide margin yet still catches a source that is rarely or never
        // picked.
        EXPECT_GT(played, 60u) << n;
        total += played;
    }
    EXPECT_EQ(total, 300u) << "one source per call, a playing one restarted";

    manager.RandomSounds.clear();
    sim.log().clear();
    manager.PlayRandomSounds();
    EXPECT_TRUE(sim.log().has("SoundManager.PlayRandomSounds: the list is empty; nothing played."));
}

TEST(SoundManager23, RandomSpeakingSoundCutsOffTheLineStillPlaying) {
    setUp();
    Json scene = Json::parse(R"({"name": "Fixture", "objects": [
        {"name": "Oven", "components": [{"type": "SoundManager23", "SpeakingSound": "/Speaker",
                                        "SpeakingSoundClips": ["a", "b"]}]}]})");
    scene["objects"].push_back(sourceObject("Speaker", ""));
    Sim sim(scene, 3);
    auto& oven = sim.get<SoundManager23>("Oven");
    auto& speaker = sim.get<AudioSource>("Speaker");
    std::set<std::string> heard;
    bool repeated = false;
    std::string last;
    // Over 40 uniform picks from two clips, missing one clip and never repeating one each have a
    // chance of 1 in 2^39, so the checks after the loop can expect both clips and a repeat.
    for (int i = 0; i < 40; ++i) {
        const uint32_t plays = speaker.playCount();
        oven.RandomSpeakingSound();
        EXPECT_EQ(speaker.playCount(), plays + 1);
        EXPECT_TRUE(speaker.isPlaying());
        EXPECT_EQ(speaker.time(), 0.0f) << "started from the beginning";
        repeated = repeated || speaker.clip.name == last;
        last = speaker.clip.name;
        heard.insert(last);
        // Moves playback on between picks, so the zero time checked on the next pass comes from a
        // restart and not from a source that never advanced.
        sim.frame(0.05f);
    }
    EXPECT_EQ(heard, (std::set<std::string>{"a", "b"}));
    EXPECT_TRUE(repeated) << "the same line may come twice in a row";

    oven.SpeakingSoundClips.clear();
    sim.log().clear();
    const uint32_t plays = speaker.playCount();
    // callMethod still returns true when the player skips, so its result does not tell whether
    // anything was played; the play count does.
    EXPECT_TRUE(engine::callMethod(oven, "RandomSpeakingSound"));
    EXPECT_EQ(speaker.playCount(), plays);
    EXPECT_TRUE(sim.log().has("SoundManager23.RandomSpeakingSound: the list is empty; nothing played."));
}

TEST(sound5, PlayersFillItsOwnSourceAndSkipAnIndexOutsideTheList) {
    setUp();
    Sim sim(Json::parse(R"({"name": "Fixture", "objects": [
        {"name": "Quiz", "components": [
            {"type": "AudioSource", "playOnAwake": false},
            {"type": "sound5", "RandomSounds": ["r"], "CorrectSounds": ["c0", "c1", "c2"]}]}]})"));
    auto& quiz = sim.get<sound5>("Quiz");
    auto& ac = sim.get<AudioSource>("Quiz");
    struct Case {
        int num;
        const char* clip;  // nullptr: nothing played
    };
    // 2 and 3 lie on either side of the end of the three-entry list and -1 lies below it; the
    // final 1 shows that a skipped call leaves the player usable.
    const Case cases[] = {{0, "c0"}, {2, "c2"}, {3, nullptr}, {-1, nullptr}, {1, "c1"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.num);
        const uint32_t plays = ac.playCount();
        // Copied before the call to show that a skip leaves the previous clip in place: after num
        // 2, both 3 and -1 must still find "c2".
        const std::string clip = ac.clip.name;
        sim.log().clear();
        EXPECT_TRUE(engine::callMethod(quiz, "PlayCorrectSound", engine::Arg::of(c.num)));
        if (c.clip) {
            EXPECT_EQ(ac.clip.name, c.clip);
            EXPECT_EQ(ac.playCount(), plays + 1);
        } else {
            EXPECT_EQ(ac.clip.name, clip);
            EXPECT_EQ(ac.playCount(), plays);
            EXPECT_TRUE(sim.log().contains("is outside CorrectSounds (3 entries); nothing played."));
        }
    }
    // A single entry makes the random pick certain, so the clip can be named.
    EXPECT_TRUE(engine::callMethod(quiz, "PlayRandomSound"));
    EXPECT_EQ(ac.clip.name, "r");
    EXPECT_TRUE(ac.isPlaying());

    quiz.RandomSounds.clear();
    sim.log().clear();
    quiz.PlayRandomSound();
    EXPECT_TRUE(sim.log().has("sound5.PlayRandomSound: the list is empty; nothing played."));
}

// The object has no AudioSource, so `ac` stays empty. Both lists are filled and index 0 is valid,
// which leaves the missing source as the only reason to skip; each player must log it once.
TEST(sound5, WithoutAnAudioSourceOfItsOwnThePlayersSkip) {
    setUp();
    Sim sim(Json::parse(R"({"name": "Fixture", "objects": [
        {"name": "Quiz", "components": [{"type": "sound5", "RandomSounds": ["r"], "CorrectSounds": ["c0"]}]}]})"));
    auto& quiz = sim.get<sound5>("Quiz");
    quiz.PlayRandomSound();
    quiz.PlayCorrectSound(0);
    EXPECT_EQ(sim.log().count("sound5.PlayRandomSound: the audio source is not assigned; nothing played."),
              1);
    EXPECT_EQ(sim.log().count("sound5.PlayCorrectSound: the audio source is not assigned; nothing played."),
              1);
}

}  // namespace
