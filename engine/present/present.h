// The presentation module: rendering (rendering.h), interface (ui.h), animation (animation.h) and
// audio (audio.h) state, the asset catalogues (assets.h), and the system that advances what changes
// with time. registerPresent() registers every component type under its scene name and the system
// factory; call it once before creating a World (calling it again does nothing).
//
// The present system, once per frame:
//   afterUpdate: animations and animators (keyframes, events), particle systems' play time,
//     images' cross-fades, finished audio sources;
//   afterLateUpdate: sliders, scroll bars and scroll views lay out their parts and follow each other.
// Components enrol themselves when they become active and enabled, and drop out when they are not.
#pragma once
#include <algorithm>
#include <cstdint>
#include <utility>
#include <vector>

#include "engine/core/world.h"
#include "engine/present/animation.h"
#include "engine/present/assets.h"
#include "engine/present/audio.h"
#include "engine/present/rendering.h"
#include "engine/present/ui.h"

namespace engine {

void registerPresent();

// A list of enrolled components without duplicates; entries are keyed by handle slot and
// generation, so a new component at a freed address is never mistaken for an old one. The keys
// are a sorted list, which keeps its room: enrolling again (a sound played anew) allocates nothing.
template <class T>
class Roll {
public:
    void add(T& c) {
        uint64_t k = (static_cast<uint64_t>(c.slot()) << 32) | c.generation();
        auto at = std::lower_bound(keys_.begin(), keys_.end(), k);
        if (at != keys_.end() && *at == k) return;
        keys_.insert(at, k);
        items_.push_back({Ref<T>(&c), k});
    }
    // Calls step on every live entry (entries added meanwhile included), then drops the entries
    // that are gone or for which keep is false.
    template <class Step, class Keep>
    void sweep(Step step, Keep keep) {
        for (std::size_t i = 0; i < items_.size(); ++i)
            if (T* c = items_[i].first.get()) step(*c);
        std::size_t out = 0;
        for (std::size_t i = 0; i < items_.size(); ++i) {
            T* c = items_[i].first.get();
            if (c && keep(*c))
                items_[out++] = items_[i];
            else if (auto at = std::lower_bound(keys_.begin(), keys_.end(), items_[i].second);
                     at != keys_.end() && *at == items_[i].second)
                keys_.erase(at);
        }
        items_.resize(out);
    }
    void clear() {
        items_.clear();
        keys_.clear();
    }
    std::size_t size() const { return items_.size(); }

private:
    std::vector<std::pair<Ref<T>, uint64_t>> items_;
    std::vector<uint64_t> keys_;  // sorted
};

class PresentSystem : public System {
public:
    void afterUpdate(World& world) override;
    void afterLateUpdate(World& world) override;

    // Called by the components themselves when they start to need per-frame work.
    void enrol(Animation& c) { animations_.add(c); }
    void enrol(Animator& c) { animators_.add(c); }
    void enrol(ParticleSystem& c) { particles_.add(c); }
    void enrol(AudioSource& c) { audio_.add(c); }
    void enrol(Slider& c) { sliders_.add(c); }
    void enrol(Scrollbar& c) { scrollbars_.add(c); }
    void enrol(ScrollRect& c) { scrollRects_.add(c); }
    void enrolFade(Image& c) { fades_.add(c); }

    // The present system of the component's world, or nullptr when registerPresent was not called.
    static PresentSystem* of(const Component& c);

private:
    Roll<Animation> animations_;
    Roll<Animator> animators_;
    Roll<ParticleSystem> particles_;
    Roll<AudioSource> audio_;
    Roll<Image> fades_;
    Roll<Slider> sliders_;
    Roll<Scrollbar> scrollbars_;
    Roll<ScrollRect> scrollRects_;
};

}  // namespace engine
