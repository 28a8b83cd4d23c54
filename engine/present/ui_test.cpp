// The interface: slider clamping, rect layout and screen rectangles in the canvas modes, canvas
// groups, button gating, cross-fades, scroll views with their bars, native sizes.
#include <gtest/gtest.h>

#include "engine/present/present.h"
#include "engine/testing/sim.h"

namespace {

using engine::Json;
using engine::Rect;
using engine::Vector2;
using engine::testing::Sim;

// Stands in for a game script that a button or a direct call can reach by method name. Each call
// leaves a line such as "Clicked 3" in the log, which is how the tests below see that it ran and
// with which argument.
struct ClickProbe : engine::Behaviour {
    void Clicked(int v) { engine::log("Clicked " + std::to_string(v)); }
    static void describe(engine::Describer<ClickProbe>& d) { d.method("Clicked", &ClickProbe::Clicked); }
};

// Makes the component types known by name. Each test calls this before it builds its Sim, because
// the scenes name their components as strings, "ClickProbe" among them. The tests share the global
// registry within a process, so repeated calls have to be harmless.
void registerAll() {
    engine::registerPresent();
    engine::Registry::global().add<ClickProbe>("ClickProbe");
}

// Builds the JSON of a RectTransform component. Equal anchors give an element whose size is
// exactly sizeDelta; where the anchors differ, the size is the anchored share of the parent plus
// sizeDelta. Pivot defaults to the centre, so pos is then the offset of the element's middle from
// its anchor.
Json rectT(Vector2 anchorMin, Vector2 anchorMax, Vector2 pos, Vector2 size, Vector2 pivot = {0.5f, 0.5f}) {
    return Json{{"type", "RectTransform"},
                {"anchorMin", {anchorMin.x, anchorMin.y}},
                {"anchorMax", {anchorMax.x, anchorMax.y}},
                {"anchoredPosition", {pos.x, pos.y}},
                {"sizeDelta", {size.x, size.y}},
                {"pivot", {pivot.x, pivot.y}}};
}

// Wraps the children in a scene whose single root object is named "Canvas", so paths in the tests
// start with /Canvas. The camera size of 5 is half the view height in world units, which the
// camera canvas test relies on.
Json canvasScene(Json children, Json canvasFields = Json::object()) {
    Json canvas = canvasFields;
    // Set after the caller's fields are copied, so that they can choose a render mode but not
    // replace the component type.
    canvas["type"] = "Canvas";
    return Json{
        {"name", "Fixture"},
        {"camera", Json{{"size", 5}}},
        {"objects", Json::array({Json{{"name", "Canvas"},
                                      {"components", Json::array({canvas, Json{{"type", "RectTransform"}}})},
                                      {"children", children}}})}};
}

// Compares field by field within a hundredth of a pixel, since the rects come out of float
// arithmetic and exact equality would be too strict.
void expectRect(const Rect& r, Rect want) {
    EXPECT_NEAR(r.x, want.x, 1e-2);
    EXPECT_NEAR(r.y, want.y, 1e-2);
    EXPECT_NEAR(r.width, want.width, 1e-2);
    EXPECT_NEAR(r.height, want.height, 1e-2);
}

// ---- Slider

struct SliderCase {
    // Becomes the suffix of the generated test name, so it must be unique in the table and hold
    // only characters that GoogleTest accepts there.
    const char* name;
    float min, max, set, expected;
};
class SliderClamp : public ::testing::TestWithParam<SliderCase> {};

// The slider has neither a RectTransform nor a fill, so this covers the clamping in setValue
// alone, without any layout.
TEST_P(SliderClamp, KeepsTheValueInItsRange) {
    registerAll();
    const SliderCase& c = GetParam();
    Json slider = Json{{"type", "Slider"}, {"minValue", c.min}, {"maxValue", c.max}};
    Sim sim(canvasScene(Json::array({Json{{"name", "Slider"}, {"components", Json::array({slider})}}})));
    auto& s = sim.get<engine::Slider>("Slider");
    s.setValue(c.set);
    EXPECT_FLOAT_EQ(s.value(), c.expected);
}

// Covers a value inside the range, values beyond either end, and ranges that do not start at 0. In
// OtherRange, 25 against 10..20 gives 20; in NegativeRange, -3 lies between -5 and -1 and stays as
// it is.
INSTANTIATE_TEST_SUITE_P(Table, SliderClamp,
                         ::testing::Values(SliderCase{"Inside", 0, 1, 0.4f, 0.4f},
                                           SliderCase{"Above", 0, 1, 1.002f, 1.0f},
                                           SliderCase{"Below", 0, 1, -0.5f, 0.0f},
                                           SliderCase{"OtherRange", 10, 20, 25, 20},
                                           SliderCase{"OtherRangeLow", 10, 20, 0, 10},
                                           SliderCase{"NegativeRange", -5, -1, -3, -3}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Slider, RangeChangesAndSceneValuesAreClampedAndTheFillFollows) {
    registerAll();
    // The fill starts with anchors 0..1 and no sizeDelta, so it covers the whole slider until the
    // slider moves its right anchor.
    Json fill = Json{{"name", "Fill"}, {"components", Json::array({rectT({0, 0}, {1, 1}, {0, 0}, {0, 0})})}};
    Sim sim(canvasScene(Json::array(
        {Json{{"name", "Slider"},
              {"components",
               Json::array({rectT({0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {400, 40}),
                            Json{{"type", "Slider"}, {"value", 7}, {"fillRect", "/Canvas/Slider/Fill"}}})},
              {"children", Json::array({fill})}}})));
    auto& s = sim.get<engine::Slider>("Slider");
    EXPECT_FLOAT_EQ(s.value(), 1.0f);  // the scene's 7 is outside the default 0..1
    s.setValue(0.25f);
    // The fill is read only after a frame has run, so the test does not demand that setValue
    // itself moves the anchor.
    sim.frame();
    auto& f = sim.get<engine::RectTransform>("Fill");
    EXPECT_FLOAT_EQ(f.anchorMax().x, 0.25f);
    // The 400 by 40 slider is centred on the 1280 by 720 screen, so its left bottom corner is at
    // 640 - 200 = 440 and 360 - 20 = 340. A quarter of 400 makes the fill 100 wide.
    expectRect(f.screenRect(), {440, 340, 100, 40});
    // Narrowing the range pulls the current value along: 0.25 drops to the new maximum of 0.2
    // without another setValue.
    s.setMaxValue(0.2f);
    EXPECT_FLOAT_EQ(s.value(), 0.2f);
    // The new minimum of 0.3 lies above the maximum of 0.2. The expected value shows that the
    // minimum wins in such an inverted range.
    s.setMinValue(0.3f);
    EXPECT_FLOAT_EQ(s.value(), 0.3f);
}

// ---- RectTransform

TEST(RectTransform, ScreenRectsOnAnOverlayCanvas) {
    registerAll();
    Sim sim(canvasScene(Json::array(
        {Json{{"name", "Centre"},
              {"components", Json::array({rectT({0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 100})})}},
         Json{{"name", "BottomLeft"},
              {"components", Json::array({rectT({0, 0}, {0, 0}, {100, 50}, {200, 100}, {0, 0})})}},
         Json{{"name", "TopRight"},
              {"components", Json::array({rectT({1, 1}, {1, 1}, {-10, -10}, {100, 50}, {1, 1})})}},
         Json{{"name", "Stretch"},
              {"components", Json::array({rectT({0, 0}, {1, 0}, {0, 20}, {-40, 40}, {0.5f, 0})})},
              {"children", Json::array({Json{{"name", "Inner"},
                                             {"components", Json::array({rectT({1, 0.5f}, {1, 0.5f}, {0, 0},
                                                                               {10, 10})})}}})}}})));
    // The rects have their origin at the bottom left of the screen, with y going up. The centre
    // anchor is at (640, 360), and taking off half of 100 on each axis gives (590, 310).
    expectRect(sim.get<engine::RectTransform>("Centre").screenRect(), {590, 310, 100, 100});
    expectRect(sim.get<engine::RectTransform>("BottomLeft").screenRect(), {100, 50, 200, 100});
    // The pivot is the element's own top right corner. It sits 10 in from the screen's corner, at
    // (1270, 710), and taking off the size of 100 by 50 gives (1170, 660).
    expectRect(sim.get<engine::RectTransform>("TopRight").screenRect(), {1170, 660, 100, 50});
    // The anchors span the full width, so the width is 1280 - 40 = 1240, which leaves 20 on each
    // side. The y anchors are equal, so the height is sizeDelta's 40, starting 20 above the bottom
    // edge.
    expectRect(sim.get<engine::RectTransform>("Stretch").screenRect(), {20, 20, 1240, 40});
    // Anchored to the middle of the right edge of Stretch, not of the canvas: that point is (1260,
    // 40), and half of 10 comes off each axis.
    expectRect(sim.get<engine::RectTransform>("Inner").screenRect(), {1255, 35, 10, 10});
    EXPECT_EQ(sim.get<engine::RectTransform>("TopRight").anchoredPosition(), Vector2(-10, -10));

    // A screen of half the size scales the canvas by one half; a square screen changes the canvas
    // size and the corner-anchored element stays in its corner.
    sim.world().screen() = {640, 360};
    expectRect(sim.get<engine::RectTransform>("BottomLeft").screenRect(), {50, 25, 100, 50});
    sim.world().screen() = {1000, 1000};
    auto& tr = sim.get<engine::RectTransform>("TopRight");
    Rect r = tr.screenRect();
    auto& canvas = sim.get<engine::Canvas>("Canvas");
    // The factor is read from the canvas instead of being written out, so the checks hold for
    // whatever scale it picks on a square screen. The offset of 10 and the width of 100 are canvas
    // units and both grow by k.
    float k = canvas.scaleFactor();
    EXPECT_NEAR(r.xMax(), 1000 - 10 * k, 1e-2);
    EXPECT_NEAR(r.yMax(), 1000 - 10 * k, 1e-2);
    EXPECT_NEAR(r.width, 100 * k, 1e-2);
    EXPECT_EQ(tr.anchoredPosition(), Vector2(-10, -10));
}

TEST(RectTransform, LayoutChangesKeepAnchoredPositionsAndTransformMovesShowThrough) {
    registerAll();
    Sim sim(canvasScene(Json::array(
        {Json{{"name", "Panel"},
              {"components", Json::array({rectT({0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {400, 200})})},
              {"children", Json::array({Json{{"name", "Corner"},
                                             {"components", Json::array({rectT({0, 0}, {0, 0}, {10, 10},
                                                                               {20, 20}, {0, 0})})}}})}}})));
    auto& panel = sim.get<engine::RectTransform>("Panel");
    auto& corner = sim.get<engine::RectTransform>("Corner");
    // Panel's bottom left corner is at (640 - 200, 360 - 100) = (440, 260), and Corner sits 10
    // further in on both axes.
    expectRect(corner.screenRect(), {450, 270, 20, 20});
    // Widening the panel about its centred pivot moves its left edge from 440 to 340. Corner hangs
    // on that edge, so its screen rect moves by 100 while its anchoredPosition must stay as set.
    panel.setSizeDelta({600, 200});
    expectRect(corner.screenRect(), {350, 270, 20, 20});
    EXPECT_EQ(corner.anchoredPosition(), Vector2(10, 10));
    panel.setPivot({0, 0});  // the panel's pivot point stays where it was: its rect moves
    expectRect(panel.screenRect(), {640, 360, 600, 200});
    expectRect(corner.screenRect(), {650, 370, 20, 20});
    // Moving the transform (as tweens do) moves the element and reads back as anchoredPosition.
    sim.obj("Corner").transform().translate({5, 0, 0});
    EXPECT_EQ(corner.anchoredPosition(), Vector2(15, 10));
}

TEST(RectTransform, ContainsScreenPointHonoursRotation) {
    registerAll();
    Sim sim(canvasScene(Json::array(
        {Json{{"name", "Diamond"},
              {"rotation", 45},
              {"components", Json::array({rectT({0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 100})})}}})));
    auto& d = sim.get<engine::RectTransform>("Diamond");
    // screenRect is the upright box around the rotated square, so its width is the diagonal, 100
    // times the square root of 2. Half of that is about 70.7, which is why a point 68 to the right
    // of the centre still hits.
    Rect r = d.screenRect();
    EXPECT_NEAR(r.width, 141.42f, 1e-1);
    EXPECT_TRUE(d.containsScreenPoint({640, 360}));
    EXPECT_TRUE(d.containsScreenPoint({640 + 68, 360}));
    // A point just inside the corner of the bounding box lies about 65.7 from the centre on both
    // axes, far outside the diamond. It tells a true hit test from one that merely asks
    // screenRect.
    Vector2 corner{r.xMin() + 5, r.yMin() + 5};
    EXPECT_TRUE(r.contains(corner));
    EXPECT_FALSE(d.containsScreenPoint(corner));
}

// A rect scaled to nothing on x or y, itself or through a parent, covers no point at all (not
// every point, as the inverse of a zero scale would make it).
TEST(RectTransform, ARectScaledToNothingContainsNoPoint) {
    registerAll();
    Sim sim(canvasScene(Json::array({Json{
        {"name", "Panel"},
        {"components", Json::array({rectT({0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {400, 400})})},
        {"children", Json::array({Json{
                         {"name", "Bee"},
                         {"components", Json::array({rectT({0.5f, 0.5f}, {0.5f, 0.5f}, {100, 0}, {50, 50})})}}})}}})));
    auto& bee = sim.get<engine::RectTransform>("Bee");
    // Bee is centred 100 to the right of the panel's centre, at (740, 360), and reaches 25 each
    // way. These two checks show that the hit test works at full scale, so the misses below are
    // due to the scaling.
    EXPECT_TRUE(bee.containsScreenPoint({740, 360}));
    EXPECT_FALSE(bee.containsScreenPoint({100, 100}));
    struct Case {
        const char* object;
        engine::Vector3 scale;
    };
    // The cases flatten Bee on both axes, Bee on y alone, and its parent on x alone. The last one
    // leaves Bee's own scale at 1, so a check of the local scale would not catch it.
    for (const Case& c : {Case{"Bee", {0, 0, 0}}, Case{"Bee", {1, 0, 1}}, Case{"Panel", {0, 1, 1}}}) {
        SCOPED_TRACE(std::string(c.object) + " scaled");
        sim.obj(c.object).transform().setLocalScale(c.scale);
        // Tries Bee's centre, a point far away, and the panel's centre, which is where Bee's
        // centre lands when the panel is flattened on x.
        for (engine::Vector2 p : {engine::Vector2{740, 360}, engine::Vector2{100, 100}, engine::Vector2{640, 360}})
            EXPECT_FALSE(bee.containsScreenPoint(p)) << p.x << ", " << p.y;
        // Restored after each case, so that the next one is flattened by its own scale and not by
        // a leftover zero.
        sim.obj(c.object).transform().setLocalScale({1, 1, 1});
    }
    EXPECT_TRUE(bee.containsScreenPoint({740, 360}));
}

TEST(RectTransform, ScreenSpaceCameraCanvasLivesInWorldUnits) {
    registerAll();
    Sim sim(canvasScene(
        Json::array(
            {Json{{"name", "Box"},
                  {"components", Json::array({rectT({0.5f, 0.5f}, {0.5f, 0.5f}, {64, 0}, {128, 72})})}}}),
        Json{{"renderMode", "screenSpaceCamera"}, {"planeDistance", 50}}));
    auto& box = sim.get<engine::RectTransform>("Box");
    // The screen rect is what an overlay canvas would give: centre at 640 + 64 = 704, less half of
    // 128, is 640, and 360 - 36 = 324.
    expectRect(box.screenRect(), {640, 324, 128, 72});
    auto* cam = engine::Camera::main();
    ASSERT_NE(cam, nullptr);
    engine::Vector3 p = sim.obj("Box").transform().position();
    // In world units the view is 10 high (twice the camera size) over 720 pixels, so 64 pixels
    // come to about 0.889 units. The plane lies 50 in front of a camera at z = -10, hence z = 40.
    EXPECT_NEAR(p.x, 64 * 10.0f / 720, 1e-4);
    EXPECT_NEAR(p.z, 40, 1e-4);
    EXPECT_TRUE(box.containsScreenPoint({700, 360}));
    EXPECT_FALSE(box.containsScreenPoint({600, 360}));
    // The canvas follows the camera.
    cam->transform().setPosition({1, 0, -10});
    // Box has to move in the world along with the camera, or its screen rect would shift by 72
    // pixels for the one unit moved.
    expectRect(box.screenRect(), {640, 324, 128, 72});
}

// ---- CanvasGroup and Button

struct GroupCase {
    const char* name;
    // Only the outer group's alpha varies; the inner group's is fixed at 0.5 in the test body.
    float outerAlpha;
    bool outerInteractable;
    bool innerIgnoresParents;
    bool innerEnabled;
    // This and the next field are the expected results for the button, which lies below both
    // groups.
    float alpha;
    bool interactable;
};
class Groups : public ::testing::TestWithParam<GroupCase> {};

TEST_P(Groups, CombineUpTheTree) {
    registerAll();
    const GroupCase& c = GetParam();
    // The click target is an absolute path, so it must match the Outer/Inner/Button nesting built
    // below; renaming or moving one of these objects means changing the path too.
    Json button =
        Json{{"name", "Button"},
             {"components",
              Json::array({rectT({0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 40}),
                           Json{{"type", "Button"},
                                {"onClick", Json::array({Json{{"target", "/Canvas/Outer/Inner/Button"},
                                                              {"method", "Clicked"},
                                                              {"arg", 3}}})}},
                           Json{{"type", "ClickProbe"}}})}};
    Json inner = Json{{"name", "Inner"},
                      {"components", Json::array({Json{{"type", "CanvasGroup"},
                                                       {"enabled", c.innerEnabled},
                                                       {"alpha", 0.5},
                                                       {"ignoreParentGroups", c.innerIgnoresParents}}})},
                      {"children", Json::array({button})}};
    Json outer = Json{{"name", "Outer"},
                      {"components", Json::array({Json{{"type", "CanvasGroup"},
                                                       {"alpha", c.outerAlpha},
                                                       {"interactable", c.outerInteractable},
                                                       {"blocksRaycasts", false}}})},
                      {"children", Json::array({inner})}};
    Sim sim(canvasScene(Json::array({outer})));
    engine::GroupState g = engine::CanvasGroup::resolve(sim.obj("Button"));
    EXPECT_FLOAT_EQ(g.alpha, c.alpha);
    EXPECT_EQ(g.interactable, c.interactable);
    // Outer always has blocksRaycasts off, so the result is true only when Inner cuts Outer off,
    // which takes both the ignore flag and an enabled Inner.
    EXPECT_EQ(g.blocksRaycasts, c.innerIgnoresParents && c.innerEnabled);
    auto& b = sim.get<engine::Button>("Button");
    // The returned flag and the log are checked together: a refused click must return false and
    // must also leave the bound method uncalled.
    EXPECT_EQ(b.click(), c.interactable);
    EXPECT_EQ(sim.log().count("Clicked 3"), c.interactable ? 1 : 0);
}

// Multiply gives 0.5 * 0.5 = 0.25. With IgnoreParents, Outer's 0.1 and its interaction block drop
// out, leaving Inner's 0.5. In the disabled case Inner's alpha and its ignore flag both count for
// nothing, so the 0.5 there is Outer's.
INSTANTIATE_TEST_SUITE_P(
    Table, Groups,
    ::testing::Values(GroupCase{"Multiply", 0.5f, true, false, true, 0.25f, true},
                      GroupCase{"OuterBlocksInteraction", 1, false, false, true, 0.5f, false},
                      GroupCase{"IgnoreParents", 0.1f, false, true, true, 0.5f, true},
                      GroupCase{"DisabledGroupCountsForNothing", 0.5f, true, true, false, 0.5f, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Button, ItsOwnFlagAndActivationGateClicks) {
    registerAll();
    Json button = Json{
        {"name", "Button"},
        {"components",
         Json::array(
             {Json{{"type", "Button"},
                   {"onClick",
                    Json::array({Json{{"target", "/Canvas/Button"}, {"method", "Clicked"}, {"arg", 1}},
                                 Json{{"target", "/Canvas/Button"}, {"method", "Clicked"}, {"arg", 2}}})}},
              Json{{"type", "ClickProbe"}}})}};
    Sim sim(canvasScene(Json::array({button})));
    auto& b = sim.get<engine::Button>("Button");
    // Emptied first because the next check compares the whole log, which must hold just the two
    // bound calls, in the order they were listed.
    sim.log().clear();
    EXPECT_TRUE(b.click());
    EXPECT_EQ(sim.log().lines(), (std::vector<std::string>{"Clicked 1", "Clicked 2"}));
    // Three gates are closed one at a time: the button's own flag, the component's enabled state
    // and the object's activation. Each of the first two is opened again before the next, so that
    // every refusal has a single cause.
    b.interactable = false;
    EXPECT_FALSE(b.click());
    b.interactable = true;
    b.setEnabled(false);
    EXPECT_FALSE(b.click());
    b.setEnabled(true);
    sim.obj("Button").setActive(false);
    EXPECT_FALSE(b.click());
    // Still one from the first click, so none of the refused clicks ran its bindings.
    EXPECT_EQ(sim.log().count("Clicked 1"), 1);
}

// Arguments bound to a method that takes an int: whole numbers in range load and arrive
// unchanged; anything else is a load error naming the method, never a silent truncation.
TEST(ButtonBindings, IntArgumentsAreCheckedAtLoad) {
    registerAll();
    auto scene = [](Json arg) {
        Json button = Json{{"name", "Button"},
                           {"components",
                            Json::array({rectT({0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 40}),
                                         Json{{"type", "Button"},
                                              {"onClick", Json::array({Json{{"target", "/Canvas/Button"},
                                                                            {"method", "Clicked"},
                                                                            {"arg", arg}}})}},
                                         Json{{"type", "ClickProbe"}}})}};
        return canvasScene(Json::array({button}));
    };
    struct Good {
        Json arg;
        const char* logged;
    };
    // 4.0 and -2147483648.0 are stored as floating-point numbers but have whole values, so they
    // are accepted. The two large cases are the exact ends of the int range.
    for (const Good& g : {Good{7, "Clicked 7"}, Good{4.0, "Clicked 4"}, Good{2147483647, "Clicked 2147483647"},
                          Good{-2147483648.0, "Clicked -2147483648"}}) {
        Sim sim(scene(g.arg));
        EXPECT_TRUE(sim.get<engine::Button>("Button").click());
        EXPECT_TRUE(sim.log().contains(g.logged)) << g.arg.dump();
    }
    struct Bad {
        Json arg;
        const char* message;
    };
    // The message depends on how the number is stored: floating-point values that do not fit, 1e20
    // and 2.5, are reported as not being an integer, while integers that are too large or too
    // small are reported as out of range.
    for (const Bad& b : {Bad{1e20, "ClickProbe.Clicked takes an integer"}, Bad{2.5, "ClickProbe.Clicked takes an integer"},
                         Bad{99999999999, "an integer in range"}, Bad{-3000000000LL, "an integer in range"}}) {
        try {
            Sim sim(scene(b.arg));
            // Reached only if building the Sim did not throw, which means that the bad argument
            // was let through.
            ADD_FAILURE() << "loaded: " << b.arg.dump();
        } catch (const std::exception& e) {
            EXPECT_NE(std::string(e.what()).find(b.message), std::string::npos) << e.what();
        }
    }
}

// A float reaching an int method at run time (an animation event, a call by code) is checked too.
TEST(ButtonBindings, AFloatOutOfRangeForAnIntMethodEndsTheCallWithALogLine) {
    registerAll();
    Sim sim(canvasScene(Json::array({Json{{"name", "Probe"}, {"components", Json::array({Json{{"type", "ClickProbe"}}})}}})));
    auto& probe = sim.get<ClickProbe>("Probe");
    // 3e9 is above the int maximum of 2147483647. The call reports failure by returning false and
    // does not let the exception out to the caller.
    EXPECT_FALSE(engine::callMethod(probe, "Clicked", engine::Arg::of(3e9f)));
    EXPECT_TRUE(sim.log().contains("Exception in ClickProbe.Clicked: the argument")) << "named in the log";
    EXPECT_FALSE(sim.log().contains("Clicked -")) << "no wrapped value arrives";
    // Would match a line starting with the digits of 3000000000, just as the check above would
    // match a value wrapped to a negative one.
    EXPECT_FALSE(sim.log().contains("Clicked 3"));
    // The same component still takes calls after the failure, and a float with a whole value in
    // range is converted.
    EXPECT_TRUE(engine::callMethod(probe, "Clicked", engine::Arg::of(5.0f)));
    EXPECT_TRUE(sim.log().contains("Clicked 5"));
}

// ---- Image

Json imageScene() {
    return canvasScene(Json::array(
        {Json{{"name", "Picture"},
              {"components", Json::array({rectT({0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {10, 10}),
                                          Json{{"type", "Image"}, {"sprite", "uiTestTile"}}})}}}));
}

TEST(Image, CrossFadeAlphaRunsInRealOrGameTime) {
    registerAll();
    Sim sim(imageScene());
    auto& img = sim.get<engine::Image>("Picture");
    engine::Time::setTimeScale(0);
    img.crossFadeAlpha(0, 0.1f, true);
    // One fixed step is 0.02 s, a fifth of the 0.1 s fade, so alpha goes from 1 to 0.8. The time
    // scale is 0, so this advance can come only from real time.
    sim.fixedSteps(1);
    EXPECT_NEAR(img.canvasAlpha(), 0.8f, 1e-5);
    EXPECT_TRUE(img.isFading());
    sim.fixedSteps(4);
    EXPECT_FLOAT_EQ(img.canvasAlpha(), 0.0f);
    EXPECT_FALSE(img.isFading());

    img.crossFadeAlpha(1, 0.1f, false);  // game time, frozen by the time scale
    sim.fixedSteps(3);
    EXPECT_FLOAT_EQ(img.canvasAlpha(), 0.0f);
    engine::Time::setTimeScale(1);
    sim.fixedSteps(1);
    EXPECT_NEAR(img.canvasAlpha(), 0.2f, 1e-5);
    img.setCanvasAlpha(0.5f);  // setting the alpha ends the fade
    // Had the fade gone on, two more steps would have carried alpha from its earlier course away
    // from 0.5.
    sim.fixedSteps(2);
    EXPECT_FLOAT_EQ(img.canvasAlpha(), 0.5f);

    // With a duration of 0 the target is set within the call; no step is needed.
    img.crossFadeAlpha(0.25f, 0, true);
    EXPECT_FLOAT_EQ(img.canvasAlpha(), 0.25f);
    sim.obj("Picture").setActive(false);
    // On an inactive object the 5 s fade is skipped and the target applies at once.
    img.crossFadeAlpha(1, 5, true);
    EXPECT_FLOAT_EQ(img.canvasAlpha(), 1.0f);
}

TEST(Image, NativeSizeFillAmountAndRectWithoutRectTransform) {
    registerAll();
    engine::SpriteInfo tile;
    tile.name = "uiTestTile";
    tile.size = {1.5f, 2};
    tile.pivot = {0.5f, 0};
    engine::SpriteCatalog::global().add(tile);
    Sim sim(imageScene());
    auto& img = sim.get<engine::Image>("Picture");
    img.setNativeSize();
    // The sprite measures 1.5 by 2 world units and the expected size is 150 by 200, so one unit
    // counts as 100 canvas units.
    EXPECT_EQ(sim.get<engine::RectTransform>("Picture").sizeDelta(), Vector2(150, 200));
    img.setFillAmount(1.5f);
    EXPECT_FLOAT_EQ(img.fillAmount(), 1.0f);
    img.setFillAmount(-1);
    EXPECT_FLOAT_EQ(img.fillAmount(), 0.0f);

    // Outside a canvas, an image without a RectTransform is its sprite's world size.
    engine::GameObject* loose = sim.world().createObject("Loose");
    auto* li = loose->addComponent<engine::Image>();
    li->sprite = "uiTestTile";
    // The rect is placed around the sprite's pivot: x starts at -0.5 * 1.5 = -0.75, and y at 0
    // because the pivot is on the bottom edge.
    EXPECT_EQ(li->localRect(), (Rect{-0.75f, 0, 1.5f, 2}));
}

// ---- ScrollRect

TEST(ScrollRect, BarsAndDragsMoveTheContentWithinItsEdges) {
    registerAll();
    // Content is 600 wide in a view of 200 and is anchored and pivoted at the view's left edge, so
    // it starts at normalized position 0 with 400 left to scroll.
    Json content =
        Json{{"name", "Content"},
             {"components", Json::array({rectT({0, 0.5f}, {0, 0.5f}, {0, 0}, {600, 100}, {0, 0.5f})})}};
    Json bar = Json{{"name", "Bar"},
                    {"components", Json::array({rectT({0.5f, 0}, {0.5f, 0}, {0, 0}, {200, 20}),
                                                Json{{"type", "Scrollbar"}, {"value", 0.5}}})}};
    Json view = Json{{"name", "View"},
                     {"components", Json::array({rectT({0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {200, 100}),
                                                 Json{{"type", "ScrollRect"},
                                                      {"content", "/Canvas/View/Content"},
                                                      {"vertical", false},
                                                      {"horizontalScrollbar", "/Canvas/Bar"}}})},
                     {"children", Json::array({content})}};
    Sim sim(canvasScene(Json::array({view, bar})));
    auto& sr = sim.get<engine::ScrollRect>("View");
    auto& sb = sim.get<engine::Scrollbar>("Bar");
    auto& c = sim.get<engine::RectTransform>("Content");
    sim.frame();
    // At the start the content's own position wins over the bar's scene value.
    EXPECT_FLOAT_EQ(sr.horizontalNormalizedPosition(), 0.0f);
    EXPECT_FLOAT_EQ(sb.value(), 0.0f);
    // The handle size is the visible share of the content, 200 / 600.
    EXPECT_NEAR(sb.size(), 1.0f / 3, 1e-5);

    sb.setValue(1);
    sim.frame();
    // The view spans x from 540 to 740. At the far end the right edge of the content meets the
    // right edge of the view.
    EXPECT_NEAR(c.screenRect().xMax(), 740, 1e-3);
    EXPECT_NEAR(sr.horizontalNormalizedPosition(), 1.0f, 1e-5);

    sr.dragBy({100, 40});  // right by 100 px: a quarter of the 400 px that can scroll; no vertical move
    EXPECT_NEAR(sr.horizontalNormalizedPosition(), 0.75f, 1e-5);
    EXPECT_NEAR(sb.value(), 0.75f, 1e-5);
    EXPECT_NEAR(c.screenRect().y, 310, 1e-3);
    // Far more than the 300 that remain, so the content stops at its start edge instead of leaving
    // a gap.
    sr.dragBy({1000, 0});
    EXPECT_NEAR(sr.horizontalNormalizedPosition(), 0.0f, 1e-5);
    sim.frame();
    EXPECT_NEAR(sb.value(), 0.0f, 1e-5);  // no bar write since: the bar follows the content
}

}  // namespace
