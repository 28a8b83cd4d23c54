#include "engine/physics/physics.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "engine/testing/sim.h"
#include "engine/tween/tween.h"

namespace engine {
namespace {

using testing::Sim;
using testing::SimOptions;

// Every contact callback of the behaviours below lands here as "Receiver:Kind Other".
std::vector<std::string>& events() {
    static std::vector<std::string> e;
    return e;
}

class ContactRecorder : public Behaviour {
public:
    // Optional reaction to a trigger enter (set by a test).
    std::function<void(ContactRecorder&, Collider2D&)> onEnter;

    void onTriggerEnter2D(Collider2D& o) override {
        add("TriggerEnter", o);
        if (auto f = onEnter) f(*this, o);
    }
    void onTriggerStay2D(Collider2D& o) override { add("TriggerStay", o); }
    void onTriggerExit2D(Collider2D& o) override { add("TriggerExit", o); }
    void onCollisionEnter2D(Collision2D& c) override { addCollision("CollisionEnter", c); }
    void onCollisionStay2D(Collision2D& c) override { addCollision("CollisionStay", c); }
    void onCollisionExit2D(Collision2D& c) override { addCollision("CollisionExit", c); }

private:
    void add(const char* kind, Collider2D& o) { events().push_back(name() + ":" + kind + " " + o.name()); }
    void addCollision(const char* kind, Collision2D& c) {
        // The other side's collider, object and body, and this side's collider.
        std::string s = name() + ":" + kind + " " + c.gameObject->name;
        EXPECT_EQ(c.collider->gameObject().name, c.gameObject->name);
        EXPECT_EQ(&c.otherCollider->gameObject(), &gameObject());
        if (c.rigidbody) s += " body=" + c.rigidbody->gameObject().name;
        events().push_back(s);
    }
};

std::string joined(const std::vector<std::string>& v) {
    std::string s;
    for (const auto& e : v) s += (s.empty() ? "" : ", ") + e;
    return s;
}

class PhysicsTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        registerPhysics();
        registerTween();
        Registry::global().add<ContactRecorder>("ContactRecorder");
    }
    void SetUp() override { events().clear(); }

    // Runs one fixed step and returns the events of it (with those caused before it).
    std::string step(Sim& sim) {
        sim.fixedSteps(1);
        std::string s = joined(events());
        events().clear();
        return s;
    }
};

// A kinematic trigger that a test moves around, and a plain collider standing still.
Json moverAndTarget() {
    return Json::parse(R"({ "name": "Contacts", "objects": [
        { "name": "Target", "position": [0, 0, 0], "components": [
            { "type": "BoxCollider2D", "size": [2, 2] }, { "type": "ContactRecorder" } ] },
        { "name": "Mover", "position": [10, 0, 0], "components": [
            { "type": "BoxCollider2D", "size": [1, 1], "isTrigger": true },
            { "type": "Rigidbody2D", "bodyType": "kinematic" }, { "type": "ContactRecorder" } ] } ] })");
}

// Objects without contact hooks are not called, but a behaviour with hooks attached to one of
// them during a contact hears the contact from the next step on, and its exit.
TEST_F(PhysicsTest, AContactBetweenObjectsWithoutHooksReachesAListenerAddedLater) {
    Sim sim(Json::parse(R"({ "name": "Quiet", "objects": [
        { "name": "Still", "components": [ { "type": "BoxCollider2D", "size": [2, 2], "isTrigger": true } ] },
        { "name": "Box", "position": [0.5, 0, 0], "components": [
            { "type": "BoxCollider2D", "size": [1, 1], "isTrigger": true },
            { "type": "Rigidbody2D", "bodyType": "kinematic" } ] } ] })"));
    EXPECT_EQ(step(sim), "");
    EXPECT_EQ(step(sim), "");
    sim.obj("Still").addComponent<ContactRecorder>();
    sim.frame();  // starts the listener
    events().clear();
    EXPECT_EQ(step(sim), "Still:TriggerStay Box");
    sim.obj("Box").transform().setPosition({5, 0, 0});
    EXPECT_EQ(step(sim), "Still:TriggerExit Box");
}

// A listener attached by a contact callback hears, in that same step, a contact of its object
// that comes later in the step's order.
TEST_F(PhysicsTest, AListenerAttachedByAContactCallbackHearsTheRestOfThatStep) {
    Sim sim(Json::parse(R"({ "name": "Chain", "objects": [
        { "name": "A", "components": [ { "type": "BoxCollider2D", "size": [1, 1], "isTrigger": true },
                                       { "type": "ContactRecorder" } ] },
        { "name": "B", "position": [5, 0, 0], "components": [
            { "type": "BoxCollider2D", "size": [1, 1], "isTrigger": true },
            { "type": "Rigidbody2D", "bodyType": "kinematic" } ] },
        { "name": "C", "position": [20, 0, 0], "components": [
            { "type": "BoxCollider2D", "size": [2, 2], "isTrigger": true } ] },
        { "name": "D", "position": [20.5, 0, 0], "components": [
            { "type": "BoxCollider2D", "size": [1, 1], "isTrigger": true },
            { "type": "Rigidbody2D", "bodyType": "kinematic" } ] } ] })"));
    EXPECT_EQ(step(sim), "");
    GameObject& c = sim.obj("C");
    sim.obj("A").getComponent<ContactRecorder>()->onEnter = [&c](ContactRecorder&, Collider2D&) {
        if (!c.getComponent<ContactRecorder>()) c.addComponent<ContactRecorder>();
    };
    sim.obj("B").transform().setPosition({0.5f, 0, 0});
    EXPECT_EQ(step(sim), "A:TriggerEnter B, C:TriggerStay D");
}

TEST_F(PhysicsTest, TriggerTimingsAcrossMovesSwitchesAndDestroy) {
    Sim sim(moverAndTarget());
    GameObject& mover = sim.obj("Mover");
    auto moveTo = [&](float x) { return [&mover, x] { mover.transform().setPosition({x, 0, 0}); }; };
    auto collider = [&] { return mover.getComponent<BoxCollider2D>(); };
    struct Row {
        const char* what;
        std::function<void()> action;
        std::string expected;  // the events of the action and of the step after it
    };
    const std::string enter = "Target:TriggerEnter Mover, Mover:TriggerEnter Target";
    const std::string stay = "Target:TriggerStay Mover, Mover:TriggerStay Target";
    const std::string exit = "Target:TriggerExit Mover, Mover:TriggerExit Target";
    std::vector<Row> rows = {
        {"apart", [] {}, ""},
        {"move in", moveTo(1.2f), enter},
        {"still in", [] {}, stay},
        {"move inside", moveTo(0.5f), stay},
        {"move out", moveTo(5.0f), exit},
        {"stay out", [] {}, ""},
        {"move in again", moveTo(0.0f), enter},
        // Switching the collider off ends the contact at once, for both objects' behaviours.
        {"disable collider", [&] { collider()->setEnabled(false); }, exit},
        {"still disabled", [] {}, ""},
        {"enable inside", [&] { collider()->setEnabled(true); }, enter},
        {"stay", [] {}, stay},
        // A deactivated object's own behaviours are off: only the target hears the exit.
        {"deactivate", [&] { mover.setActive(false); }, "Target:TriggerExit Mover"},
        {"activate inside", [&] { mover.setActive(true); }, enter},
        {"disable and enable within a frame",
         [&] {
             collider()->setEnabled(false);
             collider()->setEnabled(true);
         },
         exit + ", " + enter},
        {"destroy the collider alone", [&] { Destroy(collider()); }, exit},
        {"a new trigger collider inside",
         [&] {
             auto* c = mover.addComponent<BoxCollider2D>();
             c->isTrigger = true;
         },
         enter},
        {"destroy", [&] { Destroy(mover); }, "Target:TriggerExit Mover"},
        {"gone", [] {}, ""},
    };
    for (const Row& r : rows) {
        r.action();
        EXPECT_EQ(step(sim), r.expected) << r.what;
    }
    EXPECT_EQ(sim.world().system<PhysicsSystem>()->contactCount(), 0u);
}

TEST_F(PhysicsTest, ExitOfASwitchedOffColliderArrivesAtOnce) {
    Sim sim(moverAndTarget());
    sim.obj("Mover").transform().setPosition({0, 0, 0});
    step(sim);
    sim.obj("Mover").getComponent<BoxCollider2D>()->setEnabled(false);
    EXPECT_EQ(joined(events()), "Target:TriggerExit Mover, Mover:TriggerExit Target");
}

// Many contacts forming and ending in waves: each pair keeps its own contact through the others'
// comings and goings (enters once, stays while it overlaps, exits once).
TEST_F(PhysicsTest, ManyContactsComeAndGoIndependently) {
    constexpr int kPairs = 60;
    Json objects = Json::array();
    for (int i = 0; i < kPairs; ++i) {
        float y = 3.0f * static_cast<float>(i);
        objects.push_back({{"name", "T" + std::to_string(i)},
                           {"position", {0, y, 0}},
                           {"components", Json::array({Json{{"type", "BoxCollider2D"}, {"size", {1, 1}}}})}});
        objects.push_back({{"name", "M" + std::to_string(i)},
                           {"position", {10, y, 0}},
                           {"components", Json::array({Json{{"type", "BoxCollider2D"}, {"size", {1, 1}}, {"isTrigger", true}},
                                                       Json{{"type", "Rigidbody2D"}, {"bodyType", "kinematic"}},
                                                       Json{{"type", "ContactRecorder"}}})}});
    }
    Sim sim(Json{{"name", "Waves"}, {"objects", objects}});
    auto* physics = sim.world().system<PhysicsSystem>();
    std::vector<bool> in(kPairs, false);
    // Each wave puts the movers whose index passes `on` onto their target and the others away,
    // then checks every mover's events of the step against what it was and is now.
    struct Wave {
        const char* what;
        std::function<bool(int)> on;
    };
    const Wave waves[] = {
        {"all in", [](int) { return true; }},
        {"every third out", [](int i) { return i % 3 != 0; }},
        {"every other out", [](int i) { return i % 2 == 0; }},
        {"the first half in", [](int i) { return i < kPairs / 2; }},
        {"all out", [](int) { return false; }},
        {"odd ones in", [](int i) { return i % 2 == 1; }},
        {"all in again", [](int) { return true; }},
    };
    for (const Wave& w : waves) {
        for (int i = 0; i < kPairs; ++i)
            sim.obj("M" + std::to_string(i)).transform().setPosition({w.on(i) ? 0.2f : 10.0f, 3.0f * i, 0});
        std::string moved = step(sim);  // the events of the move
        std::string after = step(sim);  // and of a step without one
        std::size_t inside = 0;
        for (int i = 0; i < kPairs; ++i) {
            std::string pair = "M" + std::to_string(i) + ":Trigger%s T" + std::to_string(i) + ",";
            auto has = [&](const std::string& events, const char* kind) {
                std::string e = pair;
                e.replace(e.find("%s"), 2, kind);
                return (events + ",").find(e) != std::string::npos;
            };
            EXPECT_EQ(has(moved, "Enter"), !in[i] && w.on(i)) << w.what << ", mover " << i;
            EXPECT_EQ(has(moved, "Exit"), in[i] && !w.on(i)) << w.what << ", mover " << i;
            EXPECT_EQ(has(after, "Stay"), w.on(i)) << w.what << ", mover " << i;
            in[i] = w.on(i);
            inside += w.on(i) ? 1 : 0;
        }
        EXPECT_EQ(after.find("Enter"), std::string::npos) << w.what;
        EXPECT_EQ(after.find("Exit"), std::string::npos) << w.what;
        EXPECT_EQ(physics->contactCount(), inside) << w.what;
    }
}

TEST_F(PhysicsTest, WhichPairsGetContacts) {
    struct Case {
        const char* a;  // body of the first collider: "none", "static", "kinematic", "dynamic"
        const char* b;
        bool contact;
    };
    std::vector<Case> cases = {
        {"kinematic", "static", true}, {"kinematic", "none", true},      {"static", "none", true},
        {"dynamic", "none", true},     {"kinematic", "kinematic", true}, {"none", "none", false},
    };
    for (const Case& c : cases) {
        auto object = [](const char* name, const char* body) {
            Json o{{"name", name},
                   {"components", Json::array({Json{{"type", "BoxCollider2D"}, {"isTrigger", true}},
                                               Json{{"type", "ContactRecorder"}}})}};
            if (std::string(body) != "none")
                o["components"].push_back(
                    Json{{"type", "Rigidbody2D"}, {"bodyType", body}, {"gravityScale", 0}});
            return o;
        };
        Json scene{{"name", "Pairs"}, {"objects", Json::array({object("A", c.a), object("B", c.b)})}};
        events().clear();
        Sim sim(scene);
        std::string got = step(sim);
        EXPECT_EQ(got, c.contact ? "A:TriggerEnter B, B:TriggerEnter A" : "") << c.a << " against " << c.b;
    }
}

TEST_F(PhysicsTest, ChildCollidersBelongToTheParentBody) {
    Sim sim(Json::parse(R"({ "name": "Children", "objects": [
        { "name": "Tool", "position": [0, 0, 0], "components": [
            { "type": "Rigidbody2D", "bodyType": "kinematic" }, { "type": "ContactRecorder" },
            { "type": "CircleCollider2D", "radius": 1.7 } ],
          "children": [ { "name": "Tip", "position": [2, 0, 0], "components": [
            { "type": "BoxCollider2D", "size": [1, 1], "isTrigger": true }, { "type": "ContactRecorder" } ] } ] },
        { "name": "Dirt", "position": [2.9, 0, 0], "components": [
            { "type": "BoxCollider2D", "size": [1, 1], "isTrigger": true }, { "type": "ContactRecorder" } ] } ] })"));
    // The tip touches the dirt and reports to its own behaviours; the tool's own circle overlaps the
    // tip but shares its body, so that pair has no contact.
    EXPECT_EQ(step(sim), "Tip:TriggerEnter Dirt, Dirt:TriggerEnter Tip");
    // Moving the parent moves the child shape.
    sim.obj("Tool").transform().setPosition({-3, 0, 0});
    EXPECT_EQ(step(sim), "Tip:TriggerExit Dirt, Dirt:TriggerExit Tip");
    // Without the parent's body the pair has none.
    sim.obj("Tool").transform().setPosition({0, 0, 0});
    Destroy(sim.obj("Tool").getComponent<Rigidbody2D>());
    EXPECT_EQ(step(sim), "");
}

TEST_F(PhysicsTest, CollisionPairsCarryTheOtherSide) {
    Sim sim(Json::parse(R"({ "name": "Collisions", "objects": [
        { "name": "Wall", "components": [ { "type": "BoxCollider2D", "size": [1, 4] }, { "type": "ContactRecorder" } ] },
        { "name": "Ball", "position": [5, 0, 0], "components": [
            { "type": "CircleCollider2D", "radius": 0.5 }, { "type": "Rigidbody2D", "bodyType": "kinematic" },
            { "type": "ContactRecorder" } ] } ] })"));
    sim.obj("Ball").transform().setPosition({0.9f, 0, 0});
    EXPECT_EQ(step(sim), "Wall:CollisionEnter Ball body=Ball, Ball:CollisionEnter Wall");
    EXPECT_EQ(step(sim), "Wall:CollisionStay Ball body=Ball, Ball:CollisionStay Wall");
    // Turning one side into a trigger ends the collision and begins a trigger contact.
    sim.obj("Wall").getComponent<BoxCollider2D>()->isTrigger = true;
    EXPECT_EQ(step(sim),
              "Wall:CollisionExit Ball body=Ball, Ball:CollisionExit Wall, Wall:TriggerEnter Ball, "
              "Ball:TriggerEnter Wall");
    sim.obj("Wall").getComponent<BoxCollider2D>()->isTrigger = false;
    step(sim);
    sim.obj("Ball").transform().setPosition({5, 0, 0});
    EXPECT_EQ(step(sim), "Wall:CollisionExit Ball body=Ball, Ball:CollisionExit Wall");
}

TEST_F(PhysicsTest, ShapesFollowRotationScaleOffsetAndSize) {
    Sim sim(Json::parse(R"({ "name": "Shapes", "objects": [
        { "name": "Parent", "scale": [2, 2, 1], "children": [
          { "name": "Box", "position": [1, 0, 0], "components": [ { "type": "BoxCollider2D", "size": [1, 1], "offset": [0, 1] } ] } ] },
        { "name": "Circle", "position": [10, 0, 0], "scale": [1, 3, 1],
          "components": [ { "type": "CircleCollider2D", "radius": 0.5 } ] } ] })"));
    auto& box = sim.get<BoxCollider2D>("Box");
    auto& circle = sim.get<CircleCollider2D>("Circle");
    Transform& parent = sim.obj("Parent").transform();
    struct Case {
        const char* what;
        std::function<void()> setup;
        Vector2 point;
        bool inBox;
    };
    // Box centre in the world: parent scale 2 -> (2, 2), half size 1.
    std::vector<Case> cases = {
        {"centre", [] {}, {2, 2}, true},
        {"inside the scaled edge", [] {}, {2.9f, 2.9f}, true},
        {"outside", [] {}, {3.1f, 2}, false},
        {"rotated 90 degrees: centre moves to (-2, 2)",
         [&] {
             parent.setEulerAngles({0, 0, 90});
         },
         {-2, 2},
         true},
        {"rotated: the old centre is empty", [] {}, {2, 2}, false},
        {"rotated 45: a corner direction reaches further",
         [&] {
             parent.setEulerAngles({0, 0, 45});
         },
         {0, 2.828f + 1.3f},
         true},
        {"larger size at run time",
         [&] {
             parent.setEulerAngles({0, 0, 0});
             box.size = {3, 3};
         },
         {4.9f, 2},
         true},
        {"offset at run time",
         [&] {
             box.offset = {0, 0};
             box.size = {1, 1};
         },
         {2, 0},
         true},
        {"scale 0",
         [&] {
             parent.setLocalScale({0, 0, 1});
         },
         {0, 0},
         false},
    };
    for (const Case& c : cases) {
        c.setup();
        EXPECT_EQ(box.overlapPoint(c.point), c.inBox) << c.what;
    }
    // Circles scale by the larger axis.
    EXPECT_TRUE(circle.overlapPoint({11.4f, 0}));
    EXPECT_FALSE(circle.overlapPoint({11.6f, 0}));
}

// A step keeps the shape of a collider that did not change: every change it depends on (a parent's
// move or scale, its size or offset, a new parent) must still bring contacts in and out.
TEST_F(PhysicsTest, ContactsFollowEveryChangeOfAStillCollidersShape) {
    Sim sim(Json::parse(R"({ "name": "Kept", "objects": [
        { "name": "Target", "components": [
            { "type": "BoxCollider2D", "size": [2, 2] }, { "type": "Rigidbody2D", "bodyType": "kinematic" },
            { "type": "ContactRecorder" } ] },
        { "name": "Holder", "position": [10, 0, 0], "children": [
            { "name": "Box", "components": [
                { "type": "BoxCollider2D", "size": [1, 1], "isTrigger": true }, { "type": "ContactRecorder" } ] } ] },
        { "name": "Near", "position": [0.5, 0, 0] } ] })"));
    Transform& holder = sim.obj("Holder").transform();
    auto& box = sim.get<BoxCollider2D>("Box");
    const std::string enter = "Target:TriggerEnter Box, Box:TriggerEnter Target";
    const std::string stay = "Target:TriggerStay Box, Box:TriggerStay Target";
    const std::string exit = "Target:TriggerExit Box, Box:TriggerExit Target";
    struct Row {
        const char* what;
        std::function<void()> action;
        std::string expected;
    };
    std::vector<Row> rows = {
        {"apart", [] {}, ""},
        {"the parent moves in", [&] { holder.setPosition({1.2f, 0, 0}); }, enter},
        {"nothing changes", [] {}, stay},
        {"the parent moves out", [&] { holder.setPosition({10, 0, 0}); }, exit},
        {"the size grows over the target", [&] { box.size = {30, 1}; }, enter},
        {"the size shrinks back", [&] { box.size = {1, 1}; }, exit},
        {"the offset reaches the target", [&] { box.offset = {-9.5f, 0}; }, enter},
        {"the offset goes back", [&] { box.offset = {0, 0}; }, exit},
        {"the parent's scale reaches the target", [&] { holder.setLocalScale({25, 1, 1}); }, enter},
        {"the parent's scale goes back", [&] { holder.setLocalScale({1, 1, 1}); }, exit},
        {"a new parent beside the target", [&] { box.transform().setParent(&sim.obj("Near").transform(), false); },
         enter},
        {"the new parent moves away", [&] { sim.obj("Near").transform().setPosition({-20, 0, 0}); }, exit},
    };
    for (const Row& r : rows) {
        r.action();
        EXPECT_EQ(step(sim), r.expected) << r.what;
    }
}

TEST_F(PhysicsTest, ScaleZeroEndsTheContact) {
    Sim sim(moverAndTarget());
    GameObject& mover = sim.obj("Mover");
    mover.transform().setPosition({0, 0, 0});
    EXPECT_NE(step(sim), "");
    mover.transform().setLocalScale({0, 0, 0});
    EXPECT_EQ(step(sim), "Target:TriggerExit Mover, Mover:TriggerExit Target");
    mover.transform().setLocalScale({1, 1, 1});
    EXPECT_EQ(step(sim), "Target:TriggerEnter Mover, Mover:TriggerEnter Target");
}

TEST_F(PhysicsTest, CallbacksMayDestroySwitchAndLoad) {
    Sim sim(Json::parse(R"({ "name": "Safety", "objects": [
        { "name": "Tool", "components": [ { "type": "BoxCollider2D", "isTrigger": true },
            { "type": "Rigidbody2D", "bodyType": "kinematic" }, { "type": "ContactRecorder" } ] },
        { "name": "First", "components": [ { "type": "BoxCollider2D" }, { "type": "ContactRecorder" } ] },
        { "name": "Second", "components": [ { "type": "BoxCollider2D" }, { "type": "ContactRecorder" } ] },
        { "name": "Third", "components": [ { "type": "BoxCollider2D" }, { "type": "ContactRecorder" } ] } ] })"));
    // On its first enter the tool destroys Second and switches Third's collider off: neither gets
    // an enter afterwards, and no exit is sent for contacts never announced.
    auto& tool = sim.get<ContactRecorder>("Tool");
    GameObject& third = sim.obj("Third");
    tool.onEnter = [&](ContactRecorder& self, Collider2D&) {
        self.onEnter = nullptr;
        Destroy(sim.obj("Second"));
        third.getComponent<BoxCollider2D>()->setEnabled(false);
    };
    EXPECT_EQ(step(sim), "Tool:TriggerEnter First, First:TriggerEnter Tool");
    EXPECT_EQ(step(sim), "Tool:TriggerStay First, First:TriggerStay Tool");
    // The tool destroys itself on its next enter: the other side of that enter still hears it (an
    // event once begun reaches both sides), then every contact of the tool ends with an exit.
    third.getComponent<BoxCollider2D>()->setEnabled(true);
    tool.onEnter = [](ContactRecorder& self, Collider2D&) { Destroy(self.gameObject()); };
    EXPECT_EQ(
        step(sim),
        "Tool:TriggerStay First, First:TriggerStay Tool, Tool:TriggerEnter Third, Third:TriggerEnter Tool, "
        "First:TriggerExit Tool, Third:TriggerExit Tool");
    EXPECT_EQ(step(sim), "");
}

TEST_F(PhysicsTest, ACallbackMayLoadTheNextScene) {
    std::filesystem::path dir = std::filesystem::temp_directory_path() / "physics_test_scenes";
    std::filesystem::create_directories(dir);
    {
        std::ofstream(dir / "build.json") << R"({"scenes": ["Loop"]})";
        std::ofstream(dir / "Loop.scene.json") << R"({ "name": "Loop", "objects": [
            { "name": "Tool", "components": [ { "type": "BoxCollider2D", "isTrigger": true },
                { "type": "Rigidbody2D", "bodyType": "kinematic" }, { "type": "ContactRecorder" } ] },
            { "name": "Goal", "components": [ { "type": "CircleCollider2D" }, { "type": "ContactRecorder" } ] } ] })";
    }
    SimOptions options;
    options.scenesDir = dir;
    Sim sim("Loop", 1, options);
    auto reloadOnEnter = [&] {
        sim.get<ContactRecorder>("Goal").onEnter = [](ContactRecorder& self, Collider2D&) {
            self.gameObject().world().loadScene("Loop");
        };
    };
    reloadOnEnter();
    EXPECT_EQ(step(sim), "Tool:TriggerEnter Goal, Goal:TriggerEnter Tool");
    EXPECT_EQ(sim.world().sceneLoadCount(), 2);
    // The unload drops the old contacts silently; the new scene's pair starts afresh.
    reloadOnEnter();
    EXPECT_EQ(step(sim), "Tool:TriggerEnter Goal, Goal:TriggerEnter Tool");
    EXPECT_EQ(sim.world().sceneLoadCount(), 3);
    EXPECT_EQ(sim.world().system<PhysicsSystem>()->contactCount(), 0u);
    std::filesystem::remove_all(dir);
}

// ---- bodies

Json spinner(const char* extra) {
    return Json::parse(std::string(R"({ "name": "Bodies", "objects": [
        { "name": "Spinner", "components": [ { "type": "BoxCollider2D", "size": [1, 1] },
            { "type": "Rigidbody2D", "bodyType": "dynamic", "gravityScale": 0, "angularDrag": 0 )") +
                       extra + R"( } ] } ] })");
}

TEST_F(PhysicsTest, TorqueTurnsADynamicBody) {
    Sim sim(spinner(""));
    auto& rb = sim.get<Rigidbody2D>("Spinner");
    // A unit box of mass 1 has inertia 1/6: one step of torque 1 adds 0.02 * 6 rad/s.
    rb.addTorque(1.0f);
    sim.fixedSteps(1);
    const float w = 0.12f * Mathf::Rad2Deg;
    EXPECT_NEAR(rb.angularVelocity(), w, 1e-3f);
    sim.fixedSteps(9);
    EXPECT_NEAR(rb.angularVelocity(), w, 1e-3f);  // no drag: it keeps turning
    float z = sim.obj("Spinner").transform().eulerAngles().z;
    EXPECT_NEAR(z, w * 0.02f * 10, 1e-2f);
    EXPECT_EQ(sim.obj("Spinner").transform().position(), Vector3(0, 0, 0));
    // An impulse of the same size changes it at once by 6 rad/s.
    rb.addTorque(1.0f, ForceMode2D::Impulse);
    sim.fixedSteps(1);
    EXPECT_NEAR(rb.angularVelocity(), w + 6.0f * Mathf::Rad2Deg, 1e-2f);
}

TEST_F(PhysicsTest, AngularDragAndMassSlowTheSpin) {
    Sim sim(spinner(R"(, "mass": 2, "angularVelocity": 360)"));
    auto& rb = sim.get<Rigidbody2D>("Spinner");
    sim.fixedSteps(1);
    EXPECT_NEAR(rb.angularVelocity(), 360.0f, 1e-3f);
    rb.angularDrag = 1.0f;
    sim.fixedSteps(1);
    EXPECT_NEAR(rb.angularVelocity(), 360.0f / (1.0f + 0.02f), 1e-2f);
    // Mass 2 doubles the inertia: the same torque turns it half as fast.
    rb.angularDrag = 0.0f;
    rb.setAngularVelocity(0.0f);
    rb.addTorque(1.0f);
    sim.fixedSteps(1);
    EXPECT_NEAR(rb.angularVelocity(), 0.06f * Mathf::Rad2Deg, 1e-3f);
}

TEST_F(PhysicsTest, GravityScaleSetsTheFall) {
    for (float scale : {0.0f, 1.0f, 2.5f}) {
        Sim sim(Json::parse(R"({ "name": "Fall", "objects": [ { "name": "Drop", "position": [0, 0, 3],
            "components": [ { "type": "Rigidbody2D" } ] } ] })"));
        auto& rb = sim.get<Rigidbody2D>("Drop");
        rb.gravityScale = scale;
        const int n = 50;
        sim.fixedSteps(n);
        // Box2D integrates the velocity first, then the position.
        float h = 0.02f, g = -9.81f * scale;
        EXPECT_NEAR(rb.velocity().y, g * h * n, 1e-3f) << scale;
        Vector3 p = sim.obj("Drop").transform().position();
        EXPECT_NEAR(p.y, g * h * h * n * (n + 1) / 2.0f, 1e-3f) << scale;
        EXPECT_EQ(p.z, 3.0f);
    }
}

TEST_F(PhysicsTest, BodiesFollowGameCodeAndCanBeRemoved) {
    Sim sim(Json::parse(R"({ "name": "Moves", "objects": [
        { "name": "Drop", "components": [ { "type": "Rigidbody2D", "gravityScale": 1 },
            { "type": "BoxCollider2D", "isTrigger": true }, { "type": "ContactRecorder" } ] },
        { "name": "Zone", "position": [20, 20, 0], "components": [ { "type": "BoxCollider2D", "isTrigger": true },
            { "type": "ContactRecorder" } ] },
        { "name": "Slider", "components": [ { "type": "Rigidbody2D", "bodyType": "kinematic", "velocity": [1, 0],
            "angularVelocity": 90 } ] } ] })"));
    sim.fixedSteps(5);
    Transform& drop = sim.obj("Drop").transform();
    EXPECT_LT(drop.position().y, 0.0f);
    // Game code moves the body: the body starts from there, and a contact follows.
    drop.setPosition({20, 20, 0});
    sim.get<Rigidbody2D>("Drop").setVelocity({0, 0});
    EXPECT_EQ(step(sim), "Drop:TriggerEnter Zone, Zone:TriggerEnter Drop");
    EXPECT_NEAR(drop.position().x, 20.0f, 1e-4f);
    EXPECT_NEAR(drop.position().y, 20.0f - 9.81f * 0.02f * 0.02f, 1e-4f);
    // Without its body the object stops falling and the pair has no body left.
    Destroy(&sim.get<Rigidbody2D>("Drop"));
    EXPECT_EQ(step(sim), "Drop:TriggerExit Zone, Zone:TriggerExit Drop");
    Vector3 at = drop.position();
    sim.fixedSteps(5);
    EXPECT_EQ(drop.position(), at);
    // A kinematic body moves by its velocity and turns by its angular velocity.
    Transform& slider = sim.obj("Slider").transform();
    EXPECT_NEAR(slider.position().x, 12 * 0.02f, 1e-4f);
    EXPECT_NEAR(slider.eulerAngles().z, 12 * 0.02f * 90.0f, 1e-2f);
    // Turned static, it stops.
    sim.get<Rigidbody2D>("Slider").bodyType = RigidbodyType2D::Static;
    Vector3 s = slider.position();
    sim.fixedSteps(3);
    EXPECT_EQ(slider.position(), s);
}

// A dynamic body over a static trigger; `collider` is the body's collider.
Json bodyOverTarget(const std::string& collider, Vector3 scale = {1, 1, 1}) {
    Json j = Json::parse(R"({ "name": "Degenerate", "objects": [
        { "name": "Target", "components": [
            { "type": "BoxCollider2D", "size": [2, 2], "isTrigger": true }, { "type": "ContactRecorder" } ] },
        { "name": "Body", "components": [
            { "type": "Rigidbody2D", "bodyType": "dynamic", "gravityScale": 0 }, { "type": "ContactRecorder" } ] } ] })");
    j["objects"][1]["components"].push_back(Json::parse(collider));
    j["objects"][1]["scale"] = Json::array({scale.x, scale.y, scale.z});
    return j;
}

// Shapes Box2D cannot take are skipped while they are so: a body growing in from scale 0 under
// every ease touches nothing until it has an area, then gets its contact.
TEST_F(PhysicsTest, ADynamicBodyScalingInFromZeroIsSkippedUntilItHasAnArea) {
    for (const auto& [ease, name] : EnumNames<Ease>::values) {
        SCOPED_TRACE(name);
        events().clear();
        Sim sim(bodyOverTarget(R"({ "type": "BoxCollider2D", "size": [1, 1] })", {0, 0, 0}));
        sim.fixedSteps(2);
        EXPECT_EQ(joined(events()), "") << "no area, no contact";
        Tween::scaleTo(sim.obj("Body"), {.scale = {1, 1, 1}, .time = 0.5f, .ease = ease});
        sim.seconds(0.7f);
        EXPECT_EQ(sim.obj("Body").transform().localScale(), Vector3(1, 1, 1));
        EXPECT_NE(joined(events()).find("Body:TriggerEnter Target"), std::string::npos) << joined(events());
        EXPECT_FALSE(sim.log().contains("Exception in"));
    }
}

// Sizes, radii and offsets beyond Box2D's limits give no contact and no abort; the same body
// with a sound shape gets one.
TEST_F(PhysicsTest, ShapesBeyondBox2DLimitsAreSkipped) {
    struct Case {
        const char* collider;
        bool contact;
    };
    const Case cases[] = {
        {R"({ "type": "BoxCollider2D", "size": [1e-4, 1e-4] })", false},
        {R"({ "type": "BoxCollider2D", "size": [3e38, 3e38] })", false},
        {R"({ "type": "BoxCollider2D", "size": [1, 1], "offset": [3e38, 0] })", false},
        {R"({ "type": "CircleCollider2D", "radius": 0.5, "offset": [3e38, 3e38] })", false},
        {R"({ "type": "CircleCollider2D", "radius": 1e-9 })", false},
        {R"({ "type": "CircleCollider2D", "radius": 3e38 })", false},
        {R"({ "type": "BoxCollider2D", "size": [0.01, 0.01] })", true},
        {R"({ "type": "CircleCollider2D", "radius": 0.5 })", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.collider);
        events().clear();
        Sim sim(bodyOverTarget(c.collider));
        auto& rb = sim.get<Rigidbody2D>("Body");
        rb.addTorque(1.0f);
        sim.fixedSteps(3);
        EXPECT_EQ(joined(events()).find("Body:TriggerEnter Target") != std::string::npos, c.contact)
            << joined(events());
        EXPECT_TRUE(std::isfinite(rb.angularVelocity()));
        EXPECT_TRUE(std::isfinite(sim.obj("Body").transform().position().x));
    }
}

TEST_F(PhysicsTest, SceneFieldsAreChecked) {
    Json bad = Json::parse(R"({ "name": "Bad", "objects": [ { "name": "X", "components": [
        { "type": "Rigidbody2D", "bodyType": "floating" } ] } ] })");
    try {
        Sim sim(bad);
        FAIL() << "a body type outside the list must fail the load";
    } catch (const SceneLoadError& e) {
        EXPECT_NE(std::string(e.what()).find("bodyType"), std::string::npos) << e.what();
    }
}

}  // namespace
}  // namespace engine
