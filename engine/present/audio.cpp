/*
 * Works out playback from a start time and the clock: play() stamps the time, and isPlaying() and
 * time() compute from that stamp when asked. playing_ can therefore stay true after a clip has run
 * out, until the present system's audio sweep clears it.
 */
#include "engine/present/audio.h"

#include <cmath>

#include "engine/present/present.h"

namespace engine {

namespace {
// A clip ends when its length has passed, within float-sum noise of the frame times.
constexpr double kTolerance = 1e-5;
}  // namespace

double AudioSource::now() const {
    return gameObject().world().time().unscaledTime;
}

void AudioSource::play() {
    if (clip.empty()) return;
    if (!isActiveAndEnabled()) {
        log("Can not play a disabled audio source (" + gameObject().name + ")");
        return;
    }
    playing_ = true;
    startedAt_ = now();
    ++playCount_;
    if (auto* s = PresentSystem::of(*this)) s->enrol(*this);
}

void AudioSource::stop() {
    playing_ = false;
}

bool AudioSource::isPlaying() const {
    if (!playing_) return false;
    // A 0.5 s clip reads as ended from 0.49999 s on; a looping one ignores the elapsed time but
    // still needs a length above zero.
    return loop ? clip.length > 0 : now() - startedAt_ < static_cast<double>(clip.length) - kTolerance;
}

float AudioSource::time() const {
    if (!isPlaying()) return 0;
    double t = now() - startedAt_;
    // With a 2 s loop, 5 s after play reads as 1 s.
    if (loop && clip.length > 0) t = std::fmod(t, static_cast<double>(clip.length));
    return static_cast<float>(t);
}

void AudioSource::onEnable() {
    if (playOnAwake) play();
}

void AudioSource::onDisable() {
    stop();
}

void AudioSource::describe(Describer<AudioSource>& d) {
    d.field("clip", &AudioSource::clip);
    d.field("loop", &AudioSource::loop);
    d.field("volume", &AudioSource::volume);
    d.field("playOnAwake", &AudioSource::playOnAwake);
    d.method("Play", &AudioSource::play);
    d.method("Stop", &AudioSource::stop);
}

}  // namespace engine
