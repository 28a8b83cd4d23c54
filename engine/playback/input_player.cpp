/*
 * Turns object names, world points and key names into raw events on a world's input system.
 * screenPointOf resolves a name to a screen point, and the press, move and click calls pass that
 * point on as pointer events; no state is kept here between calls. registerInputVerbs exposes the
 * same calls to scripts and checks the argument count before anything is queued. Failures leave as
 * exceptions.
 */
#include "engine/playback/input_player.h"

#include <cmath>
#include <limits>
#include <stdexcept>

#include "engine/input/input.h"
#include "engine/physics/physics.h"
#include "engine/present/present.h"
#include "engine/playback/script.h"

namespace engine::playback {

namespace {

InputSystem& inputOf(World& world) {
    InputSystem* s = world.system<InputSystem>();
    if (!s)
        throw std::runtime_error("no input system: call engine::registerInput() before creating the world");
    return *s;
}

GameObject& locate(World& world, const std::string& pathOrName) {
    GameObject* g = world.locate(pathOrName);
    if (!g)
        throw std::runtime_error("no single object '" + pathOrName + "' in scene " + world.activeSceneName());
    return *g;
}

// A true answer has a side effect: the root canvas has had its layout applied by then. An object
// with no canvas, or one in another render mode, gets false and no layout.
bool underOverlay(const GameObject& g) {
    Canvas* root = Canvas::rootOf(g);
    if (!root || root->renderMode != RenderMode::ScreenSpaceOverlay) return false;
    root->applyLayout();
    return true;
}

// The range is checked on the double, before narrowing: 1e39 fits a double but exceeds the float
// maximum near 3.4e38, and converting it would be undefined.
float parseNumber(const std::vector<std::string>& args, std::size_t i) {
    if (!inRange(args.size(), static_cast<long long>(i))) throw std::invalid_argument("expected a number");
    double v = 0;
    if (!tryParseDecimal(args[i], v) || std::fabs(v) > std::numeric_limits<float>::max())
        throw std::invalid_argument("expected a finite decimal number within the float range, got '" + args[i] + "'");
    return static_cast<float>(v);
}

}  // namespace

Vector2 InputPlayer::worldToScreen(World& world, Vector2 worldPoint) {
    // The camera of `world`, which is the current world in the harness.
    if (Camera* cam = Camera::main(); cam && &cam->gameObject().world() == &world) {
        Vector3 s = cam->worldToScreenPoint(Vector3(worldPoint));
        return {s.x, s.y};
    }
    // Without a main camera in this world the coordinates pass through unchanged, so world units
    // then count as screen pixels.
    return worldPoint;
}

Vector2 InputPlayer::screenPointOf(World& world, const std::string& pathOrName) {
    GameObject& g = locate(world, pathOrName);
    if (Collider2D* c = g.getComponent<Collider2D>()) {
        Vector2 centre = c->worldCenter();
        return underOverlay(g) ? centre : worldToScreen(world, centre);
    }
    if (RectTransform* rt = g.getComponent<RectTransform>()) return rt->screenRect().center();
    Vector3 p = g.transform().position();
    return underOverlay(g) ? Vector2(p.x, p.y) : worldToScreen(world, {p.x, p.y});
}

void InputPlayer::pressAt(World& world, Vector2 screen) {
    inputOf(world).pointerDown(screen);
}

void InputPlayer::press(World& world, const std::string& pathOrName) {
    pressAt(world, screenPointOf(world, pathOrName));
}

void InputPlayer::moveToScreen(World& world, Vector2 screen) {
    inputOf(world).pointerMove(screen);
}

void InputPlayer::moveTo(World& world, Vector2 worldPoint) {
    moveToScreen(world, worldToScreen(world, worldPoint));
}

void InputPlayer::moveTo(World& world, const std::string& pathOrName) {
    moveToScreen(world, screenPointOf(world, pathOrName));
}

void InputPlayer::release(World& world) {
    InputSystem& in = inputOf(world);
    in.pointerUp(in.queuedPointerPosition());
}

void InputPlayer::click(World& world, const std::string& pathOrName) {
    // The point is resolved once, before either event, so a failed lookup queues nothing and down
    // and up share one position.
    Vector2 p = screenPointOf(world, pathOrName);
    InputSystem& in = inputOf(world);
    in.pointerDown(p);
    in.pointerUp(p);
}

void InputPlayer::key(World& world, const std::string& name) {
    // The match is case-sensitive: "Escape" is accepted, "Back" is not. All accepted names press
    // the same key.
    if (name != "back" && name != "escape" && name != "Escape")
        throw std::invalid_argument("unknown key '" + name + "' (known: back, escape)");
    InputSystem& in = inputOf(world);
    in.keyDown(KeyCode::Escape);
    in.keyUp(KeyCode::Escape);
}

void registerInputVerbs() {
    using Args = const std::vector<std::string>&;
    // The explicit return type keeps the result a reference into the caller's argument list
    // instead of a copy.
    auto one = [](Args a, const char* verb) -> const std::string& {
        if (a.size() != 1) throw std::invalid_argument(std::string(verb) + " takes one object path");
        return a[0];
    };
    ScriptRunner::addVerb("press", [one](World& w, Args a) { InputPlayer::press(w, one(a, "press")); });
    ScriptRunner::addVerb("move", [one](World& w, Args a) {
        // Two words are read as coordinates. Script arguments split at spaces, so a path
        // containing one space lands here and fails as a number.
        if (a.size() == 2)
            InputPlayer::moveTo(w, Vector2(parseNumber(a, 0), parseNumber(a, 1)));
        else
            InputPlayer::moveTo(w, one(a, "move"));
    });
    ScriptRunner::addVerb("release", [](World& w, Args a) {
        if (!a.empty()) throw std::invalid_argument("release takes no arguments");
        InputPlayer::release(w);
    });
    ScriptRunner::addVerb("click", [one](World& w, Args a) { InputPlayer::click(w, one(a, "click")); });
    ScriptRunner::addVerb("key", [one](World& w, Args a) { InputPlayer::key(w, one(a, "key")); });
}

}  // namespace engine::playback
