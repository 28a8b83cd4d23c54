/*
 * Turns the current state of a world into the ordered lists a renderer walks for one frame.
 * collect() takes the camera first, then goes once through the objects in scene order and sends
 * their components by type to the world items, masks or canvases, and sorts at the end. Nothing is
 * kept between calls, so each call reflects the world as it stands.
 */
#include "engine/present/draw_list.h"

#include <algorithm>

#include "engine/core/world.h"

namespace engine {

namespace {

// A tagged object whose cameras are all disabled does not end the search. When no camera is found,
// the list keeps its default view.
void findCamera(World& world, DrawList& list) {
    for (GameObject* g : world.objects()) {
        if (g->tag != "MainCamera" || !g->activeInHierarchy()) continue;
        for (Camera* c : g->getComponents<Camera>())
            if (c->enabled()) {
                list.cameraPosition = c->transform().position();
                list.cameraSize = c->orthographicSize;
                list.background = c->backgroundColor;
                return;
            }
    }
}

}  // namespace

DrawList DrawList::collect(World& world) {
    using Kind = DrawItem::Kind;
    DrawList list;
    findCamera(world, list);
    std::size_t index = 0;
    for (GameObject* g : world.objects()) {
        // Counted before the active check, so inactive objects use up a number too; the sort needs
        // just the relative order.
        ++index;
        if (!g->activeInHierarchy()) continue;
        bool rootCanvas = false;
        for (const auto& up : g->components()) {
            Component* c = up.get();
            // A destroyed component can still be listed on its object, so it is passed over here.
            if (c->destroyed()) continue;
            float z = g->transform().position().z;
            if (auto* sr = dynamic_cast<SpriteRenderer*>(c)) {
                if (sr->enabled() && !sr->sprite.empty()) {
                    list.world.push_back({Kind::Sprite, sr, sr->sortingOrder, z, index, sr->maskInteraction});
                    list.anyMasked = list.anyMasked || sr->maskInteraction != SpriteMaskInteraction::None;
                }
            } else if (auto* img = dynamic_cast<Image*>(c)) {
                // World-space images are given sorting order 0; those under a canvas belong to the
                // interface pass.
                if (img->enabled() && !Canvas::rootOf(*g)) list.world.push_back({Kind::Image, img, 0, z, index});
            } else if (auto* line = dynamic_cast<LineRenderer*>(c)) {
                if (line->enabled() && line->positionCount() > 0)
                    list.world.push_back({Kind::Line, line, line->sortingOrder, z, index});
            } else if (auto* ps = dynamic_cast<ParticleSystem*>(c)) {
                if (ps->isPlaying()) list.world.push_back({Kind::Particles, ps, ps->sortingOrder, z, index});
            } else if (auto* m = dynamic_cast<SpriteMask*>(c)) {
                if (m->enabled()) list.masks.push_back(m);
            } else if (auto* canvas = dynamic_cast<Canvas*>(c)) {
                // One entry per object, its first enabled root canvas.
                if (!rootCanvas && canvas->enabled() && canvas->isRootCanvas()) {
                    list.canvases.push_back(canvas);
                    rootCanvas = true;
                }
            }
        }
    }
    std::stable_sort(list.world.begin(), list.world.end(), [](const DrawItem& a, const DrawItem& b) {
        if (a.sortingOrder != b.sortingOrder) return a.sortingOrder < b.sortingOrder;
        // An item at z 5 is drawn before one at z -1, so the nearer one covers it.
        if (a.z != b.z) return a.z > b.z;  // farther first
        // Components of one object share an index; the stable sort leaves such ties in component
        // order.
        return a.index < b.index;
    });
    std::stable_sort(list.canvases.begin(), list.canvases.end(),
                     [](const Canvas* a, const Canvas* b) { return a->sortingOrder < b->sortingOrder; });
    return list;
}

}  // namespace engine
