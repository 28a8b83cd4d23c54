/*
 * Turns queued pointer and key events into per-frame state and into calls on scene objects.
 * beginFrame empties the queue and replays it in order through move, press and release, which
 * share the pointer position and three Refs that say who has the current press. A press looks for
 * an interface handler first, then a collider, then a scroll view, and fills at most one of those
 * Refs. The picking functions have no part in that state, so they can also answer what a press
 * would hit. The polling functions at the end read the result from the current world's
 * InputSystem.
 */
#include "engine/input/input.h"

#include <algorithm>
#include <tuple>

#include "engine/physics/physics.h"
#include "engine/present/present.h"

namespace engine {

// The strings are the keys that scene data uses for these lists, so renaming one breaks existing
// scenes, while renaming the member does not.
void EventTrigger::describe(Describer<EventTrigger>& d) {
    d.field("pointerDown", &EventTrigger::pointerDown);
    d.field("pointerUp", &EventTrigger::pointerUp);
}

namespace {

enum class MouseHook { Down, Drag, Up };

void sendMouse(GameObject& g, MouseHook hook) {
    const auto& comps = g.components();
    // The count is taken once, so components that a hook appends wait for the next event. The size
    // is read again on each pass in case a hook has shortened the list.
    std::size_t n = comps.size();
    for (std::size_t k = 0; k < n && k < comps.size(); ++k) {
        Component* c = comps[k].get();
        // Tested just before each call, so a component that an earlier hook disabled or destroyed
        // is skipped.
        if (!c->isBehaviour() || c->destroyed() || !c->isActiveAndEnabled()) continue;
        switch (hook) {
            case MouseHook::Down:
                guardHook(*c, "OnMouseDown", [&] { c->onMouseDown(); });
                break;
            case MouseHook::Drag:
                guardHook(*c, "OnMouseDrag", [&] { c->onMouseDrag(); });
                break;
            case MouseHook::Up:
                guardHook(*c, "OnMouseUp", [&] { c->onMouseUp(); });
                break;
        }
    }
}

void runCalls(const std::vector<MethodCall>& calls) {
    std::vector<MethodCall> copy = calls;  // a call may change the bindings
    for (const MethodCall& m : copy) guard("EventTrigger " + m.method, [&] { m.invoke(); });
}

// More than a query: for an overlay root it also applies the layout, so that colliderAt tests the
// collider after its object has been placed.
bool overlayCanvas(const GameObject& g) {
    Canvas* root = Canvas::rootOf(g);
    if (!root || root->renderMode != RenderMode::ScreenSpaceOverlay) return false;
    root->applyLayout();
    return true;
}

// An Image or Text on the object that takes raycasts.
bool raycastTarget(const GameObject& g) {
    // One enabled graphic is enough: a disabled Image does not rule out an object whose Text still
    // takes raycasts.
    for (Image* i : g.getComponents<Image>())
        if (i->raycastTarget && i->isActiveAndEnabled()) return true;
    for (Text* t : g.getComponents<Text>())
        if (t->raycastTarget && t->isActiveAndEnabled()) return true;
    return false;
}

bool isAncestorOrSelf(const Transform& a, const Transform& b) {
    for (const Transform* t = &b; t; t = t->parent())
        if (t == &a) return true;
    return false;
}

// Inside the viewport of every scroll view whose content holds the object.
bool insideScrollViews(const GameObject& g, Vector2 screen) {
    // Starts at the parent, so a ScrollRect on the object itself does not clip it.
    for (const Transform* t = g.transform().parent(); t; t = t->parent()) {
        for (ScrollRect* s : t->gameObject().getComponents<ScrollRect>()) {
            if (!s->isActiveAndEnabled()) continue;
            RectTransform* content = s->content.get();
            RectTransform* view = s->viewRect();
            // A scroll view clips what lies under its content. Its other children, and views
            // without content or viewport, put no limit on the hit.
            if (!content || !view || !isAncestorOrSelf(content->transform(), g.transform())) continue;
            if (!view->containsScreenPoint(screen)) return false;
        }
    }
    return true;
}

bool hitByRaycast(const GameObject& g, Vector2 screen) {
    if (!raycastTarget(g)) return false;
    RectTransform* rt = g.getComponent<RectTransform>();
    if (!rt || !rt->containsScreenPoint(screen)) return false;
    if (!CanvasGroup::resolve(g).blocksRaycasts) return false;
    return insideScrollViews(g, screen);
}

// Walks parent before children and overwrites the hit on each match, so the last one drawn
// remains: if a parent and its children A and B all contain the point, the result is B. Children
// are tested even when the parent misses, as they may reach outside it. An inactive object ends
// the walk for its whole subtree.
void lastHit(const GameObject& g, Vector2 screen, const GameObject*& hit) {
    if (!g.activeInHierarchy()) return;
    if (hitByRaycast(g, screen)) hit = &g;
    for (Transform* c : g.transform().children()) lastHit(c->gameObject(), screen, hit);
}

// The topmost interface raycast target under the screen point.
const GameObject* raycastUi(World& world, Vector2 screen) {
    std::vector<std::pair<Canvas*, std::size_t>> roots;
    std::vector<GameObject*> objects = world.objects();
    for (std::size_t i = 0; i < objects.size(); ++i) {
        GameObject* g = objects[i];
        if (!g->activeInHierarchy()) continue;
        for (Canvas* c : g->getComponents<Canvas>())
            if (c->isActiveAndEnabled() && c->isRootCanvas()) {
                roots.push_back({c, i});
                // One entry per object, or its subtree would be walked twice.
                break;
            }
    }
    // Ascending, so the highest order is walked last and wins. The sort must be stable to keep
    // scene order among equals: orders 1, 0, 0 are walked as second, third, first.
    std::stable_sort(roots.begin(), roots.end(), [](const auto& a, const auto& b) {
        return a.first->sortingOrder < b.first->sortingOrder;
    });
    const GameObject* hit = nullptr;
    for (auto& [canvas, _] : roots) lastHit(canvas->gameObject(), screen, hit);
    return hit;
}

// The nearest object, from `g` up, with an active Button or EventTrigger.
GameObject* handlerOf(const GameObject* g) {
    for (const Transform* t = g ? &g->transform() : nullptr; t; t = t->parent()) {
        GameObject& o = t->gameObject();
        for (const auto& c : o.components()) {
            if (c->destroyed() || !c->isActiveAndEnabled()) continue;
            // Whether a Button is interactable is not asked here: one that is not still takes the
            // press and keeps it from the colliders behind, and release then skips its click.
            if (dynamic_cast<Button*>(c.get()) || dynamic_cast<EventTrigger*>(c.get())) return &o;
        }
    }
    return nullptr;
}

ScrollRect* scrollViewOf(const GameObject* g) {
    for (const Transform* t = g ? &g->transform() : nullptr; t; t = t->parent())
        for (ScrollRect* s : t->gameObject().getComponents<ScrollRect>())
            if (s->isActiveAndEnabled()) return s;
    return nullptr;
}

Vector2 toWorld(Vector2 screen) {
    if (Camera* cam = Camera::main()) {
        Vector3 w = cam->screenToWorldPoint(Vector3(screen.x, screen.y, 0));
        return {w.x, w.y};
    }
    return screen;
}

}  // namespace

// ---- picking ------------------------------------------------------------------------------

GameObject* InputSystem::uiHandlerAt(World& world, Vector2 screen) const {
    // The same two steps as in press, so both choose the same object.
    return handlerOf(raycastUi(world, screen));
}

Collider2D* InputSystem::colliderAt(World& world, Vector2 screen) const {
    PhysicsSystem* physics = world.system<PhysicsSystem>();
    if (!physics) return nullptr;
    Vector2 worldPoint = toWorld(screen);
    const std::vector<Collider2D*>& all = physics->colliders(world);
    Collider2D* best = nullptr;
    // Smaller wins: overlay first, nearer (smaller z), higher sorting order, later in scene order.
    std::tuple<int, float, int, long> bestKey{};
    for (std::size_t i = 0; i < all.size(); ++i) {
        Collider2D* c = all[i];
        if (c->destroyed() || !c->isActiveAndEnabled()) continue;
        // Decides the units of the test: overlay colliders are compared in screen pixels, the
        // others in world units.
        bool overlay = overlayCanvas(c->gameObject());
        if (!c->overlapPoint(overlay ? screen : worldPoint)) continue;
        SpriteRenderer* sr = c->gameObject().getComponent<SpriteRenderer>();
        // Keys compare from left to right, and the minus signs make a higher order or a later
        // index the smaller value. Two world colliders at z 0 with orders 5 and 0 give (1, 0, -5,
        // 0) and (1, 0, 0, -1), so the first wins.
        std::tuple<int, float, int, long> key{overlay ? 0 : 1, c->transform().position().z,
                                              sr ? -sr->sortingOrder : 0, -static_cast<long>(i)};
        // The first candidate must be taken without comparing: bestKey starts as all zeros, and a
        // world key, which begins with 1, would lose to it.
        if (!best || key < bestKey) {
            best = c;
            bestKey = key;
        }
    }
    return best;
}

// ---- the frame ----------------------------------------------------------------------------

Vector2 InputSystem::queuedPointerPosition() const {
    Vector2 p = pointer_.position;
    // The last pointer event decides. Key events are passed over because their position is just
    // the default.
    for (const InputEvent& e : queue_)
        if (e.type != InputEvent::Type::KeyDown && e.type != InputEvent::Type::KeyUp) p = e.position;
    return p;
}

Vector2 InputSystem::pointerWorldPosition() const {
    return toWorld(pointer_.position);
}

GameObject* InputSystem::pressedObject() const {
    if (GameObject* g = captured_.get()) return g;
    return uiPressed_.get();
}

void InputSystem::beginFrame(World& world) {
    // Taken before the events are replayed, so position minus lastPosition is the whole movement
    // of this frame.
    pointer_.lastPosition = pointer_.position;
    pointer_.down = pointer_.up = false;
    pressBeganThisFrame_ = false;
    // The edge flags last one frame; held carries over until an up event.
    for (KeyState& k : keys_) k.down = k.up = false;

    std::vector<InputEvent> events;
    events.swap(queue_);  // callbacks may queue events for the next frame
    for (const InputEvent& e : events) {
        switch (e.type) {
            case InputEvent::Type::PointerMove:
                move(e.position);
                break;
            case InputEvent::Type::PointerDown:
                // On a fresh press held is still false here, so the jump to the press point drags
                // nothing.
                move(e.position);
                // A second down during a press counts as a move and does not choose a new target.
                if (pointer_.held) break;
                pointer_.held = pointer_.down = true;
                pressBeganThisFrame_ = true;
                press(world);
                break;
            case InputEvent::Type::PointerUp:
                // Moved while still held, so a scroll view gets the last stretch of the drag
                // before it is let go.
                move(e.position);
                if (!pointer_.held) break;
                pointer_.held = false;
                // The down flag stays as it is: a press and release in one frame reads as down and
                // up, but not held.
                pointer_.up = true;
                pressBeganThisFrame_ = false;
                release(world);
                break;
            case InputEvent::Type::KeyDown: {
                KeyState& k = keys_[index(e.key)];
                // Repeated key-down events while the key is held do not raise down again.
                if (!k.held) k.held = k.down = true;
                break;
            }
            case InputEvent::Type::KeyUp: {
                KeyState& k = keys_[index(e.key)];
                if (k.held) {
                    k.held = false;
                    k.up = true;
                }
                break;
            }
        }
    }
    // Every frame of a press after its first, moving or not.
    if (pointer_.held && !pressBeganThisFrame_)
        if (GameObject* g = captured_.get()) sendMouse(*g, MouseHook::Drag);
}

void InputSystem::move(Vector2 to) {
    Vector2 from = pointer_.position;
    pointer_.position = to;
    if (!pointer_.held) return;
    // The cast gives null when no scroll view is being dragged, so presses held by an object pass
    // through without effect.
    if (auto* s = dynamic_cast<ScrollRect*>(scrolling_.get()); s && s->isActiveAndEnabled() && !(to == from))
        s->dragBy(to - from);
}

void InputSystem::press(World& world) {
    captured_.reset();
    uiPressed_.reset();
    scrolling_.reset();
    Vector2 screen = pointer_.position;
    const GameObject* target = raycastUi(world, screen);
    if (GameObject* handler = handlerOf(target)) {
        // Stored before the calls run, so a binding that asks for pressedObject already gets this
        // object.
        uiPressed_ = handler;
        for (EventTrigger* t : handler->getComponents<EventTrigger>())
            if (t->isActiveAndEnabled()) runCalls(t->pointerDown);
        return;
    }
    // Comes before scrolling, so pressing an item with a collider inside a scroll view does not
    // drag the view.
    if (Collider2D* c = colliderAt(world, screen)) {
        captured_ = &c->gameObject();
        sendMouse(c->gameObject(), MouseHook::Down);
        return;
    }
    if (ScrollRect* s = scrollViewOf(target)) scrolling_ = s;
}

void InputSystem::release(World& world) {
    // The members are cleared before any callback, which therefore sees the press as over. The
    // local copies are Refs, so an object destroyed by a callback reads as null.
    Ref<GameObject> ui = uiPressed_;
    Ref<GameObject> captured = captured_;
    uiPressed_.reset();
    captured_.reset();
    scrolling_.reset();
    if (GameObject* g = ui.get()) {
        for (EventTrigger* t : g->getComponents<EventTrigger>())
            if (t->isActiveAndEnabled()) runCalls(t->pointerUp);
        // A click: released over the object that took the press.
        if (ui.get() && handlerOf(raycastUi(world, pointer_.position)) == ui.get()) {
            for (Button* b : ui->getComponents<Button>()) {
                if (!ui.get() || !b->isInteractable()) continue;
                // Selected before the click, so the onClick calls can ask EventSystem for the
                // button that was pressed.
                selected_ = ui.get();
                guardHook(*b, "onClick", [&] { b->click(); });
            }
        }
    }
    if (GameObject* g = captured.get()) sendMouse(*g, MouseHook::Up);
}

// ---- static helpers -----------------------------------------------------------------------

namespace {
// Null when there is no current world or it has no input system; the helpers below then answer
// false, zero or null.
InputSystem* current() {
    World* w = World::currentOrNull();
    return w ? w->system<InputSystem>() : nullptr;
}
}  // namespace

namespace Input {
bool getMouseButtonDown(int button) {
    InputSystem* s = current();
    return button == 0 && s && s->pointer().down;
}
bool getMouseButton(int button) {
    InputSystem* s = current();
    return button == 0 && s && s->pointer().held;
}
bool getMouseButtonUp(int button) {
    InputSystem* s = current();
    return button == 0 && s && s->pointer().up;
}
Vector3 mousePosition() {
    InputSystem* s = current();
    return s ? Vector3(s->pointer().position) : Vector3();
}
Vector3 mouseWorldPosition() {
    InputSystem* s = current();
    return s ? Vector3(s->pointerWorldPosition()) : Vector3();
}
bool getKeyDown(KeyCode k) {
    InputSystem* s = current();
    return s && s->keyDownThisFrame(k);
}
bool getKey(KeyCode k) {
    InputSystem* s = current();
    return s && s->key(k);
}
bool getKeyUp(KeyCode k) {
    InputSystem* s = current();
    return s && s->keyUpThisFrame(k);
}
}  // namespace Input

namespace EventSystem {
GameObject* currentSelectedGameObject() {
    InputSystem* s = current();
    return s ? s->selected() : nullptr;
}
void setSelectedGameObject(GameObject* g) {
    if (InputSystem* s = current()) s->setSelected(g);
}
GameObject& selectedButton() {
    GameObject* g = currentSelectedGameObject();
    if (!g) throw MissingReference("no button is selected");
    return *g;
}
}  // namespace EventSystem

void registerInput() {
    static bool done = false;
    if (done) return;
    // Set before the nested registrations, so a call that came back here from them would return at
    // once.
    done = true;
    registerPhysics();
    registerPresent();
    Registry::global().add<EventTrigger>("EventTrigger");
    World::addSystemFactory([] { return std::make_unique<InputSystem>(); });
}

}  // namespace engine
