// The draw list: what one frame of a world shows and in which order, collected from the
// presentation state so that a back end only renders it. The world pass holds the enabled sprite
// renderers with a sprite, the world-space images (not under a canvas), the line renderers with
// points and the playing particle systems of active objects, ordered by sorting order, then by z
// (farther first), then by scene order; the masks are kept beside it, and each item says how it
// meets them. The interface pass comes after, on top: the enabled root canvases of active objects
// by their sorting order, then scene order. The list points at components of the world and is
// valid until the world changes; it owns nothing.
#pragma once
#include <cstddef>
#include <vector>

#include "engine/core/math.h"
#include "engine/present/rendering.h"
#include "engine/present/ui.h"

namespace engine {

class World;

struct DrawItem {
    enum class Kind { Sprite, Image, Line, Particles } kind;
    Component* component;
    int sortingOrder;
    float z;
    std::size_t index;  // scene order
    SpriteMaskInteraction mask = SpriteMaskInteraction::None;
};

struct DrawList {
    // The enabled camera of the first active object tagged "MainCamera"; without one, an
    // orthographic size of 5 at (0, 0, -10) on black.
    Vector3 cameraPosition{0, 0, -10};
    float cameraSize = 5;
    Color background{0, 0, 0, 1};

    std::vector<DrawItem> world;       // back to front
    std::vector<SpriteMask*> masks;    // the enabled masks, in scene order
    bool anyMasked = false;            // some world item is drawn against the masks
    std::vector<Canvas*> canvases;     // root canvases, bottom to top

    static DrawList collect(World& world);
};

}  // namespace engine
