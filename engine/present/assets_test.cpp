// The sprite and sound catalogues: the project's own files load, entries are read in world units
// or pixels, and malformed entries are refused with the place named; a scene's sprites are found
// wherever its components name them.
#include <gtest/gtest.h>

#include "engine/present/assets.h"
#include "engine/present/present.h"
#include "engine/testing/sim.h"

namespace {

using engine::Json;

// Uses local catalogues and loadFile directly, because global() would catch the error and just log
// it, hiding a broken project file.
TEST(SpriteCatalog, TheProjectCatalogueLoads) {
    engine::SpriteCatalog c;
    ASSERT_NO_THROW(c.loadFile(engine::assetsDir() / "sprites.json"));
    for (const char* name : {"square", "circle", "button", "panel", "tissue", "diaper", "bottle"}) {
        // has() must be checked first: get() answers a missing name with a 1 x 1 fallback, which
        // would pass the size check below.
        ASSERT_TRUE(c.has(name)) << name;
        EXPECT_GT(c.get(name).size.x, 0) << name;
    }
    engine::SoundCatalog s;
    ASSERT_NO_THROW(s.loadFile(engine::assetsDir() / "sounds.json"));
}

TEST(SpriteCatalog, EntriesInUnitsOrPixels) {
    engine::SpriteCatalog c;
    c.loadJson(Json::parse(R"({ "pixelsPerUnit": 50, "sprites": {
        "a": { "size": [2, 1], "pivot": [0, 1], "color": "#ff0000", "shape": "ellipse" },
        "b": { "pixels": [100, 25] },
        "c": { "pixels": [100, 25], "pixelsPerUnit": 100, "image": "sprites/c.png" } } })"),
               "test");
    EXPECT_EQ(c.get("a").size, engine::Vector2(2, 1));
    EXPECT_EQ(c.get("a").pivot, engine::Vector2(0, 1));
    EXPECT_EQ(c.get("a").color, (engine::Color{1, 0, 0, 1}));
    EXPECT_EQ(c.get("a").shape, engine::SpriteShape::Ellipse);
    // "b" has no scale of its own and takes the file's 50: 100 / 50 = 2 and 25 / 50 = 0.5.
    EXPECT_EQ(c.get("b").size, engine::Vector2(2, 0.5f));
    // "c" overrides the scale with 100, so the same pixels give half the size of "b".
    EXPECT_EQ(c.get("c").size, engine::Vector2(1, 0.25f));
    EXPECT_EQ(c.get("c").image, "sprites/c.png");
    // Multiplying the size by the entry's own scale leads back to the pixels it was written with.
    EXPECT_EQ(c.get("c").pixelSize(), engine::Vector2(100, 25));
    EXPECT_FALSE(c.has("missing"));
    EXPECT_EQ(c.get("missing").size, engine::Vector2(1, 1));
    // The fallback carries the name that was asked for, although has() denies it.
    EXPECT_EQ(c.get("missing").name, "missing");
}

TEST(SpriteCatalog, APictureMadeAtRunTimeTakesItsSizeFromItsPixelsAndReplacesItsName) {
    engine::SpriteCatalog c;
    // The default scale of 100 pixels per unit turns 300 x 150 into 3 x 1.5 units; the byte count
    // is width * height * 4.
    engine::Sprite s = c.addPixels("photo", {300, 150, std::vector<std::uint8_t>(300 * 150 * 4, 255)});
    EXPECT_EQ(s.name(), "photo");
    const engine::SpriteInfo& info = c.get("photo");
    EXPECT_FLOAT_EQ(info.size.x, 3);
    EXPECT_FLOAT_EQ(info.size.y, 1.5f);
    EXPECT_FLOAT_EQ(info.pivot.x, 0.5f);
    ASSERT_TRUE(info.pixels);
    c.addPixels("photo", {2, 2, std::vector<std::uint8_t>(16, 0)});
    EXPECT_EQ(c.get("photo").pixels->width, 2);
    // Pixels that do not make their picture are refused and leave the sprite as it was.
    EXPECT_THROW(c.addPixels("photo", {4, 4, std::vector<std::uint8_t>(10, 0)}), std::invalid_argument);
    // An empty buffer does match 0 * 4 * 4 bytes, so it is the test for positive sides that
    // refuses this one. The case above fails on the count: 4 x 4 needs 64 bytes and has 10.
    EXPECT_THROW(c.addPixels("photo", {0, 4, {}}), std::invalid_argument);
    EXPECT_EQ(c.get("photo").pixels->width, 2);
}

// Each case pairs a malformed catalogue with a fragment that its error must contain, which leaves
// the rest of the wording free to change. The cases cover a wrong value type, an unknown key
// inside an entry and at the top level, an unknown shape and a scale of zero.
TEST(SpriteCatalog, MalformedEntriesNameTheirPlace) {
    struct Case {
        const char* json;
        const char* message;
    };
    for (const Case& k :
         {Case{R"({"sprites": {"a": {"size": 3}}})", "sprite 'a': 'size' must be [x, y]"},
          Case{R"({"sprites": {"a": {"colour": "#fff"}}})", "unknown key 'colour'"},
          Case{R"({"sprites": {"a": {"shape": "star"}}})", "'shape'"},
          Case{R"({"pixelsPerUnit": 0})", "positive"}, Case{R"({"sprite": {}})", "unknown key 'sprite'"}}) {
        engine::SpriteCatalog c;
        try {
            c.loadJson(Json::parse(k.json), "file.json");
            // Reached only when loadJson accepts the malformed text, which would otherwise pass
            // unnoticed.
            ADD_FAILURE() << k.json;
        } catch (const std::runtime_error& e) {
            EXPECT_NE(std::string(e.what()).find(k.message), std::string::npos) << e.what();
            // The place passed to loadJson must show up in every message, including those that
            // begin in a field codec.
            EXPECT_NE(std::string(e.what()).find("file.json"), std::string::npos) << e.what();
        }
    }
    engine::SoundCatalog s;
    // Clip lengths must be numbers. The same catalogue then loads valid text, and a clip it does
    // not list gets 1 second.
    EXPECT_THROW(s.loadJson(Json::parse(R"({"a": "long"})"), "sounds.json"), std::runtime_error);
    s.loadJson(Json::parse(R"({"a": 0.5})"), "sounds.json");
    EXPECT_FLOAT_EQ(s.length("a"), 0.5f);
    EXPECT_FLOAT_EQ(s.length("b"), 1.0f);
}

// Every component field counts, on inactive objects too (a popup's pictures, a state shown
// later); a name the catalogue does not have is no sprite, and neither is an empty field.
TEST(SpriteCatalog, FindsTheSpritesAScenesComponentsName) {
    engine::registerPresent();
    // The names go into the global catalogue because the search looks them up there. No component
    // uses "usUnused", so it must stay out of the result. The entries remain in the global
    // catalogue after this test.
    for (const char* name : {"usWorld", "usHidden", "usMask", "usImage", "usChild", "usUnused"}) {
        engine::SpriteInfo info;
        info.name = name;
        engine::SpriteCatalog::global().add(info);
    }
    auto renderer = [](const char* sprite) { return Json{{"type", "SpriteRenderer"}, {"sprite", sprite}}; };
    // The popup is inactive and its picture is a child object, so this covers both an Image on an
    // inactive object and one nested below it.
    Json canvas{{"name", "Canvas"},
                {"components", Json::array({Json{{"type", "Canvas"}}, Json{{"type", "RectTransform"}}})},
                {"children",
                 Json::array({Json{{"name", "Popup"},
                                   {"active", false},
                                   {"components", Json::array({Json{{"type", "RectTransform"}},
                                                               Json{{"type", "Image"}, {"sprite", "usImage"}}})},
                                   {"children", Json::array({Json{
                                                    {"name", "Picture"},
                                                    {"components", Json::array({Json{{"type", "RectTransform"}},
                                                                                Json{{"type", "Image"}, {"sprite", "usChild"}}})}}})}}})}};
    // "C" names a sprite the catalogue lacks and "D" sets none, so neither adds anything. "B" is
    // inactive but still counts, and "M" shows that a component other than a renderer or image
    // counts too.
    engine::testing::Sim sim(Json{
        {"name", "Sprites"},
        {"objects",
         Json::array({Json{{"name", "A"}, {"components", Json::array({renderer("usWorld")})}},
                      Json{{"name", "B"}, {"active", false}, {"components", Json::array({renderer("usHidden")})}},
                      Json{{"name", "C"}, {"components", Json::array({renderer("usNotInTheCatalogue")})}},
                      Json{{"name", "D"}, {"components", Json::array({Json{{"type", "SpriteRenderer"}}})}},
                      Json{{"name", "M"},
                           {"components", Json::array({Json{{"type", "SpriteMask"}, {"sprite", "usMask"}}})}},
                      canvas})}});
    // Comparing the whole set, not single members, also catches names that should not be there.
    EXPECT_EQ(engine::catalogueSpritesNamedIn(sim.world()),
              (std::set<std::string>{"usChild", "usHidden", "usImage", "usMask", "usWorld"}));
}

}  // namespace
