// Audio sources: playing state by the clock and the clip's length, restarts, stops, time scale,
// enable rules and clip lengths from the sound catalogue or the scene.
#include <gtest/gtest.h>

#include "engine/present/present.h"
#include "engine/testing/sim.h"

namespace {

using engine::Json;
using engine::testing::Sim;

// Builds a scene with one object, Speaker, that carries one AudioSource. The clip is passed as
// JSON so that a test can give a bare name, an object with a name and length, or null. playOnAwake
// is off unless asked for, so a test decides itself when playback starts.
Json sourceScene(Json clip, bool loop, bool playOnAwake = false) {
    return Json{
        {"name", "Fixture"},
        {"objects", Json::array({Json{{"name", "Speaker"},
                                      {"components", Json::array({Json{{"type", "AudioSource"},
                                                                       {"clip", clip},
                                                                       {"loop", loop},
                                                                       {"playOnAwake", playOnAwake}}})}}})}};
}

struct ClockCase {
    const char* name;
    float length;
    bool loop;
    int frames;  // frames of 0.02 s after play
    bool playing;
};

class AudioClock : public ::testing::TestWithParam<ClockCase> {};

// No step is taken before play(), so the frames count from the start time. 24 frames make 0.48 s
// and the 0.5 s clip still plays; 25 make 0.5 s, which is within the tolerance of the end.
TEST_P(AudioClock, IsPlayingUntilTheLengthHasPassed) {
    // Comes before the Sim so that the scene's component type names are known when it is built;
    // repeated calls return at once, so every test can make this one.
    engine::registerPresent();
    const ClockCase& c = GetParam();
    Sim sim(sourceScene(Json{{"name", "Clip"}, {"length", c.length}}, c.loop));
    auto& s = sim.get<engine::AudioSource>("Speaker");
    s.play();
    sim.fixedSteps(c.frames);
    EXPECT_EQ(s.isPlaying(), c.playing);
}

INSTANTIATE_TEST_SUITE_P(Table, AudioClock,
                         ::testing::Values(ClockCase{"JustStarted", 0.5f, false, 0, true},
                                           ClockCase{"OneFrameShort", 0.5f, false, 24, true},
                                           // 25 frames of 0.02 reach 0.5 within float noise: ended.
                                           ClockCase{"AtTheLength", 0.5f, false, 25, false},
                                           ClockCase{"WellAfter", 0.5f, false, 100, false},
                                           ClockCase{"LoopKeepsPlaying", 0.5f, true, 100, true},
                                           ClockCase{"EmptyClipNeverPlays", 0.0f, false, 0, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(AudioSource, PlayRestartsFromTheStartAndStopEndsIt) {
    engine::registerPresent();
    Sim sim(sourceScene(Json{{"name", "Clip"}, {"length", 0.1}}, false));
    auto& s = sim.get<engine::AudioSource>("Speaker");
    s.play();
    sim.fixedSteps(4);
    EXPECT_NEAR(s.time(), 0.08f, 1e-5);
    uint32_t count = s.playCount();
    s.play();
    EXPECT_EQ(s.playCount(), count + 1);
    // Eight frames since the first play() make 0.16 s, past the 0.1 s clip, so it can still be
    // playing here just because the second play() moved the start time.
    sim.fixedSteps(4);
    EXPECT_TRUE(s.isPlaying());  // 0.08 s into the restarted clip
    s.stop();
    EXPECT_FALSE(s.isPlaying());
    EXPECT_EQ(s.time(), 0.0f);
}

TEST(AudioSource, TheTimeScaleDoesNotPauseSounds) {
    engine::registerPresent();
    Sim sim(sourceScene(Json{{"name", "Clip"}, {"length", 0.1}}, false));
    auto& s = sim.get<engine::AudioSource>("Speaker");
    // This call names no Sim, so the test sets the scale back to 1 at its end to keep the zero
    // from reaching later tests.
    engine::Time::setTimeScale(0);
    s.play();
    // Five frames of 0.02 s make the clip's 0.1 s in unscaled time, while scaled time stands
    // still.
    sim.fixedSteps(5);
    EXPECT_FALSE(s.isPlaying());
    engine::Time::setTimeScale(1);
}

TEST(AudioSource, PlayOnAwakeDisableAndInactiveObjects) {
    engine::registerPresent();
    Sim sim(sourceScene("Chime", false, true));
    auto& s = sim.get<engine::AudioSource>("Speaker");
    EXPECT_TRUE(s.isPlaying());
    // Disabling reaches stop() through onDisable(), so enabling again starts the clip over instead
    // of resuming it.
    s.setEnabled(false);
    EXPECT_FALSE(s.isPlaying());
    // Emptied so that the message looked for below has to come from the play() call that follows.
    sim.log().clear();
    s.play();
    EXPECT_FALSE(s.isPlaying());
    EXPECT_TRUE(sim.log().contains("Can not play a disabled audio source"));
    s.setEnabled(true);  // playOnAwake plays again on every enable
    EXPECT_TRUE(s.isPlaying());
    sim.obj("Speaker").setActive(false);
    EXPECT_FALSE(s.isPlaying());
}

TEST(AudioClip, LengthsComeFromTheSceneOrTheCatalogue) {
    engine::registerPresent();
    // Goes into the global catalogue, before the scenes that look the name up are built.
    engine::SoundCatalog::global().add("Chime", 2.5f);
    struct Case {
        Json value;
        std::string name;
        float length;
    };
    // A bare name, or an object without a length, takes the catalogue's length, or 1 s for an
    // unlisted name. A length in the scene wins over the catalogue, here 0.25 over 2.5, and null
    // gives an empty clip.
    std::vector<Case> cases = {
        {"Chime", "Chime", 2.5f},
        {"NotCatalogued", "NotCatalogued", 1.0f},
        {Json{{"name", "Chime"}, {"length", 0.25}}, "Chime", 0.25f},
        {Json{{"name", "Chime"}}, "Chime", 2.5f},
        {nullptr, "", 0.0f},
    };
    for (const auto& c : cases) {
        Sim sim(sourceScene(c.value, false));
        auto& s = sim.get<engine::AudioSource>("Speaker");
        EXPECT_EQ(s.clip.name, c.name) << c.value.dump();
        EXPECT_FLOAT_EQ(s.clip.length, c.length) << c.value.dump();
    }
    // A negative length and an unexpected key both make the scene fail to load; volume is a field
    // of the source, not of the clip.
    EXPECT_THROW(Sim(sourceScene(Json{{"name", "x"}, {"length", -1}}, false)), std::exception);
    EXPECT_THROW(Sim(sourceScene(Json{{"name", "x"}, {"volume", 1}}, false)), std::exception);
}

}  // namespace
