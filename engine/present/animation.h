// Animation: the legacy Animation component (named clips played by name) and the Animator (named
// states on layer 0, bool parameters). Both keep play state; the present system advances them in
// game time after the frame's updates (afterUpdate), samples their keyframes and fires their events.
//
// A clip (or state) has a name, a length in seconds, a wrap mode, optional keyframe tracks and
// optional events. Scene form:
//   { "name": "clap", "length": 1.0, "wrapMode": "loop",
//     "tracks": [ { "path": "Arm", "property": "rotation", "keys": [ {"time": 0, "value": [0, 0, 0]},
//                                                                 {"time": 0.5, "value": [0, 0, 30]} ] } ],
//     "events": [ { "time": 0.5, "function": "Done", "arg": 2 } ] }
// Track properties: "position", "rotation" (Euler degrees), "scale" (local, [x, y, z]), "color"
// ([r, g, b, a] on the target's SpriteRenderer, Image or Text), "active" (a number, nonzero = active,
// stepped). Values between keys are interpolated linearly; before the first and after the last
// key they hold. "path" is a child path below the animated object ("" = the object itself).
// Wrap modes: once (stops at the end; the end pose stays), loop, pingPong, clampForever (holds the
// last pose and keeps playing).
//
// Timing. A clip started during a frame is sampled at its start time in that frame's afterUpdate
// and advances by deltaTime * speed from the next frame on. An event fires in the frame in which
// the clip's time reaches its time (start time included, a tolerance of 1e-5 s for float sums), once
// per pass; it is sent to every component of the animated object that has the method (sendMessage).
// Looping clips fire their events on every loop.
#pragma once
#include <array>
#include <map>
#include <string>
#include <vector>

#include "engine/core/world.h"

namespace engine {

enum class WrapMode { Once, Loop, PingPong, ClampForever };
template <>
struct EnumNames<WrapMode> {
    static constexpr std::pair<WrapMode, const char*> values[] = {{WrapMode::Once, "once"},
                                                                  {WrapMode::Loop, "loop"},
                                                                  {WrapMode::PingPong, "pingPong"},
                                                                  {WrapMode::ClampForever, "clampForever"}};
};

enum class AnimatedProperty { Position, Rotation, Scale, Color, Active };
template <>
struct EnumNames<AnimatedProperty> {
    static constexpr std::pair<AnimatedProperty, const char*> values[] = {
        {AnimatedProperty::Position, "position"},
        {AnimatedProperty::Rotation, "rotation"},
        {AnimatedProperty::Scale, "scale"},
        {AnimatedProperty::Color, "color"},
        {AnimatedProperty::Active, "active"}};
};

struct Keyframe {
    float time = 0;
    std::array<float, 4> value{};  // x y z, r g b a, or the active flag in [0]
};
struct AnimationTrack {
    std::string path;
    AnimatedProperty property = AnimatedProperty::Position;
    std::vector<Keyframe> keys;
};
struct AnimationEvent {
    float time = 0;
    std::string function;
    Arg arg;
};
struct AnimationClip {
    std::string name;
    float length = 1;
    WrapMode wrapMode = WrapMode::Once;
    float speed = 1;
    std::vector<AnimationTrack> tracks;
    std::vector<AnimationEvent> events;
};

template <>
struct FieldCodec<AnimationClip> : DefaultCopy<AnimationClip> {
    static void read(const Json& j, AnimationClip& out, LoadContext& ctx);
    static Json write(const AnimationClip& c);
};

// Play state of one clip; shared by Animation and Animator.
class ClipPlayer {
public:
    // Starts at startTime seconds; `frame` is the current frame number (the clip does not advance
    // in the frame it was started in).
    void start(const AnimationClip& clip, float startTime, int64_t frame);
    void stop();
    bool playing() const { return playing_; }
    // Seconds into the clip (wrapped for looping clips).
    float time() const;
    // Unwrapped time over the length: counts loops in its integer part.
    float normalizedTime() const;
    const std::string& clipName() const { return clip_; }
    // Advances by dt (unless started in this frame), samples the tracks, then fires due events on
    // `owner`; an event that stops or restarts the player ends the list.
    void advance(const AnimationClip& clip, GameObject& owner, float dt, int64_t frame);

private:
    std::string clip_;
    bool playing_ = false;
    bool fresh_ = false;  // not advanced yet: events at the start time are due
    double time_ = 0;     // unwrapped seconds since the clip's time 0
    double length_ = 0;
    WrapMode wrapMode_ = WrapMode::Once;
    int64_t startFrame_ = -1;
    uint64_t generation_ = 0;
};

// Scene fields: "clips" (list of clips), "clip" (the default clip's name), "playAutomatically"
// (plays the default clip whenever it is enabled); "enabled". Disabling pauses; deactivation stops.
// Bindable methods: "Play" (no argument, or a clip name), "Stop".
class Animation : public Behaviour {
public:
    std::vector<AnimationClip> clips;
    std::string clip;
    bool playAutomatically = true;

    // Plays the default clip from its start; false when there is none.
    bool play();
    // Plays the named clip from its start (stopping the others); false and a log line for an
    // unknown name.
    bool play(const std::string& name);
    void stop();
    bool isPlaying() const;
    bool isPlaying(const std::string& name) const;
    const AnimationClip* getClip(const std::string& name) const;
    // The clip playing or last played, and its time.
    const std::string& currentClip() const { return player_.clipName(); }
    float time() const { return player_.time(); }

    void onEnable() override;
    void onDisable() override;
    static void describe(Describer<Animation>& d);

private:
    friend class PresentSystem;
    void playName(std::string name) { play(name); }
    void playDefault() { play(); }
    void advance(float dt);
    ClipPlayer player_;
};

// A transition of an Animator: from one state (or from any state) to another once every
// condition holds. Scene form:
//   { "from": "Cry", "to": "Happy", "conditions": {"isHappy": true}, "waitForEnd": false }
//   { "anyState": true, "to": "Cry", "conditions": {"isHappy": false} }
// "conditions" maps bool parameters to the value each must have (none: always). With
// "waitForEnd" the transition fires only at the end of the state's pass: from the end on for a
// state that stops or clamps there, at each loop's end for a looping one.
struct AnimatorTransition {
    bool anyState = false;
    std::string from;
    std::string to;
    std::map<std::string, bool, std::less<>> conditions;
    bool waitForEnd = false;
};

template <>
struct FieldCodec<AnimatorTransition> : DefaultCopy<AnimatorTransition> {
    static void read(const Json& j, AnimatorTransition& out, LoadContext& ctx);
    static Json write(const AnimatorTransition& t);
};

// Scene fields: "states" (list of clips: a state is a clip with its length and wrap mode),
// "defaultState" (a state name; the first state when empty), "parameters" (an object of bool
// parameters with their initial values: {"jumping": false}), "transitions" (list of
// transitions, above; their states and parameters must exist); "enabled".
// Transitions are tested after the state has advanced in the frame, any-state ones first, then
// those of the current state, each list in scene order; the first whose conditions hold enters
// its target state from its start, sampled in the same frame. At most one transition fires per
// frame. An any-state transition never re-enters the state that is playing.
// Enabling (including the first activation) enters the default state from its start; disabling
// freezes the pose. Parameters keep their values across disable and enable. Only layer 0 exists.
// Bindable methods: "Play" (a state name).
class Animator : public Behaviour {
public:
    std::vector<AnimationClip> states;
    std::string defaultState;
    std::map<std::string, bool, std::less<>> parameters;
    std::vector<AnimatorTransition> transitions;

    // Enters the state on layer 0 at normalizedTime * length. An unknown state, another layer or a
    // disabled animator log a line and change nothing.
    void play(const std::string& state, int layer = 0, float normalizedTime = 0);
    // Unknown parameter: logs a line; getBool then answers false.
    void setBool(const std::string& name, bool value);
    bool getBool(const std::string& name) const;
    bool hasState(const std::string& name) const;
    const AnimationClip* getState(const std::string& name) const;
    const std::string& currentState() const { return player_.clipName(); }
    // Seconds into the current state / the same as a fraction of its length (beyond 1 after a
    // non-looping state ended stays 1).
    float stateTime() const { return player_.time(); }
    float normalizedTime() const { return player_.normalizedTime(); }
    // False once a non-looping state has reached its end.
    bool stateRunning() const { return player_.playing(); }

    void onEnable() override;
    static void describe(Describer<Animator>& d);

private:
    friend class PresentSystem;
    void playState(std::string state) { play(state); }
    void advance(float dt);
    // The first transition that may fire now, or nullptr; `passEnded` tells whether the current
    // state's pass ended in this frame's advance.
    const AnimatorTransition* dueTransition(bool passEnded) const;
    ClipPlayer player_;
};

template <>
struct FieldCodec<std::map<std::string, bool, std::less<>>>
    : DefaultCopy<std::map<std::string, bool, std::less<>>> {
    static void read(const Json& j, std::map<std::string, bool, std::less<>>& out, LoadContext& ctx);
    static Json write(const std::map<std::string, bool, std::less<>>& m);
};

}  // namespace engine
