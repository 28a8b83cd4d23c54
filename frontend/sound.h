// Playback of the world's audio sources through SDL_mixer: a source that starts playing (a new
// play count) gets a channel with its clip's file, looped when the source loops, at its volume; a
// source that stops playing, or is gone, has its channel halted. Clips are files under
// assets/sounds/ named after the clip (.wav, .ogg or .mp3); a clip without a file is silent.
// Without an audio device this does nothing. Internal to the front end.
#pragma once
#include <SDL.h>
#include <SDL_mixer.h>

#include <cstdint>
#include <map>
#include <string>
#include <unordered_map>

#include "engine/core/world.h"

namespace frontend {

class Sound {
public:
    Sound();
    ~Sound();
    Sound(const Sound&) = delete;
    Sound& operator=(const Sound&) = delete;

    bool available() const { return open_; }
    void sync(engine::World& world);

private:
    Mix_Chunk* chunk(const std::string& clip);
    struct Playing {
        int channel = -1;
        uint32_t playCount = 0;
        Mix_Chunk* chunk = nullptr;
        bool seen = false;
        bool started = false;
    };
    bool open_ = false;
    std::map<std::string, Mix_Chunk*, std::less<>> chunks_;
    std::unordered_map<uint64_t, Playing> playing_;
};

}  // namespace frontend
