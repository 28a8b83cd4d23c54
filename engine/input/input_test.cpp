/*
 * Tests press routing, polling and scripted input by running small scenes and comparing a text log
 * of what the behaviours saw. The helpers build the scenes as Json, and the recorder and poller
 * behaviours append to one shared event list. A test queues input through SimInput or a script,
 * advances the Sim so that the input system consumes it, then calls take to read and empty the
 * list. Input that is queued without a following frame or step has no effect on the log.
 */
#include "engine/input/input.h"

#include <gtest/gtest.h>

#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "engine/physics/physics.h"
#include "engine/present/present.h"
#include "engine/playback/script.h"
#include "engine/testing/sim.h"
#include "engine/playback/input_player.h"

namespace engine {
namespace {

using playback::ScriptRunner;
using testing::Sim;
using testing::SimInput;

// Shared by all recorders and pollers, since the scene creates them and a test has no chance to
// hand them a list.
std::vector<std::string>& events() {
    static std::vector<std::string> e;
    return e;
}
// Joins the entries with a comma and a space and empties the list, so each check covers what
// happened since the one before. Two entries give "Tool:Down, Tool:Up"; a quiet frame gives an
// empty string.
std::string take() {
    std::string s;
    for (const auto& e : events()) s += (s.empty() ? "" : ", ") + e;
    events().clear();
    return s;
}

// Records the pointer hooks of its object, and offers methods to bind.
class PointerRecorder : public Behaviour {
public:
    void onMouseDown() override { events().push_back(name() + ":Down"); }
    void onMouseDrag() override { events().push_back(name() + ":Drag"); }
    void onMouseUp() override { events().push_back(name() + ":Up"); }
    // Target of the Json bindings: the argument becomes the suffix, so "click" on Manager is
    // logged as "Manager:click".
    void Note(std::string what) { events().push_back(name() + ":" + what); }
    // A binding finds Note by this string, so it must match the "method" value in the scenes
    // below.
    static void describe(Describer<PointerRecorder>& d) { d.method("Note", &PointerRecorder::Note); }
};

// Polls the pointer and the back key in update.
class Poller : public Behaviour {
public:
    // Adds the words in a fixed order, each with a trailing space, and cuts the last space off:
    // "down held " is logged as "poll:down held". A frame with nothing to report logs nothing,
    // which keeps the expected strings short.
    void update() override {
        std::string s;
        if (Input::getMouseButtonDown(0)) s += "down ";
        if (Input::getMouseButton(0)) s += "held ";
        if (Input::getMouseButtonUp(0)) s += "up ";
        // Reads button 1, which Input reports as not pressed, so this word appearing in a log
        // means a failure.
        if (Input::getMouseButtonDown(1) || Input::getMouseButton(1)) s += "right ";
        if (Input::getKeyDown(KeyCode::Escape)) s += "back ";
        if (!s.empty()) events().push_back("poll:" + s.substr(0, s.size() - 1));
    }
};

class InputTest : public ::testing::Test {
protected:
    // The types must be registered before a scene names them, and the verbs before a script is
    // parsed. Once for the suite is enough, as the registry is global.
    static void SetUpTestSuite() {
        registerInput();
        Registry::global().add<PointerRecorder>("PointerRecorder");
        Registry::global().add<Poller>("Poller");
        playback::registerInputVerbs();
    }
    // The list outlives a test, so entries left by one must not leak into the next.
    void SetUp() override { events().clear(); }
};

// Camera of size 5 on a 1280 x 720 screen: 72 pixels per unit, the origin at the screen's centre.
Json withCamera(Json objects) {
    // The size is half the visible height, so 720 pixels cover 10 units, which gives the 72.
    Json camera{{"name", "Main Camera"},
                {"tag", "MainCamera"},
                {"position", {0, 0, -10}},
                {"components", Json::array({Json{{"type", "Camera"}, {"size", 5}}})}};
    // The camera goes in front, which moves the other objects one place back but keeps their order
    // among themselves. The tie-breaks by scene order depend on that.
    objects.insert(objects.begin(), camera);
    return Json{{"name", "Input"}, {"objects", std::move(objects)}};
}

Json draggable(const std::string& name, Vector3 at, Json extra = Json::array()) {
    // The box reaches one unit from the object to each side. Tool at x 0 and Other at x 5 are
    // therefore clear of each other, while objects half a unit apart overlap.
    Json comps = Json::array({Json{{"type", "BoxCollider2D"}, {"size", {2, 2}}, {"isTrigger", true}},
                              Json{{"type", "PointerRecorder"}}});
    for (auto& c : extra) comps.push_back(c);
    return Json{{"name", name}, {"position", {at.x, at.y, at.z}}, {"components", comps}};
}

TEST_F(InputTest, PressDragsEveryFrameThenReleasesWhereverItEnds) {
    Sim sim(withCamera(Json::array({draggable("Tool", {0, 0, 0}), draggable("Other", {5, 0, 0})})));
    World& w = sim.world();
    struct Row {
        const char* what;
        std::function<void()> input;
        std::string expected;
    };
    // The rows share one Sim and run in order, each starting from the press state the row before
    // left behind, so they can't be reordered or run alone.
    std::vector<Row> rows = {
        {"press: down, no drag in its frame", [&] { SimInput::press(w, "Tool"); }, "Tool:Down"},
        {"held still: drag", [] {}, "Tool:Drag"},
        {"held still again: drag", [] {}, "Tool:Drag"},
        {"moved over another collider: still the tool", [&] { SimInput::moveTo(w, "Other"); }, "Tool:Drag"},
        {"released over the other: up to the tool, no drag", [&] { SimInput::release(w); }, "Tool:Up"},
        {"no press: nothing", [] {}, ""},
        {"press on empty ground: nothing",
         [&] {
             // In screen pixels: (10 - 640) / 72 and (10 - 360) / 72 put it near (-8.75, -4.86) in
             // the world, outside both boxes.
             SimInput::pressAt(w, {10, 10});
         },
         ""},
        {"moved onto the tool while held: nothing", [&] { SimInput::moveTo(w, "Tool"); }, ""},
        {"release", [&] { SimInput::release(w); }, ""},
        {"press and release in one frame", [&] { SimInput::click(w, "Other"); }, "Other:Down, Other:Up"},
    };
    for (const Row& r : rows) {
        r.input();
        // The input is queued above and takes effect in this frame, so the log read next belongs
        // to this row.
        sim.frame();
        EXPECT_EQ(take(), r.expected) << r.what;
    }
}

TEST_F(InputTest, CaptureOutlivesTheCollider) {
    Sim sim(withCamera(Json::array({draggable("Tool", {0, 0, 0})})));
    World& w = sim.world();
    SimInput::press(w, "Tool");
    sim.frame();
    EXPECT_EQ(take(), "Tool:Down");
    // The tool's collider goes off and the tool moves away: the press stays with it.
    sim.get<BoxCollider2D>("Tool").setEnabled(false);
    sim.obj("Tool").transform().setPosition({6, 0, 0});
    // Nothing is queued for these frames: a held press gives one drag for each of them, with no
    // pointer movement and no active collider.
    sim.frames(2);
    EXPECT_EQ(take(), "Tool:Drag, Tool:Drag");
    SimInput::release(w);
    sim.frame();
    EXPECT_EQ(take(), "Tool:Up");
    // A switched-off collider takes no new press.
    SimInput::press(w, "Tool");
    sim.frame();
    EXPECT_EQ(take(), "");
    // The pointer counts as held even though nothing took the press. Without this release the next
    // down event would be ignored and the last part of the test would record nothing.
    SimInput::release(w);
    sim.frame();
    // A destroyed object drops the press without a call.
    sim.get<BoxCollider2D>("Tool").setEnabled(true);
    SimInput::press(w, "Tool");
    sim.frame();
    EXPECT_EQ(take(), "Tool:Down");
    Destroy(sim.obj("Tool"));
    // The captured Ref no longer yields the destroyed object, so neither this frame's drag nor the
    // release after it has a receiver.
    sim.frame();
    SimInput::release(w);
    sim.frame();
    EXPECT_EQ(take(), "");
    EXPECT_EQ(w.system<InputSystem>()->pressedObject(), nullptr);
}

TEST_F(InputTest, OverlappingCollidersPickNearestThenSortingOrderThenLater) {
    struct Case {
        const char* what;
        float zA, zB;
        int orderA, orderB;  // SpriteRenderer sortingOrder; -1: no renderer
        bool disableB;
        const char* winner;
    };
    // The rows follow the sort key from its first deciding part to its last. In the second, z -1
    // beats z 0 before the orders 10 and 0 are looked at. In the fourth, A without a renderer
    // counts as 0 and B as -1 after the sign change, so B wins.
    std::vector<Case> cases = {
        {"nearer to the camera wins", -1, 0, -1, -1, false, "A"},
        {"nearer wins over sorting order", 0, -1, 10, 0, false, "B"},
        {"same z: higher sorting order", 0, 0, 5, 0, false, "A"},
        {"same z: higher sorting order, no renderer counts as 0", 0, 0, -1, 1, false, "B"},
        {"same z and order: later in scene order", 0, 0, -1, -1, false, "B"},
        {"a switched-off collider is skipped", 0, -1, -1, -1, true, "A"},
    };
    for (const Case& c : cases) {
        // Turns -1 into an empty list, which means no SpriteRenderer at all, not one with a
        // negative order.
        auto renderer = [](int order) {
            return order < 0 ? Json::array()
                             : Json::array({Json{{"type", "SpriteRenderer"}, {"sortingOrder", order}}});
        };
        Sim sim(withCamera(Json::array({draggable("A", {0, 0, c.zA}, renderer(c.orderA)),
                                        draggable("B", {0.5f, 0, c.zB}, renderer(c.orderB))})));
        // B is the nearer one in that row and would win if it were still switched on.
        if (c.disableB) sim.get<BoxCollider2D>("B").setEnabled(false);
        events().clear();
        // A world point inside both boxes: A covers x from -1 to 1 and B from -0.5 to 1.5.
        SimInput::moveTo(sim.world(), Vector2(0.25f, 0));
        // pressAt wants pixels. The move is still in the queue, so the pointer state does not show
        // it yet, and the position has to come from the queued events.
        SimInput::pressAt(sim.world(), sim.world().system<InputSystem>()->queuedPointerPosition());
        sim.frame();
        EXPECT_EQ(take(), std::string(c.winner) + ":Down") << c.what;
    }
}

// An overlay canvas with a button over the world collider at the screen's centre.
Json buttonOverCollider(Json buttonExtra = Json::array(), Json canvasExtra = Json::array()) {
    // The Button and the EventTrigger share one object and both report to Manager, so the log
    // shows the order of their calls. The 200 x 100 button covers y 310 to 410 in pixels and the
    // world box y 288 to 432, which leaves a strip above the button where the collider alone is
    // under the pointer.
    Json buttonComps = Json::array(
        {Json{{"type", "RectTransform"}, {"sizeDelta", {200, 100}}}, Json{{"type", "Image"}},
         Json{{"type", "Button"},
              {"onClick", Json::array({Json{{"target", "/Manager"}, {"method", "Note"}, {"arg", "click"}}})}},
         Json{
             {"type", "EventTrigger"},
             {"pointerDown",
              Json::array({Json{{"target", "/Manager"}, {"method", "Note"}, {"arg", "down"}}})},
             {"pointerUp", Json::array({Json{{"target", "/Manager"}, {"method", "Note"}, {"arg", "up"}}})}}});
    for (auto& c : buttonExtra) buttonComps.push_back(c);
    Json canvasComps = Json::array({Json{{"type", "Canvas"}}, Json{{"type", "RectTransform"}}});
    for (auto& c : canvasExtra) canvasComps.push_back(c);
    return withCamera(Json::array({
        Json{{"name", "Manager"}, {"components", Json::array({Json{{"type", "PointerRecorder"}}})}},
        draggable("World", {0, 0, 0}),
        Json{{"name", "Canvas"},
             {"components", canvasComps},
             {"children", Json::array({Json{{"name", "Button"}, {"components", buttonComps}}})}},
    }));
}

TEST_F(InputTest, InterfaceTakesThePressBeforeWorldColliders) {
    Sim sim(buttonOverCollider());
    World& w = sim.world();
    EXPECT_EQ(SimInput::screenPointOf(w, "Button"), Vector2(640, 360));
    SimInput::click(w, "Button");
    sim.frame();
    // Up comes before click because release runs the pointerUp calls first and then decides
    // whether the press was a click.
    EXPECT_EQ(take(), "Manager:down, Manager:up, Manager:click");
    EXPECT_EQ(EventSystem::currentSelectedGameObject(), &sim.obj("Button"));
    // Pressed on the button, released off it: pointer up, no click.
    EventSystem::setSelectedGameObject(nullptr);
    // The selection was cleared just before, so the null check further down shows that this press
    // did not select the button.
    SimInput::press(w, "Button");
    sim.frame();
    EXPECT_EQ(take(), "Manager:down");
    // The canvas has nothing to hit at this point, so the release finds no handler. The pointerUp
    // binding runs all the same, as it belongs to the object that took the press.
    SimInput::moveToScreen(w, {100, 100});
    SimInput::release(w);
    sim.frame();
    EXPECT_EQ(take(), "Manager:up");
    EXPECT_EQ(EventSystem::currentSelectedGameObject(), nullptr);
    // Off the button, the world collider under the point takes the press.
    SimInput::pressAt(w, {640, 360 + 60});
    // Pixel y 420 lies in the strip between the button's edge at 410 and the box's edge at 432.
    sim.frame();
    EXPECT_EQ(take(), "World:Down");
}

TEST_F(InputTest, TheSelectedButtonIsTheOneLastClickedAndNoneSelectedThrows) {
    Sim sim(buttonOverCollider(Json::array(), Json::array()));
    // No click has happened yet in this world, so there is nothing to return a reference to.
    EXPECT_THROW(EventSystem::selectedButton(), MissingReference);
    SimInput::pressAt(sim.world(), {640, 360});
    SimInput::release(sim.world());
    sim.frame();
    EXPECT_EQ(&EventSystem::selectedButton(), &sim.obj("Button"));
    Destroy(sim.obj("Button"));
    EXPECT_THROW(EventSystem::selectedButton(), MissingReference) << "a destroyed button is no longer selected";
}

TEST_F(InputTest, InteractableAndRaycastFlagsGateTheInterface) {
    struct Case {
        const char* what;
        Json buttonExtra, canvasExtra;
        std::function<void(Sim&)> setup;
        std::string expected;
    };
    // There are two ways to vary the scene: extra components go into the Json before it is built,
    // and setup changes the built scene. A "World" result means the interface let the press
    // through; a "Manager" result without click means the button's object took it but was not
    // clicked.
    std::vector<Case> cases = {
        {"plain", Json::array(), Json::array(), [](Sim&) {}, "Manager:down, Manager:up, Manager:click"},
        {"button not interactable: bindings of the trigger only", Json::array(), Json::array(),
         [](Sim& s) { s.get<Button>("Button").interactable = false; }, "Manager:down, Manager:up"},
        {"group not interactable", Json::array(),
         Json::array({Json{{"type", "CanvasGroup"}, {"interactable", false}}}), [](Sim&) {},
         "Manager:down, Manager:up"},
        {"group lets raycasts through: the world collider", Json::array(),
         Json::array({Json{{"type", "CanvasGroup"}, {"blocksRaycasts", false}}}), [](Sim&) {},
         "World:Down, World:Up"},
        {"image not a raycast target", Json::array(), Json::array(),
         [](Sim& s) { s.get<Image>("Button").raycastTarget = false; }, "World:Down, World:Up"},
        {"image disabled", Json::array(), Json::array(),
         [](Sim& s) { s.get<Image>("Button").setEnabled(false); }, "World:Down, World:Up"},
        {"button and trigger disabled: the image alone does not stop the press", Json::array(), Json::array(),
         [](Sim& s) {
             // Both have to go off: either one, if left active, would make the object a handler
             // and take the press.
             s.get<Button>("Button").setEnabled(false);
             s.get<EventTrigger>("Button").setEnabled(false);
         },
         "World:Down, World:Up"},
        {"a button on a canvas with a higher sorting order covers another", Json::array(), Json::array(),
         [](Sim& s) {
             // The copy brings its own button with the same bindings, so down and up look alike
             // for both canvases. Its click argument is changed to "top" to show which button was
             // hit.
             GameObject* top = Instantiate(s.obj("Canvas"));
             top->getComponent<Canvas>()->sortingOrder = 1;
             top->transform().find("Button")->gameObject().getComponent<Button>()->onClick.at(0).arg =
                 Arg::of("top");
             s.obj("Canvas").getComponent<Canvas>()->sortingOrder = 0;
         },
         "Manager:down, Manager:up, Manager:top"},
    };
    for (const Case& c : cases) {
        Sim sim(buttonOverCollider(c.buttonExtra, c.canvasExtra));
        c.setup(sim);
        // Drops whatever was logged while the scene was built and set up.
        events().clear();
        SimInput::pressAt(sim.world(), {640, 360});
        SimInput::release(sim.world());
        sim.frame();
        EXPECT_EQ(take(), c.expected) << c.what;
    }
}

TEST_F(InputTest, CollidersInsideAScrollViewTakeWorldPresses) {
    // An overlay canvas: a 400 x 200 scroll view at the centre, content 1200 wide, one item with a
    // collider in canvas units at the content's centre.
    Json item{{"name", "Item"},
              {"components",
               Json::array({Json{{"type", "RectTransform"}, {"sizeDelta", {100, 100}}},
                            Json{{"type", "Image"}}, Json{{"type", "BoxCollider2D"}, {"size", {100, 100}}},
                            Json{{"type", "PointerRecorder"}}})}};
    Json content{{"name", "Content"},
                 {"components", Json::array({Json{{"type", "RectTransform"}, {"sizeDelta", {1200, 200}}}})},
                 {"children", Json::array({item})}};
    // Centred on 640, the view covers x 440 to 840 and the item x 590 to 690. That leaves room on
    // both sides where the view's own Image is hit and no collider is.
    Json view{
        {"name", "View"},
        {"components",
         Json::array({Json{{"type", "RectTransform"}, {"sizeDelta", {400, 200}}}, Json{{"type", "Image"}},
                      Json{{"type", "ScrollRect"}, {"content", "./Content"}, {"vertical", false}}})},
        {"children", Json::array({content})}};
    Sim sim(withCamera(Json::array({Json{{"name", "Canvas"},
                                         {"components", Json::array({Json{{"type", "Canvas"}}})},
                                         {"children", Json::array({view})}}})));
    World& w = sim.world();
    sim.frame();
    EXPECT_EQ(SimInput::screenPointOf(w, "Item"), Vector2(640, 360));
    SimInput::press(w, "Item");
    sim.frame();
    // Released in the frame right after the press, and a frame that ends released sends no drag,
    // so the log below has just Down and Up.
    SimInput::release(w);
    sim.frame();
    EXPECT_EQ(take(), "Item:Down, Item:Up");
    // A press on the view beside the item drags the content along x.
    Transform& contentT = sim.obj("Content").transform();
    float x0 = contentT.position().x;
    // Pixel x 790 is right of the item but inside the view. The Content object has no graphic, so
    // the target is the view's Image, and the search for a ScrollRect begins at that object.
    SimInput::pressAt(w, {640 + 150, 360});
    sim.frame();
    SimInput::moveToScreen(w, {640 + 110, 360});
    sim.frame();
    // The pointer went from 790 to 750, and the content follows by the same -40.
    EXPECT_NEAR(contentT.position().x, x0 - 40, 1e-3f);
    SimInput::release(w);
    sim.frame();
    // The drag went to the scroll view, so the item's recorder heard nothing of it.
    EXPECT_EQ(take(), "");
}

TEST_F(InputTest, PollingTheCameraPointAndTheBackKey) {
    Sim sim(withCamera(
        Json::array({Json{{"name", "Poll"}, {"components", Json::array({Json{{"type", "Poller"}}})}}})));
    World& w = sim.world();
    SimInput::moveTo(w, Vector2(2, -1));
    sim.frame();
    // World (2, -1) at 72 pixels per unit is 144 right of and 72 below the centre at (640, 360).
    EXPECT_NEAR(Input::mousePosition().x, 640 + 144, 1e-3f);
    EXPECT_NEAR(Input::mousePosition().y, 360 - 72, 1e-3f);
    EXPECT_NEAR(Input::mouseWorldPosition().x, 2.0f, 1e-4f);
    EXPECT_NEAR(Input::mouseWorldPosition().y, -1.0f, 1e-4f);
    // The world point follows the camera's current size.
    sim.get<Camera>("Main Camera").orthographicSize = 10;
    // Size 10 halves the scale to 36 pixels per unit, so the same 144 pixels now mean 4 units. No
    // frame runs in between: the conversion happens at the call.
    EXPECT_NEAR(Input::mouseWorldPosition().x, 4.0f, 1e-4f);
    sim.get<Camera>("Main Camera").orthographicSize = 5;
    struct Row {
        std::function<void()> input;
        std::string expected;
    };
    // These rows also run in order on one world. When press and release arrive together, the
    // poller runs after both have been consumed and sees down and up without held.
    std::vector<Row> rows = {
        {[&] {
             SimInput::pressAt(w, {10, 10});
         },
         "poll:down held"},
        {[] {}, "poll:held"},
        {[&] { SimInput::release(w); }, "poll:up"},
        {[] {}, ""},
        {[&] {
             SimInput::pressAt(w, {20, 20});
             SimInput::release(w);
         },
         "poll:down up"},
        {[&] { SimInput::key(w, "back"); }, "poll:back"},
        {[] {}, ""},
    };
    for (const Row& r : rows) {
        r.input();
        sim.frame();
        EXPECT_EQ(take(), r.expected);
    }
    // The last pointer event was at (20, 20), and the frames since then have carried that position
    // over.
    EXPECT_EQ(w.system<InputSystem>()->pointer().lastPosition, Vector2(20, 20));
    EXPECT_THROW(SimInput::key(w, "space"), std::invalid_argument);
}

TEST_F(InputTest, ScriptVerbsDriveTheSameInput) {
    Sim sim(withCamera(
        Json::array({draggable("Tool", {-3, 0, 0}), draggable("Goal", {3, 0, 0}),
                     Json{{"name", "Poll"}, {"components", Json::array({Json{{"type", "Poller"}}})}}})));
    std::istringstream text(
        "0.01 press /Tool   # steps fall between frames 0.02 s apart\n"
        "0.05 move 3 0\n"
        "0.09 release\n"
        "0.15 move /Tool\n"
        "0.19 click Goal\n"
        "0.25 key back\n");
    ScriptRunner script = ScriptRunner::parse(text, "test.script");
    // The limit of 20 lets a script that does not finish fail the check below instead of looping
    // forever.
    for (int i = 0; i < 20 && !script.done(); ++i) {
        // Runs the due steps before the frame, so what they queue is consumed in the step that
        // follows.
        script.runDue(sim.world(), sim.realTime());
        sim.fixedSteps(1);
    }
    EXPECT_TRUE(script.done());
    std::string all = take();
    // The press due at 0.01 lands in the frame at 0.02 and the release due at 0.09 in the one at
    // 0.10. The frames at 0.04, 0.06 and 0.08 lie between them and give the three drags. In each
    // frame the hooks come before the poll entry, as events are consumed before update runs.
    EXPECT_EQ(all,
              "Tool:Down, poll:down held, Tool:Drag, poll:held, Tool:Drag, poll:held, Tool:Drag, poll:held, "
              "Tool:Up, poll:up, Goal:Down, Goal:Up, poll:down up, poll:back");
    EXPECT_NEAR(Input::mouseWorldPosition().x, 3.0f, 1e-4f);
}

TEST_F(InputTest, AMoveToNumbersThatAreNoFiniteDecimalsNamesTheLineAndTheWord) {
    Sim sim(withCamera(Json::array({draggable("Tool", {-3, 0, 0})})));
    // One good move, then three bad ones: 1e39 is above the largest float, about 3.4e38, nan is
    // not finite, and 0x10 is hexadecimal. Each has its own line, so the reported line numbers can
    // be checked.
    std::istringstream text("0.01 move 2 0\n0.03 move 1e39 0\n0.05 move nan 0\n0.07 move 0 0x10\n");
    ScriptRunner script = ScriptRunner::parse(text, "test.script");
    for (int i = 0; i < 6 && !script.done(); ++i) {
        script.runDue(sim.world(), sim.realTime());
        sim.fixedSteps(1);
    }
    // A bad step is logged and the script goes on, so it still reaches its end.
    EXPECT_TRUE(script.done());
    for (const char* line : {"test.script:2 move: expected a finite decimal number within the float range, got '1e39'",
                             "test.script:3 move: expected a finite decimal number within the float range, got 'nan'",
                             "test.script:4 move: expected a finite decimal number within the float range, got '0x10'"})
        EXPECT_TRUE(sim.log().contains(std::string("Exception in ") + line)) << line;
    EXPECT_NEAR(Input::mouseWorldPosition().x, 2.0f, 1e-4f) << "the bad moves changed nothing";
}

}  // namespace
}  // namespace engine
