// The frame's draw list: what is drawn and in which order, without a window.
#include "engine/present/draw_list.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/present/present.h"
#include "engine/testing/sim.h"

namespace {

using engine::DrawList;
using engine::Json;
using engine::testing::Sim;

// The extra keys are merged in last and at the top level, so they can add "children" or "active",
// or replace one of the three base keys.
Json obj(const std::string& name, float z, Json components, Json extra = Json::object()) {
    Json o{{"name", name}, {"position", {0, 0, z}}, {"components", components}};
    o.update(extra);
    return o;
}
// Returns a whole component array, not a single component, so that the result can go straight into
// obj(). The extra keys end up on the renderer itself, not on its object.
Json sprite(int order, Json extra = Json::object()) {
    Json c{{"type", "SpriteRenderer"}, {"sprite", "renderTestBox"}, {"sortingOrder", order}};
    c.update(extra);
    return Json::array({c});
}
Json canvas(int order) {
    return Json::array({Json{{"type", "Canvas"}, {"sortingOrder", order}}, Json{{"type", "RectTransform"}}});
}

// Lists the world items by object name in draw order, so one comparison checks both what was
// collected and how it was sorted.
std::vector<std::string> names(const DrawList& list) {
    std::vector<std::string> out;
    for (const auto& item : list.world) out.push_back(item.component->gameObject().name);
    return out;
}

TEST(DrawList, WorldItemsGoBySortingOrderThenFartherFirstThenSceneOrderAndInterfaceComesOnTop) {
    engine::registerPresent();
    Json objects = Json::array({
        obj("Top", 0,
            Json::array({Json{{"type", "LineRenderer"}, {"sortingOrder", 2}, {"positions", {{0, 0, 0}, {1, 1, 0}}}}})),
        obj("Near", -1, sprite(1)),
        obj("Far", 5, sprite(1)),
        obj("NearLater", -1, sprite(1)),
        obj("Back", 0, sprite(-3)),
        obj("WorldImage", 0, Json::array({Json{{"type", "Image"}, {"sprite", "renderTestBox"}}})),
        // Left out: no sprite, a disabled renderer, an inactive object, an empty line, particles
        // that do not play, an image on a canvas.
        obj("NoSprite", 0, Json::array({Json{{"type", "SpriteRenderer"}}})),
        obj("Disabled", 0, sprite(9, {{"enabled", false}})),
        obj("Inactive", 0, sprite(9), {{"active", false}}),
        obj("EmptyLine", 0, Json::array({Json{{"type", "LineRenderer"}, {"sortingOrder", 9}}})),
        obj("Still", 0, Json::array({Json{{"type", "ParticleSystem"}, {"playOnAwake", false}}})),
        obj("High", 0, canvas(5),
            {{"children", Json::array({obj("Nested", 0, canvas(-9)),
                                       obj("Tile", 0, Json::array({Json{{"type", "RectTransform"}},
                                                                   Json{{"type", "Image"}, {"sprite", "uiTestTile"}}}))})}}),
        obj("Low", 0, canvas(0)),
        obj("HighLater", 0, canvas(5)),
        obj("Hidden", 0, canvas(-5), {{"active", false}}),
    });
    Sim sim(Json{{"name", "Fixture"},
                 {"camera", {{"size", 4}, {"position", {1, 2, -10}}, {"backgroundColor", "#102030"}}},
                 {"objects", objects}});
    sim.frame();
    DrawList list = DrawList::collect(sim.world());
    // Back (-3) comes first, then WorldImage (0), and Top (2) is last. Far, Near and NearLater
    // share order 1: Far at z 5 goes before the two at z -1, which keep their scene order.
    EXPECT_EQ(names(list), (std::vector<std::string>{"Back", "WorldImage", "Far", "Near", "NearLater", "Top"}));
    std::vector<std::string> canvases;
    for (engine::Canvas* c : list.canvases) canvases.push_back(c->gameObject().name);
    // Low (0) comes before the two canvases at 5, which stay in scene order. Nested is enabled but
    // lies under High, so it is not a root canvas and gets no entry; Hidden is inactive.
    EXPECT_EQ(canvases, (std::vector<std::string>{"Low", "High", "HighLater"}));
    EXPECT_FALSE(list.anyMasked);
    EXPECT_TRUE(list.masks.empty());
    // Four differs from the default of 5, so the value must have come from the scene's camera.
    EXPECT_FLOAT_EQ(list.cameraSize, 4);
    EXPECT_FLOAT_EQ(list.cameraPosition.x, 1);
    // The green byte of #102030 is 0x20, that is 32 of 255, or about 0.125.
    EXPECT_NEAR(list.background.g, 0x20 / 255.0f, 1e-5);

    // The order follows the state of the frame: a sorting order or a depth written in play moves
    // the item at the next collection.
    sim.get<engine::SpriteRenderer>("Back").sortingOrder = 3;
    sim.obj("NearLater").transform().setPosition({0, 0, 6});
    // Back has gone from order -3 to 3 and so passes Top at 2. NearLater now lies at z 6, beyond
    // Far at 5, and leads the items of order 1.
    EXPECT_EQ(names(DrawList::collect(sim.world())),
              (std::vector<std::string>{"WorldImage", "NearLater", "Far", "Near", "Top", "Back"}));
}

TEST(DrawList, MasksAreCollectedAndEachItemSaysHowItMeetsThem) {
    engine::registerPresent();
    // The three sprites share order 0 and z 0, so they are drawn in scene order and their modes
    // can be compared by position.
    Json objects = Json::array({
        obj("Mask", 0, Json::array({Json{{"type", "SpriteMask"}, {"sprite", "renderTestBox"}}})),
        obj("OffMask", 0, Json::array({Json{{"type", "SpriteMask"}, {"sprite", "renderTestBox"}, {"enabled", false}}})),
        obj("Inside", 0, sprite(0, {{"maskInteraction", "visibleInsideMask"}})),
        obj("Plain", 0, sprite(0)),
        obj("Outside", 0, sprite(0, {{"maskInteraction", "visibleOutsideMask"}})),
    });
    Sim sim(Json{{"name", "Fixture"}, {"objects", objects}});
    sim.frame();
    DrawList list = DrawList::collect(sim.world());
    // OffMask is disabled and must not be collected.
    ASSERT_EQ(list.masks.size(), 1u);
    EXPECT_EQ(list.masks[0]->gameObject().name, "Mask");
    // One item that meets the masks is enough to set this; Plain does not clear it again, as the
    // flag is accumulated.
    EXPECT_TRUE(list.anyMasked);
    using M = engine::SpriteMaskInteraction;
    std::vector<M> modes;
    for (const auto& item : list.world) modes.push_back(item.mask);
    EXPECT_EQ(modes, (std::vector<M>{M::VisibleInsideMask, M::None, M::VisibleOutsideMask}));
    EXPECT_FLOAT_EQ(list.cameraSize, 5) << "no camera: the default view";
}

}  // namespace
