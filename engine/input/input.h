// Input: the pointer (mouse button 0 or the first touch), keys, press routing to colliders, and
// interface events (buttons, pointer bindings, scroll views, the selected object).
//
// Ownership: the InputSystem (one per World) owns the event queue and the pointer and key state; it
// holds objects only by Ref. The front end and the harness queue raw events (pointer down / move /
// up at a screen position in pixels, origin bottom-left; key down / up); the system consumes them in
// order at the start of each frame (phase 1), so polling (Input::getMouseButtonDown and the rest)
// reads the same state all frame.
//
// Routing of a press, at the point where it begins:
//  1. Interface: the topmost raycast target under the point (an enabled Image or Text with
//     raycastTarget, under an enabled canvas, not in a canvas group that stops blocking raycasts,
//     inside the viewport of every scroll view it scrolls in; topmost = drawn last: root canvases by
//     sortingOrder then scene order, depth first in sibling order inside). If it or an ancestor has
//     an active Button or EventTrigger, that object takes the press: its EventTriggers' pointerDown
//     calls run now, their pointerUp calls when the press ends (wherever it ends), and when the
//     press ends over the same object its interactable Buttons are clicked: the object becomes the
//     selected object, then the onClick calls run.
//  2. World colliders: else the switched-on collider (enabled, object active) under the point takes
//     it: the nearest to the camera (smallest world z), then the highest sortingOrder of a
//     SpriteRenderer on its object, then the later in scene order. Colliders under a screen-space
//     overlay canvas live in screen pixels, so they are tested against the screen point and come
//     before world colliders (the overlay is drawn over the world). The object is captured: its
//     behaviours get onMouseDown now, onMouseDrag in every later frame while the press lasts
//     (moving or not, not in the frame of the press), onMouseUp when it ends, wherever it ends, even
//     if its collider has been switched off meanwhile.
//  3. Else, when the interface target is inside an active ScrollRect, pointer moves of the press
//     drag that scroll view.
// A raycast target without a handler does not stop the press from reaching world colliders.
// Callbacks go to active and enabled behaviours, in component order, inside the failure guard.
#pragma once
#include <array>
#include <vector>

#include "engine/core/registry.h"
#include "engine/core/world.h"

namespace engine {

enum class KeyCode { Escape };

struct InputEvent {
    enum class Type { PointerDown, PointerMove, PointerUp, KeyDown, KeyUp };
    Type type = Type::PointerMove;
    Vector2 position;  // screen pixels, for pointer events
    KeyCode key = KeyCode::Escape;
};

// The pointer as this frame sees it.
struct PointerState {
    Vector2 position;      // screen pixels, origin bottom-left
    Vector2 lastPosition;  // at the start of this frame (the end of the last one)
    bool down = false;     // pressed during this frame
    bool held = false;     // pressed at the end of this frame's events
    bool up = false;       // released during this frame
};

// Pointer-down and pointer-up bindings of an interface object.
// Scene fields: "pointerDown", "pointerUp" (lists of {"target", "method", "arg", "component"}).
class EventTrigger : public Behaviour {
public:
    std::vector<MethodCall> pointerDown;
    std::vector<MethodCall> pointerUp;
    static void describe(Describer<EventTrigger>& d);
};

class InputSystem : public System {
public:
    void beginFrame(World& world) override;

    // Raw events, consumed at the start of the next frame.
    void queue(const InputEvent& e) { queue_.push_back(e); }
    void pointerDown(Vector2 screen) { queue({InputEvent::Type::PointerDown, screen, KeyCode::Escape}); }
    void pointerMove(Vector2 screen) { queue({InputEvent::Type::PointerMove, screen, KeyCode::Escape}); }
    void pointerUp(Vector2 screen) { queue({InputEvent::Type::PointerUp, screen, KeyCode::Escape}); }
    void keyDown(KeyCode k) { queue({InputEvent::Type::KeyDown, {}, k}); }
    void keyUp(KeyCode k) { queue({InputEvent::Type::KeyUp, {}, k}); }
    // The pointer's position after every queued event (where the next press would begin).
    Vector2 queuedPointerPosition() const;

    const PointerState& pointer() const { return pointer_; }
    // The pointer's world point through the main camera as it is now (the screen point itself
    // when there is no main camera).
    Vector2 pointerWorldPosition() const;
    bool key(KeyCode k) const { return keys_[index(k)].held; }
    bool keyDownThisFrame(KeyCode k) const { return keys_[index(k)].down; }
    bool keyUpThisFrame(KeyCode k) const { return keys_[index(k)].up; }

    // The object that has the current press (world capture or interface), or nullptr.
    GameObject* pressedObject() const;
    GameObject* selected() const { return selected_.get(); }
    void setSelected(GameObject* g) { selected_ = g; }

    // The interface object that would take a press at this screen point (a Button or EventTrigger
    // holder), and the collider that would take it otherwise; nullptr when none.
    GameObject* uiHandlerAt(World& world, Vector2 screen) const;
    Collider2D* colliderAt(World& world, Vector2 screen) const;

private:
    static std::size_t index(KeyCode k) { return static_cast<std::size_t>(k); }
    void press(World& world);
    void release(World& world);
    void move(Vector2 to);

    std::vector<InputEvent> queue_;
    PointerState pointer_;
    bool pressBeganThisFrame_ = false;
    Ref<GameObject> captured_;   // world press
    Ref<GameObject> uiPressed_;  // interface press
    Ref<Component> scrolling_;   // the ScrollRect a press drags
    Ref<GameObject> selected_;
    struct KeyState {
        bool held = false, down = false, up = false;
    };
    std::array<KeyState, 1> keys_{};
};

// The original platform's static input calls, on the current world. Button 0 is the pointer;
// other buttons read as never pressed.
namespace Input {
bool getMouseButtonDown(int button);
bool getMouseButton(int button);
bool getMouseButtonUp(int button);
// Screen pixels, z 0.
Vector3 mousePosition();
// The pointer's world point through the main camera (z 0).
Vector3 mouseWorldPosition();
bool getKeyDown(KeyCode k);
bool getKey(KeyCode k);
bool getKeyUp(KeyCode k);
}  // namespace Input

namespace EventSystem {
// The interface object last clicked (or set), nullptr when none or destroyed.
GameObject* currentSelectedGameObject();
void setSelectedGameObject(GameObject* g);
// The selected object as a button handler sees it: the button just pressed. Throws
// MissingReference when nothing is selected.
GameObject& selectedButton();
}  // namespace EventSystem

// Registers EventTrigger and the input system (once; later calls do nothing). Registers the
// physics and presentation modules first.
void registerInput();

}  // namespace engine
