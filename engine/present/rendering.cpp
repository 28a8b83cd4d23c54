/*
 * Turns the state of the world components into geometry and play time. Sprites and masks share one
 * corner calculation built from size, pivot and transform, and the camera maps linearly between
 * screen pixels and a rectangle around its own position. A particle system that starts enrols
 * itself with the present system; its clock then moves through advance() until the effect runs out
 * or is stopped.
 */
#include "engine/present/rendering.h"

#include <algorithm>

#include "engine/present/present.h"

namespace engine {

namespace {

// The pivot is a fraction of the size and lies on the transform's origin, so the corners are
// offsets from it: size (2, 1) with pivot (0.5, 0) gives x from -1 to 1 and y from 0 to 1.
void quadCorners(const Transform& t, Vector2 size, Vector2 pivot, Vector3 out[4]) {
    float x0 = -pivot.x * size.x, x1 = (1 - pivot.x) * size.x;
    float y0 = -pivot.y * size.y, y1 = (1 - pivot.y) * size.y;
    out[0] = t.transformPoint({x0, y0, 0});
    out[1] = t.transformPoint({x0, y1, 0});
    out[2] = t.transformPoint({x1, y1, 0});
    out[3] = t.transformPoint({x1, y0, 0});
}

}  // namespace

void FieldCodec<std::optional<Vector2>>::read(const Json& j, std::optional<Vector2>& out, LoadContext& ctx) {
    // Null clears what out held before, so the sprite's own size or pivot applies again.
    if (j.is_null()) {
        out.reset();
        return;
    }
    Vector2 v;
    FieldCodec<Vector2>::read(j, v, ctx);
    out = v;
}
Json FieldCodec<std::optional<Vector2>>::write(const std::optional<Vector2>& v) {
    return v ? FieldCodec<Vector2>::write(*v) : Json(nullptr);
}

// ---- SpriteRenderer

void SpriteRenderer::worldCorners(Vector3 out[4]) const {
    quadCorners(transform(), drawSize(), drawPivot(), out);
}

Rect SpriteRenderer::worldBounds() const {
    Vector3 c[4];
    worldCorners(c);
    // Starts from a real corner, not from zero, so that bounds away from the origin do not stretch
    // to it. All four corners are compared because rotation or a negative scale can make any of
    // them the extreme.
    float x0 = c[0].x, x1 = c[0].x, y0 = c[0].y, y1 = c[0].y;
    for (const auto& p : c) {
        x0 = std::min(x0, p.x);
        x1 = std::max(x1, p.x);
        y0 = std::min(y0, p.y);
        y1 = std::max(y1, p.y);
    }
    return {x0, y0, x1 - x0, y1 - y0};
}

void SpriteRenderer::describe(Describer<SpriteRenderer>& d) {
    d.field("sprite", &SpriteRenderer::sprite);
    d.field("color", &SpriteRenderer::color);
    d.field("sortingOrder", &SpriteRenderer::sortingOrder);
    d.field("maskInteraction", &SpriteRenderer::maskInteraction);
    d.field("size", &SpriteRenderer::size);
    d.field("pivot", &SpriteRenderer::pivot);
    d.field("flipX", &SpriteRenderer::flipX);
    d.field("flipY", &SpriteRenderer::flipY);
}

// ---- SpriteMask

void SpriteMask::worldCorners(Vector3 out[4]) const {
    quadCorners(transform(), drawSize(), drawPivot(), out);
}

void SpriteMask::describe(Describer<SpriteMask>& d) {
    d.field("sprite", &SpriteMask::sprite);
    d.field("size", &SpriteMask::size);
    d.field("pivot", &SpriteMask::pivot);
}

// ---- LineRenderer

void LineRenderer::setPositionCount(int count) {
    // Clamped before the cast: -2 as an unsigned size would ask for an enormous list.
    positions.resize(static_cast<std::size_t>(std::max(0, count)));
}

void LineRenderer::setPosition(int index, Vector3 p) {
    at(positions, index) = p;
}

Vector3 LineRenderer::getPosition(int index) const {
    return at(positions, index);
}

Vector3 LineRenderer::worldPosition(int index) const {
    Vector3 p = at(positions, index);
    return useWorldSpace ? p : transform().transformPoint(p);
}

void LineRenderer::describe(Describer<LineRenderer>& d) {
    d.field("positions", &LineRenderer::positions);
    d.field("width", &LineRenderer::width);
    d.field("color", &LineRenderer::color);
    d.field("sortingOrder", &LineRenderer::sortingOrder);
    d.field("useWorldSpace", &LineRenderer::useWorldSpace);
}

// ---- ParticleSystem

bool ParticleSystem::isEmitting() const {
    // A one-shot system stops emitting before it stops playing: with duration 0.2 and lifetime 0.1
    // this turns false at 0.2 s, isPlaying() at 0.3 s. The small margin absorbs rounding in the
    // summed frame times.
    return playing_ && (looping || time_ < static_cast<double>(duration) - 1e-5);
}

void ParticleSystem::playSelf() {
    if (!isActiveAndEnabled() || playing_) return;
    playing_ = true;
    time_ = 0;
    ++playCount_;
    // advance() skips this frame, so time spent before the start is not counted.
    startedFrame_ = gameObject().world().time().frameCount;
    // If an earlier play left it on the roll, Roll::add ignores the second entry.
    if (auto* s = PresentSystem::of(*this)) s->enrol(*this);
}

void ParticleSystem::stopSelf() {
    playing_ = false;
    time_ = 0;
}

void ParticleSystem::play() {
    // The list includes this object's own system, so the caller starts along with its children.
    for (ParticleSystem* p : gameObject().getComponentsInChildren<ParticleSystem>()) p->playSelf();
}

void ParticleSystem::stop() {
    for (ParticleSystem* p : gameObject().getComponentsInChildren<ParticleSystem>()) p->stopSelf();
}

void ParticleSystem::clear() {
    for (ParticleSystem* p : gameObject().getComponentsInChildren<ParticleSystem>()) p->stopSelf();
}

void ParticleSystem::advance(float dt) {
    if (!playing_) return;
    if (gameObject().world().time().frameCount == startedFrame_) return;
    time_ += dt;
    // Only the flag changes here; time() keeps its last reading until the next play or stop.
    if (!looping && time_ >= static_cast<double>(duration) + startLifetime - 1e-5) playing_ = false;
}

void ParticleSystem::onEnable() {
    if (playOnAwake) playSelf();
}

void ParticleSystem::onDisable() {
    // Resets the clock as well, so enabling it again starts afresh and does not resume.
    stopSelf();
}

void ParticleSystem::describe(Describer<ParticleSystem>& d) {
    d.field("duration", &ParticleSystem::duration);
    d.field("looping", &ParticleSystem::looping);
    d.field("playOnAwake", &ParticleSystem::playOnAwake);
    d.field("startColor", &ParticleSystem::startColor);
    d.field("startLifetime", &ParticleSystem::startLifetime);
    d.field("startSize", &ParticleSystem::startSize);
    d.field("startSpeed", &ParticleSystem::startSpeed);
    d.field("sortingOrder", &ParticleSystem::sortingOrder);
    d.method("Play", &ParticleSystem::play);
    d.method("Stop", &ParticleSystem::stop);
}

// ---- Camera

Camera* Camera::main() {
    World* w = World::currentOrNull();
    if (!w) return nullptr;
    for (GameObject* g : w->objects()) {
        if (g->destroyed() || g->tag != "MainCamera" || !g->activeInHierarchy()) continue;
        // A disabled camera does not end the search; later cameras on this object and on later
        // objects still get their turn.
        for (Camera* c : g->getComponents<Camera>())
            if (c->enabled()) return c;
    }
    return nullptr;
}

float Camera::aspect() const {
    const Screen& s = gameObject().world().screen();
    // A screen without height has no ratio; 1 avoids the division by zero.
    return s.height > 0 ? static_cast<float>(s.width) / static_cast<float>(s.height) : 1.0f;
}

Vector3 Camera::screenToWorldPoint(Vector3 screen) const {
    const Screen& s = gameObject().world().screen();
    Vector3 cam = transform().position();
    float halfH = orthographicSize, halfW = orthographicSize * aspect();
    float w = static_cast<float>(std::max(1, s.width)), h = static_cast<float>(std::max(1, s.height));
    // Pixels become -1..1 across the view, then world offsets: on a 1280 x 720 screen with size 4
    // and the camera at y = 1, pixel y 540 gives 0.5 * 4 + 1 = 3.
    return {cam.x + (screen.x / w * 2 - 1) * halfW, cam.y + (screen.y / h * 2 - 1) * halfH, cam.z + screen.z};
}

Vector3 Camera::worldToScreenPoint(Vector3 world) const {
    const Screen& s = gameObject().world().screen();
    Vector3 cam = transform().position();
    float halfH = orthographicSize, halfW = orthographicSize * aspect();
    float w = static_cast<float>(s.width), h = static_cast<float>(s.height);
    // A view of no extent cannot be divided by, so that coordinate becomes 0.
    float sx = halfW != 0 ? ((world.x - cam.x) / halfW + 1) * 0.5f * w : 0;
    float sy = halfH != 0 ? ((world.y - cam.y) / halfH + 1) * 0.5f * h : 0;
    return {sx, sy, world.z - cam.z};
}

Rect Camera::viewRect() const {
    Vector3 cam = transform().position();
    float halfH = orthographicSize, halfW = orthographicSize * aspect();
    return {cam.x - halfW, cam.y - halfH, 2 * halfW, 2 * halfH};
}

void Camera::describe(Describer<Camera>& d) {
    d.field("size", &Camera::orthographicSize);
    d.field("backgroundColor", &Camera::backgroundColor);
}

}  // namespace engine
