/*
 * Advances the presentation components once per frame and registers their types with the engine.
 * Each kind is swept with a pair of functions: one does the frame's work, the other tells whether
 * the component still needs sweeping. Animations, particles, fades and sounds follow the updates;
 * interface visuals follow the late updates.
 */
#include "engine/present/present.h"

namespace engine {

void PresentSystem::afterUpdate(World& world) {
    const TimeState& t = world.time();
    float dt = t.deltaTime, udt = t.unscaledDeltaTime;
    int64_t frame = t.frameCount;
    animations_.sweep(
        [&](Animation& a) {
            if (a.isActiveAndEnabled()) a.advance(dt);
        },
        [](Animation& a) { return a.isActiveAndEnabled() && a.isPlaying(); });
    // An animator with no running state still counts as live while it has transitions.
    animators_.sweep(
        [&](Animator& a) {
            if (a.isActiveAndEnabled()) a.advance(dt);
        },
        [](Animator& a) { return a.isActiveAndEnabled() && (a.stateRunning() || !a.transitions.empty()); });
    particles_.sweep([&](ParticleSystem& p) { p.advance(dt); },
                     [](ParticleSystem& p) { return p.isPlaying(); });
    fades_.sweep(
        [&](Image& i) {
            // A fade already marked with this frame's number is not advanced again until a later
            // frame.
            if (i.fadeFrame_ != frame) i.advanceFade(dt, udt);
        },
        [](Image& i) { return i.isFading(); });
    audio_.sweep(
        [](AudioSource& a) {
            // isPlaying() changes nothing itself, so the flag of a finished clip is cleared here.
            // Without that, turning loop on later would make the ended source read as playing
            // again.
            if (!a.isPlaying()) a.playing_ = false;
        },
        [](AudioSource& a) { return a.playing_; });
}

void PresentSystem::afterLateUpdate(World&) {
    auto on = [](const Behaviour& b) { return b.isActiveAndEnabled(); };
    sliders_.sweep(
        [](Slider& s) {
            if (s.isActiveAndEnabled()) s.updateVisuals();
        },
        on);
    // Runs before the scrollbar sweep, so that bars synced here refresh their visuals in the same
    // frame.
    scrollRects_.sweep(
        [](ScrollRect& s) {
            if (s.isActiveAndEnabled()) s.syncScrollbars();
        },
        on);
    scrollbars_.sweep(
        [](Scrollbar& s) {
            if (s.isActiveAndEnabled()) s.updateVisuals();
        },
        on);
}

PresentSystem* PresentSystem::of(const Component& c) {
    return c.gameObject().world().system<PresentSystem>();
}

void registerPresent() {
    // Keeps repeated calls from adding the types and the system factory twice.
    static bool done = false;
    if (done) return;
    done = true;
    Registry& r = Registry::global();
    r.add<SpriteRenderer>("SpriteRenderer");
    r.add<SpriteMask>("SpriteMask");
    r.add<LineRenderer>("LineRenderer");
    r.add<ParticleSystem>("ParticleSystem");
    r.add<Camera>("Camera");
    r.add<Canvas>("Canvas");
    r.add<RectTransform>("RectTransform");
    r.add<Image>("Image");
    r.add<Slider>("Slider");
    r.add<Button>("Button");
    r.add<CanvasGroup>("CanvasGroup");
    r.add<ScrollRect>("ScrollRect");
    r.add<Scrollbar>("Scrollbar");
    r.add<Text>("Text");
    r.add<Animation>("Animation");
    r.add<Animator>("Animator");
    r.add<AudioSource>("AudioSource");
    World::addSystemFactory([] { return std::make_unique<PresentSystem>(); });
}

}  // namespace engine
