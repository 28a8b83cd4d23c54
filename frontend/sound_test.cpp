// Playback through SDL_mixer as the audio sources ask, on SDL's dummy audio driver: a play takes
// a channel at the source's volume, volume changes follow, a restart keeps one channel, and a
// source that stops, ends on the clock, or goes inactive has its channel halted. A clip without
// a file stays silent. Uses the project's own clips under assets/sounds/.
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "engine/present/present.h"
#include "engine/testing/sim.h"
#include "frontend/sound.h"

namespace {

using engine::Json;

Json source(const char* name, const char* clip, bool loop, float volume) {
    return Json{{"name", name},
                {"components", Json::array({Json{{"type", "AudioSource"},
                                                 {"clip", clip},
                                                 {"loop", loop},
                                                 {"volume", volume},
                                                 {"playOnAwake", false}}})}};
}

// The volumes of the channels that play, lowest first.
std::vector<int> playingVolumes() {
    std::vector<int> v;
    for (int ch = 0; ch < Mix_AllocateChannels(-1); ++ch)
        if (Mix_Playing(ch)) v.push_back(Mix_Volume(ch, -1));
    std::sort(v.begin(), v.end());
    return v;
}

TEST(Sound, PlaysTheSourcesAsTheyAsk) {
    engine::registerPresent();
    engine::testing::Sim sim(Json{{"name", "SoundFixture"},
                                  {"objects", Json::array({source("Chime", "CompletionSound", false, 0.5f),
                                                           source("Cry", "BabyCry", true, 1.0f),
                                                           source("Silent", "NoSuchClip", false, 1.0f)})}});
    auto& chime = sim.get<engine::AudioSource>("Chime");
    auto& cry = sim.get<engine::AudioSource>("Cry");
    auto& silent = sim.get<engine::AudioSource>("Silent");
    // Set here as well as by ctest: the discovered tests receive only the first entry of the
    // frontend's test environment.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    frontend::Sound sound;
    ASSERT_TRUE(sound.available()) << "no audio on the dummy driver";
    using V = std::vector<int>;

    sound.sync(sim.world());
    EXPECT_EQ(playingVolumes(), V{});
    chime.play();
    cry.play();
    silent.play();
    sound.sync(sim.world());
    EXPECT_EQ(playingVolumes(), (V{MIX_MAX_VOLUME / 2, MIX_MAX_VOLUME}));

    chime.volume = 0.25f;
    chime.play();  // a restart keeps the one channel
    sound.sync(sim.world());
    EXPECT_EQ(playingVolumes(), (V{MIX_MAX_VOLUME / 4, MIX_MAX_VOLUME}));

    cry.stop();
    sound.sync(sim.world());
    EXPECT_EQ(playingVolumes(), V{MIX_MAX_VOLUME / 4});

    // Past the chime's length on the clock it has ended; the looping cry plays on past its own.
    cry.play();
    sim.fixedSteps(200);
    EXPECT_FALSE(chime.isPlaying());
    ASSERT_TRUE(cry.isPlaying());
    sound.sync(sim.world());
    EXPECT_EQ(playingVolumes(), V{MIX_MAX_VOLUME});

    sim.obj("Cry").setActive(false);
    sound.sync(sim.world());
    EXPECT_EQ(playingVolumes(), V{});
}

}  // namespace
