// Audio sources: a clip (name and length, see assets.h), loop, volume and play state. Playback is
// kept as state only, by the clock: a source plays from the moment play() is called, in real frame
// time (unscaled: the time scale does not pause sounds), and reads as playing until its clip's
// length has passed, or until stop() for a looping one. The present system retires finished
// sources after each frame's updates; the front end plays the sound files through SDL_mixer.
#pragma once
#include <cstdint>

#include "engine/core/world.h"
#include "engine/present/assets.h"

namespace engine {

// Scene fields: "clip", "loop", "volume" (0..1), "playOnAwake" (plays whenever it is enabled,
// default true as on the original platform); "enabled". Disabling or deactivating stops it.
// Bindable methods: "Play", "Stop".
class AudioSource : public Behaviour {
public:
    AudioClip clip;
    bool loop = false;
    float volume = 1;
    bool playOnAwake = true;

    // Plays the clip from its start (restarting it when it plays). Without a clip nothing plays;
    // on a disabled source or an inactive object it logs a line and nothing plays.
    void play();
    void stop();
    bool isPlaying() const;
    // Seconds since play (wrapped for a looping clip); 0 when stopped.
    float time() const;
    // Changes at every play; the front end restarts its channel when it does.
    uint32_t playCount() const { return playCount_; }

    void onEnable() override;
    void onDisable() override;
    static void describe(Describer<AudioSource>& d);

private:
    friend class PresentSystem;
    double now() const;
    bool playing_ = false;
    double startedAt_ = 0;
    uint32_t playCount_ = 0;
};

}  // namespace engine
