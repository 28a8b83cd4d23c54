// World rendering state: sprite renderers, sprite masks, line renderers, particle systems and the
// orthographic camera. These components only hold state; the front end draws from it and the
// present system (present.h) advances what changes with time (particle systems' play time).
//
// Coordinates. World units, y up. Screen points are pixels of world.screen() with the origin at
// the bottom-left corner and y up, as on the original platform; the front end converts window
// coordinates to this. A screen point's z is a distance in front of the camera.
//
// Drawing order of the world (sprites, line renderers, particle systems, and images that are under
// no canvas at sorting order 0): sortingOrder, then the farther from the camera first (larger z),
// then scene order. Masks: a renderer whose maskInteraction is visibleInsideMask shows only where
// some enabled SpriteMask covers it, visibleOutsideMask only where none does; a mask's shape is its
// sprite's catalogue shape and size under the mask's transform.
#pragma once
#include <optional>
#include <string>
#include <vector>

#include "engine/core/world.h"
#include "engine/present/assets.h"

namespace engine {

// An axis-aligned rectangle (screen pixels or local units, y up).
struct Rect {
    float x = 0, y = 0, width = 0, height = 0;
    float xMin() const { return x; }
    float yMin() const { return y; }
    float xMax() const { return x + width; }
    float yMax() const { return y + height; }
    Vector2 min() const { return {x, y}; }
    Vector2 max() const { return {x + width, y + height}; }
    Vector2 center() const { return {x + width * 0.5f, y + height * 0.5f}; }
    Vector2 size() const { return {width, height}; }
    // Edges included.
    bool contains(Vector2 p) const { return p.x >= x && p.x <= x + width && p.y >= y && p.y <= y + height; }
    bool operator==(const Rect& o) const = default;
};

enum class SpriteMaskInteraction { None, VisibleInsideMask, VisibleOutsideMask };
template <>
struct EnumNames<SpriteMaskInteraction> {
    static constexpr std::pair<SpriteMaskInteraction, const char*> values[] = {
        {SpriteMaskInteraction::None, "none"},
        {SpriteMaskInteraction::VisibleInsideMask, "visibleInsideMask"},
        {SpriteMaskInteraction::VisibleOutsideMask, "visibleOutsideMask"}};
};

// An optional 2D value in scene data: [x, y], or null / absent for "not set".
template <>
struct FieldCodec<std::optional<Vector2>> : DefaultCopy<std::optional<Vector2>> {
    static void read(const Json& j, std::optional<Vector2>& out, LoadContext& ctx);
    static Json write(const std::optional<Vector2>& v);
};

// Scene fields: "sprite", "color", "sortingOrder", "maskInteraction" (none / visibleInsideMask /
// visibleOutsideMask), "size" and "pivot" (override the sprite's; null = the sprite's own),
// "flipX", "flipY"; "enabled" as for every behaviour.
class SpriteRenderer : public Behaviour {
public:
    Sprite sprite;
    Color color{1, 1, 1, 1};  // raw floats, not clamped; the front end clamps when it draws
    int sortingOrder = 0;
    SpriteMaskInteraction maskInteraction = SpriteMaskInteraction::None;
    std::optional<Vector2> size;   // world units before the transform's scale
    std::optional<Vector2> pivot;  // fraction of the size
    bool flipX = false;
    bool flipY = false;

    Vector2 drawSize() const { return size ? *size : sprite.size(); }
    Vector2 drawPivot() const { return pivot ? *pivot : sprite.pivot(); }
    // The four world corners of the drawn quad: bottom-left, top-left, top-right, bottom-right.
    void worldCorners(Vector3 out[4]) const;
    // Axis-aligned world bounds of those corners.
    Rect worldBounds() const;

    static void describe(Describer<SpriteRenderer>& d);
};

// Scene fields: "sprite" (its catalogue shape and size are the mask's), "size", "pivot"
// (overrides, as on SpriteRenderer); "enabled".
class SpriteMask : public Behaviour {
public:
    Sprite sprite;
    std::optional<Vector2> size;
    std::optional<Vector2> pivot;

    Vector2 drawSize() const { return size ? *size : sprite.size(); }
    Vector2 drawPivot() const { return pivot ? *pivot : sprite.pivot(); }
    void worldCorners(Vector3 out[4]) const;

    static void describe(Describer<SpriteMask>& d);
};

// A polyline. Scene fields: "positions" (list of [x, y, z]), "width", "color", "sortingOrder",
// "useWorldSpace" (true: positions are world points; false: local to the object); "enabled".
class LineRenderer : public Behaviour {
public:
    std::vector<Vector3> positions;
    float width = 0.1f;
    Color color{1, 1, 1, 1};
    int sortingOrder = 0;
    bool useWorldSpace = true;

    int positionCount() const { return static_cast<int>(positions.size()); }
    // Grows with points at the origin, or drops points from the end; a negative count is 0.
    void setPositionCount(int count);
    // Throws IndexOutOfRange for an index outside the positions.
    void setPosition(int index, Vector3 p);
    Vector3 getPosition(int index) const;
    // A position in world space, whichever space the line is kept in.
    Vector3 worldPosition(int index) const;

    static void describe(Describer<LineRenderer>& d);
};

// A particle effect, kept as play state: the front end draws a burst of simple particles from it.
// play() on a playing system lets it go on; play() and stop() act on the particle systems of the
// active children too, as the original platform does by default. A non-looping system emits for
// `duration` and reads as playing until its last particles are gone (duration + startLifetime).
// Activation with playOnAwake plays it; deactivation clears it.
// Scene fields: "duration", "looping", "playOnAwake", "startColor", "startLifetime", "startSize"
// (world units), "startSpeed" (units per second), "sortingOrder".
class ParticleSystem : public Component {
public:
    float duration = 5;
    bool looping = true;
    bool playOnAwake = true;
    Color startColor{1, 1, 1, 1};
    float startLifetime = 1;
    float startSize = 0.2f;
    float startSpeed = 3;
    int sortingOrder = 0;

    void play();
    void stop();
    // Stops and removes the particles at once (stop() does the same here: particles are not kept).
    void clear();
    bool isPlaying() const { return playing_; }
    bool isEmitting() const;
    // Seconds since play (game time).
    float time() const { return static_cast<float>(time_); }
    // Changes at every fresh play; the front end seeds its particles with it.
    uint32_t playCount() const { return playCount_; }

    void onEnable() override;
    void onDisable() override;
    static void describe(Describer<ParticleSystem>& d);

private:
    friend class PresentSystem;
    void playSelf();
    void stopSelf();
    void advance(float dt);
    bool playing_ = false;
    double time_ = 0;
    uint32_t playCount_ = 0;
    int64_t startedFrame_ = -1;
};

// An orthographic camera looking along +z; rotation is ignored. Scene fields: "size" (the
// orthographic size: half the view height in world units), "backgroundColor"; "enabled".
class Camera : public Behaviour {
public:
    float orthographicSize = 5;
    Color backgroundColor{0.19f, 0.30f, 0.47f, 1};

    // The first active and enabled camera on an object tagged "MainCamera", in scene order;
    // nullptr when there is none. Do not keep the pointer across frames (hold a Ref).
    static Camera* main();
    // Width over height of world.screen().
    float aspect() const;
    // Screen pixels (origin bottom-left) to world; the result's z is the camera's z + screen.z.
    Vector3 screenToWorldPoint(Vector3 screen) const;
    // World to screen pixels; z is the distance in front of the camera.
    Vector3 worldToScreenPoint(Vector3 world) const;
    // The world rectangle the camera shows.
    Rect viewRect() const;

    static void describe(Describer<Camera>& d);
};

}  // namespace engine
