/*
 * Loads and saves animation clips and animator transitions as JSON, and plays clips on game
 * objects. ClipPlayer holds an unwrapped running time: an advance moves it, gathers the events it
 * crossed, poses the tracks at the wrapped time and sends the events last. Animation plays clips
 * from its list by name, while Animator treats clips as states and looks for a due transition
 * after an advance. Both enrol with the present system when they start and find their clip again
 * by name on each advance, so the clip lists may change between frames.
 */
#include "engine/present/animation.h"

#include <algorithm>
#include <cmath>

#include "engine/present/present.h"

namespace engine {

namespace {

// Slack for comparing accumulated times, in seconds, except in Animator::advance, where it is a
// fraction of one pass.
constexpr double kTolerance = 1e-5;
// Bounds of a clip's length (seconds) and speed accepted at load: a looping clip of a tinier
// length or a faster speed would loop millions of times a frame.
constexpr float kMinLength = 1e-3f, kMaxLength = 1e5f;
constexpr float kMaxSpeed = 1e3f;
// The most passes of a looping clip whose events fire in one frame; the older ones of a longer
// run are skipped.
constexpr long long kMaxPassesPerFrame = 64;

// The same JSON means different things per property, so the property must be known first.
// Components that are not given stay 0: a position of [1, 2] gets z 0. A boolean is accepted for
// Active alone; for other properties it ends in an error.
void readValue(const Json& j, Keyframe& k, AnimatedProperty p) {
    k.value = {0, 0, 0, 0};
    if (p == AnimatedProperty::Active && j.is_boolean()) {
        k.value[0] = j.get<bool>() ? 1.0f : 0.0f;
        return;
    }
    if (j.is_number()) {
        // A single number: the flag for "active", the z angle for "rotation", a uniform scale.
        float v = jsonFloat(j);
        if (p == AnimatedProperty::Rotation)
            k.value = {0, 0, v, 0};
        else if (p == AnimatedProperty::Scale)
            k.value = {v, v, v, 0};
        else
            k.value[0] = v;
        return;
    }
    if (p == AnimatedProperty::Color) {
        Color c;
        LoadContext ctx;
        FieldCodec<Color>::read(j, c, ctx);
        k.value = {c.r, c.g, c.b, c.a};
        return;
    }
    if (!j.is_array() || j.size() < 2 || j.size() > 3) throwExpected("a key value [x, y] or [x, y, z]", j);
    for (std::size_t i = 0; i < j.size(); ++i) {
        if (!j[i].is_number()) throwExpected("a key value of numbers", j);
        k.value[i] = jsonFloat(j[i]);
    }
    // A two-part scale keeps z at 1, since 0 would flatten the object: [2, 3] becomes 2, 3, 1.
    if (p == AnimatedProperty::Scale && j.size() == 2) k.value[2] = 1;
}

// Needs keys in ascending time, which the clip codec ensures by sorting. Times outside the keys
// hold the nearest end value, and a track without keys gives zeros.
std::array<float, 4> valueAt(const AnimationTrack& tr, float t) {
    const auto& keys = tr.keys;
    if (keys.empty()) return {};
    // Flags step instead of blending: the last key already reached wins, and before the first key
    // its value applies.
    if (tr.property == AnimatedProperty::Active) {
        std::array<float, 4> v = keys.front().value;
        for (const Keyframe& k : keys)
            if (k.time <= t + static_cast<float>(kTolerance)) v = k.value;
        return v;
    }
    if (t <= keys.front().time) return keys.front().value;
    if (t >= keys.back().time) return keys.back().value;
    for (std::size_t i = 1; i < keys.size(); ++i) {
        const Keyframe& a = keys[i - 1];
        const Keyframe& b = keys[i];
        // With keys of value 10 at time 1 and 20 at time 3, t = 1.5 gives u = 0.25 and a value of
        // 12.5. Two inner keys at the same time make a jump: that exact time still gives the
        // earlier key, and just after it blending starts from the later one.
        if (t <= b.time) {
            float span = b.time - a.time;
            float u = span > 0 ? (t - a.time) / span : 1.0f;
            std::array<float, 4> v{};
            for (int c = 0; c < 4; ++c) v[c] = a.value[c] + (b.value[c] - a.value[c]) * u;
            return v;
        }
    }
    return keys.back().value;
}

// An empty path animates the owner itself. A path that finds nothing skips the track silently, so
// the other tracks of the clip still play.
void applyTrack(const AnimationTrack& tr, GameObject& owner, float t) {
    GameObject* target = &owner;
    if (!tr.path.empty()) {
        Transform* found = owner.transform().find(tr.path);
        if (!found) return;
        target = &found->gameObject();
    }
    std::array<float, 4> v = valueAt(tr, t);
    Transform& x = target->transform();
    switch (tr.property) {
        case AnimatedProperty::Position:
            x.setLocalPosition({v[0], v[1], v[2]});
            break;
        case AnimatedProperty::Rotation:
            x.setLocalEulerAngles({v[0], v[1], v[2]});
            break;
        case AnimatedProperty::Scale:
            x.setLocalScale({v[0], v[1], v[2]});
            break;
        case AnimatedProperty::Color: {
            Color c{v[0], v[1], v[2], v[3]};
            // The colour goes to the first component found in the order sprite, image, text; the
            // others on the same object are left alone.
            if (auto* s = target->getComponent<SpriteRenderer>())
                s->color = c;
            else if (auto* i = target->getComponent<Image>())
                i->color = c;
            else if (auto* tx = target->getComponent<Text>())
                tx->color = c;
            break;
        }
        case AnimatedProperty::Active: {
            bool on = v[0] != 0;
            // The value is sampled on every advance, so setActive is called only when the flag
            // really changes.
            if (target->activeSelf() != on) target->setActive(on);
            break;
        }
    }
}

// Maps an unwrapped time into the clip. With length 2, time 3 gives 1 in both repeating modes, but
// time 3.5 gives 1.5 for Loop and 0.5 for PingPong, which runs backwards in its second half. A
// length of zero or less returns 0 early, because fmod by zero would give NaN.
double sampleTime(const AnimationClip& clip, double time) {
    double len = clip.length;
    if (len <= 0) return 0;
    switch (clip.wrapMode) {
        case WrapMode::Loop:
            return std::fmod(time, len);
        case WrapMode::PingPong: {
            double m = std::fmod(time, 2 * len);
            return m <= len ? m : 2 * len - m;
        }
        case WrapMode::Once:
        case WrapMode::ClampForever:
            return std::min(time, len);
    }
    return time;
}

// An event occurrence in unwrapped time, so that occurrences from different passes can be ordered;
// the index refers to the clip's event list.
struct DueEvent {
    double at;
    std::size_t index;
};

// Events of `clip` whose unwrapped times lie in (from, to] ([from, to] when `inclusive`).
std::vector<DueEvent> dueEvents(const AnimationClip& clip, double from, double to, bool inclusive) {
    std::vector<DueEvent> due;
    double len = clip.length;
    auto inWindow = [&](double t) {
        // The open start keeps an event on a frame boundary from firing twice. An event at 0.5
        // belongs to the window (0, 0.5]; the next window, starting at 0.5, asks for more than
        // 0.50001.
        return (inclusive ? t >= from - kTolerance : t > from + kTolerance) && t <= to + kTolerance;
    };
    bool repeats = (clip.wrapMode == WrapMode::Loop || clip.wrapMode == WrapMode::PingPong) && len > 0;
    long long k0 = 0, k1 = 0;
    if (repeats) {
        // Pass k starts at k * len. For length 2 and a window from 3.5 to 4.5, passes 1 and 2 are
        // searched: an event at 0.5 has occurrences at 2.5 and 4.5, and only the second fires.
        // Near time 0 the tolerance makes the first index -1, which the clamp below raises to 0.
        k0 = static_cast<long long>(std::floor((from - kTolerance) / len));
        k1 = static_cast<long long>(std::floor((to + kTolerance) / len));
        k0 = std::max({k0, 0LL, k1 - kMaxPassesPerFrame});
    }
    for (long long k = k0; k <= k1; ++k) {
        for (std::size_t i = 0; i < clip.events.size(); ++i) {
            double e = clip.events[i].time;
            // Odd passes run backwards, so the event is mirrored: at 0.5 in a clip of length 2 it
            // occurs 1.5 into pass 1, at 3.5 unwrapped.
            if (repeats && clip.wrapMode == WrapMode::PingPong && (k % 2) == 1) e = len - e;
            double t = static_cast<double>(k) * len + e;
            if (inWindow(t)) due.push_back({t, i});
        }
    }
    // Events need not be listed in time order, and a backward pass reverses them. Ties keep the
    // order in which they were collected.
    std::stable_sort(due.begin(), due.end(),
                     [](const DueEvent& a, const DueEvent& b) { return a.at < b.at; });
    return due;
}

}  // namespace

// ---- codecs

void FieldCodec<AnimationClip>::read(const Json& j, AnimationClip& out, LoadContext& ctx) {
    if (!j.is_object()) throwExpected("a clip {\"name\", \"length\", ...}", j);
    // Everything but the events is read into a local clip, so an error in those parts leaves `out`
    // untouched.
    AnimationClip c;
    for (auto& [k, v] : j.items()) {
        if (k == "name")
            FieldCodec<std::string>::read(v, c.name, ctx);
        else if (k == "length") {
            FieldCodec<float>::read(v, c.length, ctx);
            // Written as a negated range so that NaN, which fails every comparison, is refused
            // too.
            if (!(c.length >= kMinLength && c.length <= kMaxLength))
                throwExpected("a length from 0.001 to 100000 seconds", v);
        } else if (k == "wrapMode")
            FieldCodec<WrapMode>::read(v, c.wrapMode, ctx);
        else if (k == "speed") {
            FieldCodec<float>::read(v, c.speed, ctx);
            if (!(c.speed > 0 && c.speed <= kMaxSpeed)) throwExpected("a speed above 0 and at most 1000", v);
        } else if (k != "tracks" && k != "events")
            throw FieldError("unknown key '" + k +
                             "' in a clip (expected name, length, wrapMode, speed, tracks, events)");
    }
    // Players find their clip by name, so a clip without one could not be looked up reliably.
    if (c.name.empty()) throw FieldError("a clip needs a \"name\"");
    if (j.contains("tracks")) {
        const Json& ts = j["tracks"];
        if (!ts.is_array()) throwExpected("a list of tracks", ts);
        for (const Json& t : ts) {
            if (!t.is_object()) throwExpected("a track {\"path\", \"property\", \"keys\"}", t);
            AnimationTrack tr;
            for (auto& [k, v] : t.items()) {
                if (k == "path")
                    FieldCodec<std::string>::read(v, tr.path, ctx);
                else if (k == "property")
                    FieldCodec<AnimatedProperty>::read(v, tr.property, ctx);
                else if (k != "keys")
                    throw FieldError("unknown key '" + k + "' in a track (expected path, property, keys)");
            }
            if (!t.contains("property")) throw FieldError("a track needs a \"property\"");
            // Keys wait until the loop above has read the other members, because readValue depends
            // on the property; the order of members in the JSON therefore does not matter.
            if (t.contains("keys")) {
                const Json& ks = t["keys"];
                if (!ks.is_array()) throwExpected("a list of keys", ks);
                for (const Json& kj : ks) {
                    if (!kj.is_object() || !kj.contains("time") || !kj.contains("value"))
                        throwExpected("a key {\"time\", \"value\"}", kj);
                    Keyframe key;
                    for (auto& [kk, kv] : kj.items())
                        if (kk != "time" && kk != "value")
                            throw FieldError("unknown key '" + kk + "' in a keyframe");
                    FieldCodec<float>::read(kj["time"], key.time, ctx);
                    readValue(kj["value"], key, tr.property);
                    tr.keys.push_back(key);
                }
                // valueAt relies on ascending times. Stability keeps keys of equal time in file
                // order, which decides the direction of a jump.
                std::stable_sort(tr.keys.begin(), tr.keys.end(),
                                 [](const Keyframe& a, const Keyframe& b) { return a.time < b.time; });
            }
            c.tracks.push_back(std::move(tr));
        }
    }
    // Moved before the events are read, because they go straight into `out`; assigning the local
    // clip afterwards would replace them with its empty list.
    out = std::move(c);
    if (j.contains("events")) {
        const Json& es = j["events"];
        if (!es.is_array()) throwExpected("a list of events", es);
        out.events.resize(es.size());  // sized first: deferred argument reads point at their element
        for (std::size_t i = 0; i < es.size(); ++i) {
            const Json& e = es[i];
            if (!e.is_object() || !e.contains("function"))
                throwExpected("an event {\"time\", \"function\", \"arg\"}", e);
            for (auto& [k, v] : e.items()) {
                if (k == "time")
                    FieldCodec<float>::read(v, out.events[i].time, ctx);
                else if (k == "function")
                    FieldCodec<std::string>::read(v, out.events[i].function, ctx);
                else if (k == "arg")
                    FieldCodec<Arg>::read(v, out.events[i].arg, ctx);
                else
                    throw FieldError("unknown key '" + k + "' in an event (expected time, function, arg)");
            }
        }
    }
}

// Leaves out a speed of 1 and empty track and event lists. Values come out in full form whatever
// short form was read: a rotation given as 90 is written as [0, 0, 90].
Json FieldCodec<AnimationClip>::write(const AnimationClip& c) {
    Json j{{"name", c.name}, {"length", c.length}, {"wrapMode", FieldCodec<WrapMode>::write(c.wrapMode)}};
    if (c.speed != 1) j["speed"] = c.speed;
    if (!c.tracks.empty()) {
        Json ts = Json::array();
        for (const auto& tr : c.tracks) {
            Json keys = Json::array();
            for (const auto& k : tr.keys) {
                // An Active flag is written as the number 0 or 1, which readValue accepts as well
                // as true and false.
                Json v = tr.property == AnimatedProperty::Active ? Json(k.value[0])
                         : tr.property == AnimatedProperty::Color
                             ? Json::array({k.value[0], k.value[1], k.value[2], k.value[3]})
                             : Json::array({k.value[0], k.value[1], k.value[2]});
                keys.push_back({{"time", k.time}, {"value", v}});
            }
            ts.push_back({{"path", tr.path},
                          {"property", FieldCodec<AnimatedProperty>::write(tr.property)},
                          {"keys", keys}});
        }
        j["tracks"] = ts;
    }
    if (!c.events.empty()) {
        Json es = Json::array();
        for (const auto& e : c.events) {
            Json ej{{"time", e.time}, {"function", e.function}};
            if (e.arg.kind != ArgKind::None) ej["arg"] = FieldCodec<Arg>::write(e.arg);
            es.push_back(ej);
        }
        j["events"] = es;
    }
    return j;
}

void FieldCodec<std::map<std::string, bool, std::less<>>>::read(const Json& j,
                                                                std::map<std::string, bool, std::less<>>& out,
                                                                LoadContext&) {
    if (!j.is_object()) throwExpected("an object of bool parameters {\"name\": false}", j);
    // Cleared first, so the JSON replaces earlier parameters instead of merging with them.
    out.clear();
    for (auto& [k, v] : j.items()) {
        if (!v.is_boolean()) throwExpected("true or false", v);
        out[k] = v.get<bool>();
    }
}
Json FieldCodec<std::map<std::string, bool, std::less<>>>::write(
    const std::map<std::string, bool, std::less<>>& m) {
    Json j = Json::object();
    for (auto& [k, v] : m) j[k] = v;
    return j;
}

void FieldCodec<AnimatorTransition>::read(const Json& j, AnimatorTransition& out, LoadContext& ctx) {
    if (!j.is_object()) throwExpected("a transition {\"from\" or \"anyState\", \"to\", \"conditions\"}", j);
    AnimatorTransition t;
    for (auto& [k, v] : j.items()) {
        if (k == "from")
            FieldCodec<std::string>::read(v, t.from, ctx);
        else if (k == "anyState")
            FieldCodec<bool>::read(v, t.anyState, ctx);
        else if (k == "to")
            FieldCodec<std::string>::read(v, t.to, ctx);
        else if (k == "conditions")
            FieldCodec<std::map<std::string, bool, std::less<>>>::read(v, t.conditions, ctx);
        else if (k == "waitForEnd")
            FieldCodec<bool>::read(v, t.waitForEnd, ctx);
        else
            throw FieldError("unknown key '" + k +
                             "' in a transition (expected from, anyState, to, conditions, waitForEnd)");
    }
    if (t.to.empty()) throw FieldError("a transition needs a \"to\" state");
    // Exactly one source is allowed. With both given the sides are true and true, with neither
    // false and false, and both cases throw.
    if (t.anyState == !t.from.empty())
        throw FieldError("a transition needs either a \"from\" state or \"anyState\": true");
    out = std::move(t);
}

Json FieldCodec<AnimatorTransition>::write(const AnimatorTransition& t) {
    Json j{{"to", t.to}, {"conditions", FieldCodec<std::map<std::string, bool, std::less<>>>::write(t.conditions)}};
    // Writes just one of the two sources, since read refuses a transition that has both.
    if (t.anyState)
        j["anyState"] = true;
    else
        j["from"] = t.from;
    if (t.waitForEnd) j["waitForEnd"] = true;
    return j;
}

// ---- ClipPlayer

void ClipPlayer::start(const AnimationClip& clip, float startTime, int64_t frame) {
    // Keeps the clip's name and shape instead of a pointer, so the player does not dangle when the
    // owner's list changes. The new generation tells an advance that is still sending events that
    // its remaining ones are stale.
    clip_ = clip.name;
    length_ = clip.length;
    wrapMode_ = clip.wrapMode;
    playing_ = true;
    fresh_ = true;
    time_ = startTime;
    startFrame_ = frame;
    ++generation_;
}

// The clip name and time stay, so both can still be queried after a stop. The generation changes
// here too, which ends the event loop of a running advance.
void ClipPlayer::stop() {
    playing_ = false;
    ++generation_;
}

// sampleTime needs a clip but uses only its length and wrap mode, so a temporary one carrying
// these two is enough.
float ClipPlayer::time() const {
    AnimationClip shape;
    shape.length = length_;
    shape.wrapMode = wrapMode_;
    return static_cast<float>(sampleTime(shape, time_));
}

// Not wrapped: 2.5 means halfway through the third pass, which is how Animator::advance counts
// passes. A length of 0 gives 0 instead of a division by zero.
float ClipPlayer::normalizedTime() const {
    return length_ > 0 ? static_cast<float>(time_ / length_) : 0.0f;
}

// The caller passes the clip that was started, looked up afresh; its length and wrap mode are
// copied again in case they were edited while playing.
void ClipPlayer::advance(const AnimationClip& clip, GameObject& owner, float dt, int64_t frame) {
    if (!playing_) return;
    length_ = clip.length;
    wrapMode_ = clip.wrapMode;
    double from = time_;
    // Only the first advance after a start includes the window's beginning, so an event exactly at
    // the start time fires once.
    bool inclusive = fresh_;
    fresh_ = false;
    // Time stands still in the frame of the start, so the first pose shown is the start pose. A
    // step of 0.02 at speed 2 adds 0.04 from the next frame on.
    if (frame != startFrame_) time_ += static_cast<double>(dt) * clip.speed;
    bool ended = false;
    double len = clip.length;
    // Snapping to the length makes the last pose exact and brings events at the very end into this
    // window.
    if (clip.wrapMode == WrapMode::Once && time_ >= len - kTolerance) {
        time_ = len;
        ended = true;
    }
    double to = time_;
    // The running time keeps growing past the end while the pose holds, but the event window stops
    // at the length, so end events do not repeat.
    if (clip.wrapMode == WrapMode::ClampForever) to = std::min(to, len);

    // Copies: an event may change the clips, the play state or the object.
    std::vector<AnimationEvent> events;
    for (const DueEvent& d : dueEvents(clip, from, to, inclusive)) events.push_back(clip.events[d.index]);
    float sampleAt = static_cast<float>(sampleTime(clip, time_));
    for (const AnimationTrack& tr : clip.tracks) applyTrack(tr, owner, sampleAt);
    // Cleared before the events go out, so a handler that starts a clip again is not overruled
    // afterwards.
    if (ended) playing_ = false;

    uint64_t gen = generation_;
    Ref<GameObject> self(&owner);
    for (const AnimationEvent& e : events) {
        // Stops when a handler has destroyed the object, or has started or stopped this player.
        if (!self || generation_ != gen) break;
        self->sendMessage(e.function, e.arg);
    }
}

// ---- Animation

const AnimationClip* Animation::getClip(const std::string& name) const {
    // With duplicate names the first clip wins. The pointer leads into the list and lasts only
    // until the list changes.
    for (const auto& c : clips)
        if (c.name == name) return &c;
    return nullptr;
}

bool Animation::play() {
    if (clip.empty()) return false;
    return play(clip);
}

bool Animation::play(const std::string& name) {
    const AnimationClip* c = getClip(name);
    if (!c) {
        log("The animation state " + name + " could not be played because it couldn't be found!");
        return false;
    }
    // An inactive object or disabled component refuses to play, and whatever the player held
    // before stays as it was.
    if (!isActiveAndEnabled()) return false;
    player_.start(*c, 0, gameObject().world().time().frameCount);
    if (auto* s = PresentSystem::of(*this)) s->enrol(*this);
    return true;
}

void Animation::stop() {
    player_.stop();
}

bool Animation::isPlaying() const {
    return player_.playing();
}

bool Animation::isPlaying(const std::string& name) const {
    return player_.playing() && player_.clipName() == name;
}

void Animation::advance(float dt) {
    // Looked up by name on each advance, so a clip removed or renamed while playing stops the
    // player.
    const AnimationClip* c = getClip(player_.clipName());
    if (!c) {
        player_.stop();
        return;
    }
    player_.advance(*c, gameObject(), dt, gameObject().world().time().frameCount);
}

// Automatic play restarts the default clip from 0. Otherwise a clip that was only paused goes on
// from its old time once it is enrolled again.
void Animation::onEnable() {
    if (playAutomatically && !clip.empty())
        play();
    else if (player_.playing())
        if (auto* s = PresentSystem::of(*this)) s->enrol(*this);
}

// The component's own flag tells the two causes apart: it is still set when the object was
// deactivated.
void Animation::onDisable() {
    // Deactivation of the object stops the clip; disabling the component only pauses it.
    if (enabled()) player_.stop();
}

void Animation::describe(Describer<Animation>& d) {
    d.field("clips", &Animation::clips);
    d.field("clip", &Animation::clip);
    d.field("playAutomatically", &Animation::playAutomatically);
    d.method("Play", &Animation::playDefault);
    d.method("Play", &Animation::playName);
    d.method("Stop", &Animation::stop);
}

// ---- Animator

const AnimationClip* Animator::getState(const std::string& name) const {
    for (const auto& s : states)
        if (s.name == name) return &s;
    return nullptr;
}

bool Animator::hasState(const std::string& name) const {
    return getState(name) != nullptr;
}

// Each refusal logs and returns before the player is touched, so the current state carries on.
void Animator::play(const std::string& state, int layer, float normalizedTime) {
    if (layer != 0) {
        log("Animator.Play: layer " + std::to_string(layer) + " does not exist on " + gameObject().name +
            ".");
        return;
    }
    if (!isActiveAndEnabled()) {
        log("Animator is not playing: " + gameObject().name + " is disabled or inactive (state " + state +
            ").");
        return;
    }
    const AnimationClip* s = getState(state);
    if (!s) {
        log("Animator.GotoState: State could not be found: " + state + " on " + gameObject().name + ".");
        return;
    }
    // The start is a fraction of the length: 0.5 on a state of 4 seconds starts at 2 seconds.
    player_.start(*s, normalizedTime * s->length, gameObject().world().time().frameCount);
    if (auto* sys = PresentSystem::of(*this)) sys->enrol(*this);
}

void Animator::setBool(const std::string& name, bool value) {
    auto it = parameters.find(name);
    if (it == parameters.end()) {
        log("Parameter '" + name + "' does not exist on the animator of " + gameObject().name + ".");
        return;
    }
    it->second = value;
    // A state that has ended leaves the present system's list; a transition may now be due.
    if (!transitions.empty() && isActiveAndEnabled())
        if (auto* sys = PresentSystem::of(*this)) sys->enrol(*this);
}

// An unknown parameter reads as false without a log, unlike setBool.
bool Animator::getBool(const std::string& name) const {
    auto it = parameters.find(name);
    return it != parameters.end() && it->second;
}

// Plays the current state and then takes at most one transition, so a chain of transitions needs
// several advances.
void Animator::advance(float dt) {
    const AnimationClip* s = getState(player_.clipName());
    if (!s) {
        player_.stop();
        return;
    }
    int64_t frame = gameObject().world().time().frameCount;
    // Taken before the advance so that crossing a whole number can be noticed afterwards.
    double passesBefore = std::floor(player_.normalizedTime());
    player_.advance(*s, gameObject(), dt, frame);
    if (transitions.empty() || !isActiveAndEnabled()) return;
    // An event may have changed the state; the pass counts only for the state that advanced.
    s = getState(player_.clipName());
    // The state is looked up again because a handler may have edited the list, leaving the earlier
    // pointer invalid.
    if (!s) return;
    bool repeats = s->wrapMode == WrapMode::Loop || s->wrapMode == WrapMode::PingPong;
    double passes = player_.normalizedTime();
    // A repeating state ends a pass when the count crosses a whole number, as from 0.9 to 1.1.
    // Other states count as ended from 1 onwards, or once the player has stopped.
    bool passEnded = repeats ? std::floor(passes) > passesBefore : passes >= 1.0 - kTolerance || !player_.playing();
    const AnimatorTransition* t = dueTransition(passEnded);
    if (!t) return;
    const AnimationClip* to = getState(t->to);
    if (!to) return;
    // Starting and advancing within one frame adds no time, but it poses the new state at 0 and
    // fires its events at 0 at once, avoiding a frame of the old pose.
    player_.start(*to, 0, frame);
    player_.advance(*to, gameObject(), 0, frame);  // its start pose in this frame
}

// Any-state transitions are tried before those from the current state, each group in list order,
// and the first that holds wins. One without conditions holds at once unless it waits for the end.
const AnimatorTransition* Animator::dueTransition(bool passEnded) const {
    const std::string& current = player_.clipName();
    auto holds = [&](const AnimatorTransition& t) {
        if (t.waitForEnd && !passEnded) return false;
        for (const auto& [name, value] : t.conditions)
            if (getBool(name) != value) return false;
        return true;
    };
    // A target equal to the current state is skipped; otherwise a condition that stays true would
    // restart the state on every advance. The loop below has no such check, so a state may name
    // itself as its target.
    for (const AnimatorTransition& t : transitions)
        if (t.anyState && t.to != current && holds(t)) return &t;
    for (const AnimatorTransition& t : transitions)
        if (!t.anyState && t.from == current && holds(t)) return &t;
    return nullptr;
}

// Enabling always starts over from 0. An empty default picks the first state, while a default that
// names no state leaves the player as it was.
void Animator::onEnable() {
    const AnimationClip* s =
        defaultState.empty() ? (states.empty() ? nullptr : &states.front()) : getState(defaultState);
    if (!s) return;
    player_.start(*s, 0, gameObject().world().time().frameCount);
    if (auto* sys = PresentSystem::of(*this)) sys->enrol(*this);
}

void Animator::describe(Describer<Animator>& d) {
    d.field("states", &Animator::states);
    d.field("defaultState", &Animator::defaultState);
    d.field("parameters", &Animator::parameters);
    d.field("transitions", &Animator::transitions);
    d.method("Play", &Animator::playState);
    // Checks names across fields, which the reading of a single transition cannot do. An empty
    // name passes here because an any-state transition has no source.
    d.require([](const Animator& a) -> std::optional<std::string> {
        for (const AnimatorTransition& t : a.transitions) {
            for (const std::string* name : {&t.from, &t.to})
                if (!name->empty() && !a.hasState(*name))
                    return "a transition names the state '" + *name + "', which the animator does not have";
            for (const auto& [name, value] : t.conditions)
                if (!a.parameters.contains(name))
                    return "a transition tests the parameter '" + name + "', which the animator does not have";
        }
        return std::nullopt;
    });
}

}  // namespace engine
