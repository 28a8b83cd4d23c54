/*
 * Compares what the audio sources report with what was last started for each, and brings the mixer
 * channels into line. The constructor opens the device, and open_ gates both sync and the
 * destructor. A sync marks the entries of playing_ it meets as seen, starts or adjusts their
 * channels, then halts and erases the unseen ones. chunk() loads a clip at its first play and
 * keeps it until destruction.
 */
#include "frontend/sound.h"

#include <cmath>
#include <filesystem>
#include <iostream>

#include "engine/present/present.h"

namespace frontend {

Sound::Sound() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return;
    if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        std::cerr << "frontend: no audio: " << Mix_GetError() << "\n";
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return;
    }
    Mix_Init(MIX_INIT_OGG | MIX_INIT_MP3);
    Mix_AllocateChannels(32);
    open_ = true;
}

// Chunks are freed before the device is closed. When opening failed there is nothing to undo here,
// as the constructor has already shut the subsystem.
Sound::~Sound() {
    if (!open_) return;
    Mix_HaltChannel(-1);
    for (auto& [k, c] : chunks_)
        if (c) Mix_FreeChunk(c);
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

Mix_Chunk* Sound::chunk(const std::string& clip) {
    auto it = chunks_.find(clip);
    if (it != chunks_.end()) return it->second;
    Mix_Chunk* c = nullptr;
    std::filesystem::path dir = engine::assetsDir() / "sounds";
    for (const char* ext : {".wav", ".ogg", ".mp3"}) {
        std::filesystem::path f = dir / (clip + ext);
        std::error_code ec;
        if (!std::filesystem::exists(f, ec)) continue;
        c = Mix_LoadWAV(f.string().c_str());
        if (!c) std::cerr << "frontend: cannot load " << f << ": " << Mix_GetError() << "\n";
        break;
    }
    // A null result is stored too, so a clip that is missing or fails to load is not looked for
    // again.
    chunks_.emplace(clip, c);
    return c;
}

void Sound::sync(engine::World& world) {
    if (!open_) return;
    for (auto& [k, p] : playing_) p.seen = false;
    for (engine::GameObject* g : world.objects()) {
        if (!g->activeInHierarchy()) continue;
        for (engine::AudioSource* s : g->getComponents<engine::AudioSource>()) {
            if (!s->isPlaying()) continue;
            // Slot in the high half, generation in the low: a source that reuses a slot under
            // another generation gets its own entry.
            uint64_t key = (static_cast<uint64_t>(s->slot()) << 32) | s->generation();
            Playing& p = playing_[key];
            p.seen = true;
            int volume = static_cast<int>(std::lround(engine::Mathf::Clamp01(s->volume) * MIX_MAX_VOLUME));
            if (p.started && p.playCount == s->playCount()) {
                if (p.chunk) Mix_Volume(p.channel, volume);
                continue;
            }
            // A fresh play: restart the channel (a source without a file stays silent).
            if (p.chunk && Mix_GetChunk(p.channel) == p.chunk) Mix_HaltChannel(p.channel);
            p.started = true;
            p.playCount = s->playCount();
            p.chunk = chunk(s->clip.name);
            // With no channel free this returns -1, and the play stays silent until the play count
            // changes.
            p.channel = p.chunk ? Mix_PlayChannel(-1, p.chunk, s->loop ? -1 : 0) : -1;
            if (p.channel < 0)
                p.chunk = nullptr;
            else
                Mix_Volume(p.channel, volume);
        }
    }
    for (auto it = playing_.begin(); it != playing_.end();) {
        if (it->second.seen) {
            ++it;
            continue;
        }
        // The mixer may have given a finished channel to another clip since, hence the chunk
        // comparison before halting.
        if (it->second.chunk && Mix_Playing(it->second.channel) &&
            Mix_GetChunk(it->second.channel) == it->second.chunk)
            Mix_HaltChannel(it->second.channel);
        it = playing_.erase(it);
    }
}

}  // namespace frontend
