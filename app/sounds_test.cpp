// The sounds of the built scenes: every clip a scene of scenes/build.json names (in any field of
// any component) has its file, SDL_mixer decodes it (through SDL's dummy audio driver, no sound
// card needed), the clock's length of the clip is the file's, and the sound is soft and clean:
// no clipping, a normalised level, silence at both ends of a one-shot, and for a clip a scene
// loops, an end that joins its start without a jump.
#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <map>
#include <set>

#include "app/games.h"
#include "engine/engine.h"
#include "engine/present/audio.h"

namespace {

using engine::Json;

struct ClipUse {
    std::set<std::string> scenes;
    bool looped = false;
};

// A clip field writes as {"name", "length"}; lists of clips as lists of those.
void collectClips(const Json& j, const std::string& scene, std::map<std::string, ClipUse>& clips) {
    if (j.is_object() && j.size() == 2 && j.contains("name") && j["name"].is_string() && j.contains("length") &&
        j["length"].is_number()) {
        clips[j["name"].get<std::string>()].scenes.insert(scene);
        return;
    }
    if (j.is_structured())
        for (const Json& v : j) collectClips(v, scene, clips);
}

std::map<std::string, ClipUse> clipsOfTheBuiltScenes() {
    engine::registerEngine();
    app::registerGames();
    engine::SceneCatalog catalog = engine::SceneCatalog::load("scenes");
    std::map<std::string, ClipUse> clips;
    for (const std::string& scene : catalog.scenes) {
        engine::World world;
        world.setScenes(catalog);
        world.loadSceneNow(scene);
        for (engine::GameObject* g : world.objects())
            for (const auto& c : g->components()) {
                const engine::TypeInfo* type = engine::Registry::global().find(std::type_index(typeid(*c)));
                if (!type) continue;
                for (const engine::FieldInfo& f : type->fields) collectClips(f.write(*c), scene, clips);
                if (auto* s = dynamic_cast<const engine::AudioSource*>(c.get()); s && s->loop && s->clip)
                    clips[s->clip.name].looped = true;
            }
    }
    return clips;
}

double dbfs(double amplitude) {
    return 20 * std::log10(std::max(amplitude, 1e-9) / 32768.0);
}

class Mixer {
public:
    Mixer() {
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return;
        // The file's own rate and a single channel, with no changes allowed: chunks hold the samples.
        open_ = Mix_OpenAudioDevice(44100, AUDIO_S16SYS, 1, 1024, nullptr, 0) == 0;
        if (open_) Mix_Init(MIX_INIT_OGG);
    }
    ~Mixer() {
        if (open_) {
            Mix_CloseAudio();
            Mix_Quit();
        }
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
    bool open() const { return open_; }

private:
    bool open_ = false;
};

TEST(Sounds, EveryClipTheBuiltScenesNameHasAFileTheMixerPlays) {
    std::map<std::string, ClipUse> clips = clipsOfTheBuiltScenes();
    ASSERT_FALSE(clips.empty()) << "no clip found in the built scenes";
    Mixer mixer;
    ASSERT_TRUE(mixer.open()) << "no audio through the dummy driver: " << SDL_GetError();

    std::uintmax_t total = 0;
    for (const auto& [clip, use] : clips) {
        std::string where = clip + " (in " + ::testing::PrintToString(use.scenes) + ")";
        std::filesystem::path file = engine::assetsDir() / "sounds" / (clip + ".ogg");
        if (!std::filesystem::exists(file)) {
            ADD_FAILURE() << where << ": no file " << file;
            continue;
        }
        total += std::filesystem::file_size(file);
        Mix_Chunk* chunk = Mix_LoadWAV(file.string().c_str());
        if (!chunk) {
            ADD_FAILURE() << where << ": SDL_mixer cannot decode " << file << ": " << Mix_GetError();
            continue;
        }
        const auto* samples = reinterpret_cast<const int16_t*>(chunk->abuf);
        std::size_t n = chunk->alen / sizeof(int16_t);
        EXPECT_GT(n, 0u) << where;
        if (n == 0) {
            Mix_FreeChunk(chunk);
            continue;
        }
        EXPECT_NEAR(engine::SoundCatalog::global().length(clip), static_cast<double>(n) / 44100, 0.002) << where;
        double peak = 0, sum = 0;
        for (std::size_t i = 0; i < n; ++i) {
            peak = std::max(peak, std::abs(static_cast<double>(samples[i])));
            sum += static_cast<double>(samples[i]) * samples[i];
        }
        double rms = std::sqrt(sum / static_cast<double>(n));
        EXPECT_LE(dbfs(peak), -1.0) << where << ": too close to clipping";
        EXPECT_LE(dbfs(rms), -12.0) << where << ": too loud";
        EXPECT_GE(dbfs(rms), -24.0) << where << ": too quiet";
        double first = samples[0], last = samples[n - 1];
        if (use.looped) {
            EXPECT_LE(dbfs(std::abs(last - first)), -34.0) << where << ": the loop jumps where it joins";
        } else {
            EXPECT_LE(dbfs(std::abs(first)), -40.0) << where << ": starts with a click";
            EXPECT_LE(dbfs(std::abs(last)), -40.0) << where << ": ends with a click";
        }
        Mix_FreeChunk(chunk);
    }
    EXPECT_LT(total, 2u * 1024 * 1024) << "the sounds of the built scenes take " << total << " bytes";
    std::cout << clips.size() << " clips, " << total << " bytes\n";
}

}  // namespace
