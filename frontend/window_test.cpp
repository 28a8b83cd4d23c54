// The window: a fixture scene drawn for a few frames and saved as PNG must show the scene (the
// camera's background, the placeholder colours of its sprites and interface, masks clipping,
// letterboxing not in the picture, sprites drawn from their drawings), and window events must
// reach the input queue. Needs a
// display: skipped without DISPLAY (a second ctest entry runs it under xvfb-run).
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <set>

#include <dlfcn.h>
#include <unistd.h>

#include "engine/ads/desktop_ads.h"
#include "engine/engine.h"
#include "engine/input/input.h"
#include "engine/present/present.h"
#include "engine/testing/sim.h"
#include "frontend/window.h"

namespace {

using engine::Json;

// Mesa unloads its software driver when the window closes. Keeping it mapped makes leak reports
// from inside it name their library, so that lsan.supp can tell them from ours.
const bool kGraphicsDriverKept = [] {
    // RTLD_NODELETE keeps the library mapped even after its last dlclose(). The result is not
    // checked: where this path does not exist, the tests run on without it.
    dlopen("/usr/lib/x86_64-linux-gnu/dri/swrast_dri.so", RTLD_NOW | RTLD_NODELETE);
    return true;
}();

// An empty DISPLAY counts as none.
bool haveDisplay() {
    const char* d = std::getenv("DISPLAY");
    return d && *d;
}

// Both FAIL() and GTEST_SKIP() return from the enclosing function, so this belongs directly in a
// test body. With MG_REQUIRE_DISPLAY set a missing display is a failure, so the run meant to have
// one cannot pass by skipping everything.
#define REQUIRE_DISPLAY()                                                                         \
    do {                                                                                          \
        if (!haveDisplay()) {                                                                     \
            if (std::getenv("MG_REQUIRE_DISPLAY")) FAIL() << "DISPLAY is not set under xvfb-run"; \
            GTEST_SKIP() << "no DISPLAY";                                                         \
        }                                                                                         \
    } while (0)

// Expects hex as "#rrggbb". byte(i) reads the two digits at offset 1 + 2 * i: for "#e03030",
// byte(0) is e0 = 224, giving 224 / 255 = 0.88. The sprite goes into the global catalogue, not
// into one Sim, so it can be added before the scene that names it is loaded.
void addSprite(const char* name, engine::Vector2 size, const char* hex, engine::SpriteShape shape) {
    engine::SpriteInfo s;
    s.name = name;
    s.size = size;
    auto byte = [&](int i) {
        return static_cast<float>(std::stoi(std::string(hex + 1 + 2 * i, 2), nullptr, 16)) / 255.0f;
    };
    s.color = {byte(0), byte(1), byte(2), 1};
    s.shape = shape;
    engine::SpriteCatalog::global().add(s);
}

// Builds a scene object with one SpriteRenderer. The fields in extra are copied first, then type
// and sprite are written over them, so extra can add settings but cannot change those two.
Json sprite(const char* name, engine::Vector3 pos, const char* sprite, Json extra = Json::object()) {
    Json c = extra;
    c["type"] = "SpriteRenderer";
    c["sprite"] = sprite;
    return Json{{"name", name}, {"position", {pos.x, pos.y, pos.z}}, {"components", Json::array({c})}};
}

// Camera of size 5 at the origin: the view is 17.78 x 10 units; 72 pixels per unit.
Json fixture() {
    // Anchors and pivot all sit at the bottom-left corner, so the panel covers x 20 to 220 and y
    // 20 to 120, counted up from the bottom of the screen.
    Json rt = Json{{"type", "RectTransform"}, {"anchorMin", {0, 0}},          {"anchorMax", {0, 0}},
                   {"pivot", {0, 0}},         {"anchoredPosition", {20, 20}}, {"sizeDelta", {200, 100}}};
    Json label =
        Json{{"name", "Label"},
             {"components",
              Json::array(
                  {Json{{"type", "RectTransform"}, {"anchoredPosition", {0, 250}}, {"sizeDelta", {400, 80}}},
                   Json{{"type", "Text"},
                        {"text", "Hello"},
                        {"fontSize", 48},
                        {"color", "#ffffff"},
                        {"alignment", "middleCenter"}}})}};
    Json canvas = Json{
        {"name", "Canvas"},
        {"components", Json::array({Json{{"type", "Canvas"}}, Json{{"type", "RectTransform"}}})},
        {"children",
         Json::array({Json{{"name", "Panel"},
                           {"components", Json::array({rt, Json{{"type", "Image"}, {"sprite", "wtGreen"}}})}},
                      label})}};
    // The 2 x 2 mask covers x from -2 to 0 and y from -4 to -2. The 4 x 1 masked sprite spans x
    // from -2 to 2, so only its left half may show.
    Json mask = Json{{"name", "Mask"},
                     {"position", {-1, -3, 0}},
                     {"components", Json::array({Json{{"type", "SpriteMask"}, {"sprite", "wtMask"}}})}};
    return Json{
        {"name", "WindowFixture"},
        {"camera", Json{{"size", 5}, {"backgroundColor", "#203040"}}},
        {"objects", Json::array({sprite("Red", {-4, 0, 0}, "wtRed"), sprite("Blue", {4, 0, 0}, "wtBlue"),
                                 // Drawn over Red by its sorting order although it is farther away.
                                 sprite("Over", {-4, 0.6f, 5}, "wtYellow", Json{{"sortingOrder", 2}}),
                                 sprite("Masked", {0, -3, 0}, "wtMagenta",
                                        Json{{"maskInteraction", "visibleInsideMask"}}),
                                 mask, canvas})}};
}

// Loads an image file and owns its pixels. If the file cannot be read s stays null, so check s
// before calling at().
struct Picture {
    SDL_Surface* s = nullptr;
    explicit Picture(const std::string& file) {
        SDL_Surface* raw = IMG_Load(file.c_str());
        if (raw) {
            // Converting to one fixed 32-bit layout lets at() read whole words, whatever format
            // the file was loaded in.
            s = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_ARGB8888, 0);
            SDL_FreeSurface(raw);
        }
    }
    ~Picture() {
        if (s) SDL_FreeSurface(s);
    }
    // (x, y) with y down from the top, as in the file.
    uint32_t at(int x, int y) const {
        // The pitch is in bytes, so it is divided by 4 to count pixels: with a pitch of 5120,
        // pixel (3, 2) is word 2 * 1280 + 3 = 2563. The mask drops alpha, leaving 0xRRGGBB.
        return static_cast<const uint32_t*>(
                   s->pixels)[static_cast<std::size_t>(y) * (s->pitch / 4) + static_cast<std::size_t>(x)] &
               0xffffff;
    }
};

::testing::AssertionResult near(uint32_t got, uint32_t want, int tolerance = 6) {
    // Each colour channel is compared by itself, and the first one off by more than the tolerance
    // fails the pixel. With the default of 6, 0x203640 still matches 0x203040 and 0x203740 does
    // not.
    for (int shift : {0, 8, 16}) {
        int a = static_cast<int>((got >> shift) & 0xff), b = static_cast<int>((want >> shift) & 0xff);
        if (std::abs(a - b) > tolerance) {
            char text[64];
            std::snprintf(text, sizeof text, "pixel #%06x, expected #%06x", got, want);
            return ::testing::AssertionFailure() << text;
        }
    }
    return ::testing::AssertionSuccess();
}

// Draws the fixture through the real window and checks single pixels chosen well inside or outside
// each shape, so that small differences in edge drawing between renderers do not matter.
TEST(Window, DrawsTheSceneIntoTheScreenshot) {
    REQUIRE_DISPLAY();
    engine::registerEngine();
    addSprite("wtRed", {2, 2}, "#e03030", engine::SpriteShape::Rect);
    addSprite("wtBlue", {2, 2}, "#3050e0", engine::SpriteShape::Ellipse);
    addSprite("wtYellow", {1, 1}, "#f0e020", engine::SpriteShape::Rect);
    addSprite("wtMagenta", {4, 1}, "#d040d0", engine::SpriteShape::Rect);
    addSprite("wtMask", {2, 2}, "#ffffff", engine::SpriteShape::Rect);
    addSprite("wtGreen", {1, 1}, "#30c050", engine::SpriteShape::Rect);
    engine::testing::Sim sim(fixture());

    frontend::Window window;
    ASSERT_TRUE(window.open(1000, 700, "window test")) << window.error();  // another aspect: letterboxed
    // The same order as a game loop: events first, then the world's frame, then the drawing of
    // what that frame produced.
    for (int i = 0; i < 5; ++i) {
        window.pumpEvents(sim.world());
        sim.frame();
        window.draw(sim.world());
    }
    auto file = std::filesystem::temp_directory_path() /
                ("frontend_window_test_" + std::to_string(getpid()) + ".png");
    ASSERT_TRUE(window.saveScreenshot(file.string())) << window.error();
    Picture pic(file.string());
    std::filesystem::remove(file);
    ASSERT_NE(pic.s, nullptr) << IMG_GetError();
    ASSERT_EQ(pic.s->w, 1280);  // the scene's screen, whatever the window's size
    ASSERT_EQ(pic.s->h, 720);

    // World point (x, y) -> picture pixel.
    auto px = [](float x, float y) {
        // The camera looks at the origin, which is the picture's centre (640, 360). World (4, 0.7)
        // becomes x = 640 + 288 = 928 and y = 360 - 50.4, cut to 309.
        return std::pair<int, int>{static_cast<int>(640 + x * 72), static_cast<int>(360 - y * 72)};
    };
    auto check = [&](float x, float y, uint32_t want, const char* what) {
        auto [cx, cy] = px(x, y);
        EXPECT_TRUE(near(pic.at(cx, cy), want)) << what << " at (" << x << ", " << y << ")";
    };
    check(7, 4, 0x203040, "background");
    check(-4.6f, -0.6f, 0xe03030, "red square");  // off the centre, where the name label sits
    check(4.0f, 0.7f, 0x3050e0, "blue ellipse");
    // This point is inside the sprite's 2 x 2 box but not inside its circle of radius 1: 0.9 * 0.9
    // + 0.9 * 0.9 = 1.62, which is more than 1.
    check(4.9f, 0.9f, 0x203040, "outside the ellipse's curve");
    // Red reaches up to y = 1 and the yellow square covers y from 0.1 to 1.1, so both lie under
    // this point and the order decides the colour.
    check(-4.2f, 0.8f, 0xf0e020, "higher sorting order on top");
    // The mask ends at x = 0. Both this point and the next lie within the magenta sprite, so only
    // the mask can make them differ.
    check(-1.5f, -3.3f, 0xd040d0, "masked sprite inside the mask");
    check(1.5f, -3.3f, 0x203040, "masked sprite outside the mask");
    // The interface panel: 200 x 100 at (20, 20) from the bottom-left.
    EXPECT_TRUE(near(pic.at(60, 720 - 40), 0x30c050)) << "interface image";
    // The text: white pixels inside its rectangle.
    int white = 0;
    // The label is 400 x 80 and its centre lies 250 above the screen's centre, at row 360 - 250 =
    // 110. That gives rows 70 to 150 and columns 440 to 840. The wide tolerance also counts glyph
    // edges that are not quite white.
    for (int y = 70; y < 150; ++y)
        for (int x = 440; x < 840; ++x)
            if (near(pic.at(x, y), 0xffffff, 40)) ++white;
    EXPECT_GT(white, 200) << "text pixels";
    std::set<uint32_t> colours;
    for (int y = 0; y < 720; y += 7)
        for (int x = 0; x < 1280; x += 7) colours.insert(pic.at(x, y));
    // The background and the five visible sprite colours make six, so a seventh must come from
    // text or blended edges. A blank or nearly blank picture fails here.
    EXPECT_GT(colours.size(), 6u);
}

// Pushes made-up SDL events instead of moving a real mouse, then reads the result from the world's
// InputSystem. The window has the size of the scene, so window and scene pixels are the same.
TEST(Window, FeedsPointerAndBackKeyToTheInputQueue) {
    REQUIRE_DISPLAY();
    engine::registerEngine();
    engine::testing::Sim sim(Json{{"name", "Empty"}, {"camera", Json{{"size", 5}}}});
    frontend::Window window;
    ASSERT_TRUE(window.open(1280, 720, "input test")) << window.error();
    window.draw(sim.world());  // sets the logical size that maps window coordinates
    // Let the window map and its first pointer-enter events arrive before ours.
    for (int i = 0; i < 10; ++i) {
        SDL_Delay(20);
        window.pumpEvents(sim.world());
    }
    sim.frame();

    SDL_Event e{};
    e.type = SDL_MOUSEBUTTONDOWN;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.state = SDL_PRESSED;
    e.button.x = 100;
    // 620 down from the top of a 720-pixel screen is 100 up from the bottom, the value expected
    // below.
    e.button.y = 620;
    SDL_PushEvent(&e);
    // The empty initialiser leaves key.repeat at 0; a repeated key press would be ignored by
    // pumpEvents().
    SDL_Event k{};
    k.type = SDL_KEYDOWN;
    k.key.keysym.sym = SDLK_ESCAPE;
    k.key.state = SDL_PRESSED;
    SDL_PushEvent(&k);
    // pumpEvents() only queues the input. The world's next frame turns it into the pointer and key
    // state checked below, so the checks must come after both calls.
    window.pumpEvents(sim.world());
    sim.frame();
    auto* input = sim.world().system<engine::InputSystem>();
    ASSERT_NE(input, nullptr);
    EXPECT_TRUE(input->pointer().down);
    EXPECT_NEAR(input->pointer().position.x, 100, 1.5);
    EXPECT_NEAR(input->pointer().position.y, 100, 1.5);  // origin at the bottom-left
    EXPECT_TRUE(input->keyDownThisFrame(engine::KeyCode::Escape));

    SDL_Event q{};
    q.type = SDL_QUIT;
    SDL_PushEvent(&q);
    // Pushing the event changes nothing by itself; the flag is set when pumpEvents() reads it.
    EXPECT_FALSE(window.shouldClose());
    window.pumpEvents(sim.world());
    EXPECT_TRUE(window.shouldClose());
}

// Opens a 1280 x 720 window, draws `frames` frames of the sim and returns the saved screenshot;
// nullptr, with the failure recorded, when any step fails.
std::unique_ptr<Picture> drawnPicture(engine::testing::Sim& sim, const std::filesystem::path& file, int frames) {
    // The window is local and closes on return; the picture was loaded from the saved file and
    // does not depend on it.
    frontend::Window window;
    if (!window.open(1280, 720, "window test")) {
        // ADD_FAILURE() is used because the ASSERT macros return without a value, which only a
        // void function allows.
        ADD_FAILURE() << window.error();
        return nullptr;
    }
    for (int i = 0; i < frames; ++i) {
        sim.frame();
        window.draw(sim.world());
    }
    if (!window.saveScreenshot(file.string())) {
        ADD_FAILURE() << window.error();
        return nullptr;
    }
    auto pic = std::make_unique<Picture>(file.string());
    // Thanks to this check a returned picture has a surface, so callers need to test only the
    // pointer.
    if (!pic->s) {
        ADD_FAILURE() << IMG_GetError();
        return nullptr;
    }
    return pic;
}

// Writes a 16 x 16 image of one opaque colour. Being uniform, it keeps that colour when scaled up
// to its sprite's size, so any pixel well inside can be checked. Missing parent folders are
// created.
void writePng(const std::filesystem::path& file, Uint8 r, Uint8 g, Uint8 b) {
    std::filesystem::create_directories(file.parent_path());
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 16, 16, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, r, g, b, 255));
    IMG_SavePNG(s, file.string().c_str());
    SDL_FreeSurface(s);
}

// Covers two ways to find an image: "pic" has no image entry and is found as sprites/pic.png,
// while "other" names its own path. The catalogue gives "pic" the colour red, so a tint by it
// would take the green and blue out of the picture and fail the check.
TEST(Window, DrawsSpriteImagesFromTheAssetsFolder) {
    REQUIRE_DISPLAY();
    engine::registerEngine();
    auto dir = std::filesystem::temp_directory_path() / ("frontend_assets_" + std::to_string(getpid()));
    std::filesystem::create_directories(dir);
    writePng(dir / "sprites" / "pic.png", 0x10, 0xa0, 0xf0);
    writePng(dir / "art" / "other.png", 0xf0, 0xa0, 0x10);
    {
        std::FILE* f = std::fopen((dir / "sprites.json").string().c_str(), "w");
        ASSERT_NE(f, nullptr);
        std::fputs(R"({"sprites": {"pic": {"size": [2, 2], "color": "#ff0000"},
                                   "other": {"size": [2, 2], "image": "art/other.png"}}})",
                   f);
        std::fclose(f);
    }
    std::filesystem::path before = engine::assetsDir();
    // The folder is filled before it is made current, and made current before the Sim loads a
    // scene that uses its sprites.
    engine::setAssetsDir(dir);
    {
        engine::testing::Sim sim(Json{{"name", "Images"},
                                      {"camera", Json{{"size", 5}}},
                                      {"objects", Json::array({sprite("A", {-3, 0, 0}, "pic"), sprite("B", {3, 0, 0}, "other")})}});
        std::unique_ptr<Picture> pic = drawnPicture(sim, dir / "shot.png", 1);
        ASSERT_TRUE(pic);
        // The file's own colour, untinted by the catalogue colour, and no name label over it.
        EXPECT_TRUE(near(pic->at(640 - 3 * 72, 360), 0x10a0f0));
        // 72 pixels per unit put the two sprite centres at columns 640 - 216 = 424 and 640 + 216 =
        // 856.
        EXPECT_TRUE(near(pic->at(640 + 3 * 72, 360), 0xf0a010));
    }
    engine::setAssetsDir(before);
    std::filesystem::remove_all(dir);
}

// Sprites drawn from SVG drawings: their pixels come from the drawing (both halves of it, in the
// world and in the interface), tinted by the renderer's colour but not by the catalogue's; a
// drawing the loader cannot parse leaves its sprite a placeholder in the catalogue colour, and the
// file is named in the log once however often it is drawn.
// An assets folder of its own for the duration of a test: "halves" (4 x 2 units) is drawn blue
// on its left half and orange on its right; "broken" is a drawing the loader cannot parse.
struct DrawingsFolder {
    std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("frontend_drawings_" + std::to_string(getpid()));
    // Initialised before the constructor body runs, so it holds the earlier folder and not the one
    // set at the end of that body.
    std::filesystem::path before = engine::assetsDir();
    DrawingsFolder() {
        std::filesystem::create_directories(dir / "sprites");
        write(dir / "sprites.json", R"({"sprites": {"halves": {"size": [4, 2], "color": "#ff0000"},
                                                   "broken": {"size": [2, 2], "color": "#30c050"}}})");
        // The drawing is 400 x 200, the same 2 to 1 shape as the sprite's 4 x 2 units, so the
        // colours meet exactly at the sprite's centre.
        write(dir / "sprites" / "halves.svg",
              R"(<svg xmlns="http://www.w3.org/2000/svg" width="400" height="200" viewBox="0 0 400 200">)"
              R"(<rect x="0" y="0" width="200" height="200" fill="#10a0f0"/>)"
              R"(<rect x="200" y="0" width="200" height="200" fill="#f0a010"/></svg>)");
        // The svg tag is never closed before the next one starts, so this is not well-formed XML.
        write(dir / "sprites" / "broken.svg", "<svg xmlns=\"http://www.w3.org/2000/svg\" <rect");
        engine::setAssetsDir(dir);
    }
    // Runs also when an ASSERT leaves the test early, so a failing test does not pass its folder
    // on to the next one.
    ~DrawingsFolder() {
        engine::setAssetsDir(before);
        std::filesystem::remove_all(dir);
    }
    // A function of its own because ASSERT_NE returns from where it stands, which a constructor
    // does not allow.
    static void write(const std::filesystem::path& file, const char* text) {
        std::FILE* f = std::fopen(file.string().c_str(), "w");
        ASSERT_NE(f, nullptr);
        std::fputs(text, f);
        std::fclose(f);
    }
};

TEST(Window, DrawsSpritesFromTheirDrawingsAndBrokenOnesAsPlaceholders) {
    REQUIRE_DISPLAY();
    engine::registerEngine();
    // Declared before the Sim so that it is destroyed after it: the folder stays in place as long
    // as the scene lives.
    DrawingsFolder folder;
    const std::filesystem::path& dir = folder.dir;
    {
        Json image = Json{{"name", "Picture"},
                          {"components",
                           Json::array({Json{{"type", "RectTransform"},
                                             {"anchorMin", {0, 0}},
                                             {"anchorMax", {0, 0}},
                                             {"pivot", {0, 0}},
                                             {"anchoredPosition", {20, 20}},
                                             {"sizeDelta", {200, 100}}},
                                        Json{{"type", "Image"}, {"sprite", "halves"}}})}};
        Json canvas = Json{
            {"name", "Canvas"},
            {"components", Json::array({Json{{"type", "Canvas"}}, Json{{"type", "RectTransform"}}})},
            {"children", Json::array({image})}};
        engine::testing::Sim sim(Json{
            {"name", "Drawings"},
            {"camera", Json{{"size", 5}, {"backgroundColor", "#203040"}}},
            {"objects", Json::array({sprite("Drawn", {-4, 2, 0}, "halves"),
                                     sprite("Tinted", {-4, -2, 0}, "halves", Json{{"color", {0.5, 1, 1, 1}}}),
                                     sprite("Broken", {4, 2, 0}, "broken"), canvas})}});
        // Three frames, so that the broken drawing is met more than once and the log count at the
        // end means something.
        std::unique_ptr<Picture> pic = drawnPicture(sim, dir / "shot.png", 3);
        ASSERT_TRUE(pic);
        auto at = [&](float x, float y) {
            return pic->at(static_cast<int>(640 + x * 72), static_cast<int>(360 - y * 72));
        };
        // The sprite is centred at x = -4 and spans -6 to -2, so -5 and -3 are the middles of its
        // two halves.
        EXPECT_TRUE(near(at(-5, 2), 0x10a0f0)) << "the drawing's left half";
        EXPECT_TRUE(near(at(-3, 2), 0xf0a010)) << "the drawing's right half";
        // The centre is the seam between the halves, so either colour is right; a label drawn
        // there would give some other colour.
        EXPECT_TRUE(near(at(-4, 2), 0x10a0f0) || near(at(-4, 2), 0xf0a010)) << "no name label over a drawing";
        // The renderer's colour halves red and leaves green and blue alone: 0x10 becomes 0x08
        // here, and 0xf0 becomes 0x78 in the other half.
        EXPECT_TRUE(near(at(-5, -2), 0x08a0f0)) << "tinted by the renderer's colour";
        EXPECT_TRUE(near(at(-3, -2), 0x78a010)) << "tinted by the renderer's colour";
        // The image is 200 wide and starts at x = 20, so its halves meet at 120; columns 70 and
        // 170 are the middles of the two. The row is 50 above the image's lower edge.
        EXPECT_TRUE(near(pic->at(20 + 50, 720 - 20 - 50), 0x10a0f0)) << "interface image, left half";
        EXPECT_TRUE(near(pic->at(20 + 150, 720 - 20 - 50), 0xf0a010)) << "interface image, right half";
        // Off the sprite's centre at (4, 2), because a placeholder carries its name label there.
        EXPECT_TRUE(near(at(4.6f, 1.4f), 0x30c050)) << "the broken drawing's placeholder";
        int named = 0;
        // Counts log lines holding the file's full path. Zero would mean that the failure went
        // unreported, and more than one that it is reported again on later frames.
        for (const std::string& line : sim.log().lines())
            if (line.find((dir / "sprites" / "broken.svg").string()) != std::string::npos) ++named;
        EXPECT_EQ(named, 1);
    }
}

// Turned, mirrored, flipped and skewed sprites look the same whether drawn as triangles (the first
// frame they are seen in) or from the copies made of them once they are seen again.
TEST(Window, TurnedMirroredAndSkewedSpritesLookTheSameFromTheirCopies) {
    REQUIRE_DISPLAY();
    engine::registerEngine();
    DrawingsFolder folder;
    // The child is turned by 30 degrees inside a parent squashed to half its height. Turning first
    // and squashing afterwards slants the sprite, which no rotation and scale of its own could
    // describe.
    Json skewed = Json{{"name", "Squashed"},
                       {"position", {0, -0.5, 0}},
                       {"scale", {1, 0.5, 1}},
                       {"children", Json::array({Json{{"name", "Skewed"},
                                                      {"rotation", 30},
                                                      {"components", Json::array({Json{{"type", "SpriteRenderer"},
                                                                                       {"sprite", "halves"}}})}}})}};
    Json turned = sprite("Turned", {-5, 2.2f, 0}, "halves");
    // A quarter turn counter-clockwise: the sprite's right end points up, so orange is expected
    // above the centre at y = 2.2 and blue below it.
    turned["rotation"] = 90;
    Json mirrored = sprite("Mirrored", {4, 2.5f, 0}, "halves");
    // Mirrored through the transform, while "Flipped" uses the renderer's flipX. Both must swap
    // the halves, so the same colours are expected of them.
    mirrored["scale"] = {-1, 1, 1};
    engine::testing::Sim sim(
        Json{{"name", "Turned"},
             {"camera", Json{{"size", 5}, {"backgroundColor", "#203040"}}},
             {"objects", Json::array({turned, mirrored,
                                      sprite("Flipped", {4, -2.5f, 0}, "halves", Json{{"flipX", true}}),
                                      sprite("Tinted", {-4, -3.5f, 0}, "halves",
                                             Json{{"flipY", true}, {"color", {0.5, 1, 1, 1}}}),
                                      skewed})}});
    frontend::Window window;
    ASSERT_TRUE(window.open(1280, 720, "window test")) << window.error();
    // Draws one more frame and saves it. The window stays open between calls, so whatever the
    // painter keeps from earlier frames is still there for the next shot.
    auto shot = [&](const char* name) {
        sim.frame();
        window.draw(sim.world());
        std::filesystem::path file = folder.dir / name;
        EXPECT_TRUE(window.saveScreenshot(file.string())) << window.error();
        return std::make_unique<Picture>(file.string());
    };
    std::unique_ptr<Picture> first = shot("first.png");
    // Drawn only to let the sprites be seen again; its picture is not looked at.
    shot("second.png");
    std::unique_ptr<Picture> later = shot("third.png");
    ASSERT_TRUE(first->s && later->s) << IMG_GetError();
    auto at = [&](const Picture& pic, float x, float y) {
        return pic.at(static_cast<int>(640 + x * 72), static_cast<int>(360 - y * 72));
    };
    // The same checks for both pictures, so a mistake shared by the two ways of drawing is caught
    // as well, which comparing them with each other would miss.
    for (const Picture* pic : {first.get(), later.get()}) {
        EXPECT_TRUE(near(at(*pic, -5, 3.2f), 0xf0a010)) << "turned a quarter: the right half on top";
        EXPECT_TRUE(near(at(*pic, -5, 1.2f), 0x10a0f0)) << "turned a quarter: the left half below";
        EXPECT_TRUE(near(at(*pic, 3, 2.5f), 0xf0a010)) << "mirrored: the right half on the left";
        EXPECT_TRUE(near(at(*pic, 5, 2.5f), 0x10a0f0)) << "mirrored: the left half on the right";
        EXPECT_TRUE(near(at(*pic, 3, -2.5f), 0xf0a010)) << "flipped: the right half on the left";
        EXPECT_TRUE(near(at(*pic, 5, -2.5f), 0x10a0f0)) << "flipped: the left half on the right";
        EXPECT_TRUE(near(at(*pic, -5, -3.5f), 0x08a0f0)) << "flipped upside down and tinted";
        EXPECT_TRUE(near(at(*pic, -3, -3.5f), 0x78a010)) << "flipped upside down and tinted";
        // The skewed sprite's left and right halves, a unit either side of its centre along its width.
        EXPECT_TRUE(near(at(*pic, -0.87f, -0.75f), 0x10a0f0)) << "skewed: the left half";
        // The point (1, 0) of the sprite turns by 30 degrees to (0.87, 0.5). The parent halves its
        // height to 0.25 and moves it down by 0.5, which gives (0.87, -0.25). The left half's
        // point (-1, 0) ends at (-0.87, -0.75) in the same way.
        EXPECT_TRUE(near(at(*pic, 0.87f, -0.25f), 0xf0a010)) << "skewed: the right half";
    }
    // Apart from a few pixels along the edges, the two pictures are the same.
    int differing = 0, drawn = 0;
    for (int y = 0; y < 720; ++y)
        for (int x = 0; x < 1280; ++x) {
            // Pixels that differ from the background count as drawn, so the limit below grows with
            // the area covered by sprites and not with the size of the screen.
            if (!near(later->at(x, y), 0x203040, 4)) ++drawn;
            if (!near(first->at(x, y), later->at(x, y), 48)) ++differing;
        }
    // A full sprite is 4 * 72 = 288 by 2 * 72 = 144 pixels. At least half the area of five must be
    // there, or two empty pictures would pass as equal. The squashed sprite covers only half of
    // its share.
    EXPECT_GT(drawn, 5 * 288 * 144 / 2);
    // At most one drawn pixel in fifty may differ. If about 186,000 pixels are drawn, that allows
    // some 3,700, enough for edges but not for a sprite that is misplaced.
    EXPECT_LT(differing, drawn / 50) << differing << " of " << drawn << " drawn pixels differ";
}

// Waits (up to two seconds) for the ads stand-in's worker thread.
template <class F>
bool waitFor(F done) {
    // done() is asked before each 10 ms pause and once more at the end, so it may run again after
    // it has answered true and must give the same answer then.
    for (int i = 0; i < 200 && !done(); ++i) SDL_Delay(10);
    return done();
}

TEST(Window, DrawsTheAdsOverlayAndAFullScreenAdTakesTheClick) {
    REQUIRE_DISPLAY();
    engine::registerEngine();
    engine::testing::Sim sim(
        Json{{"name", "Empty"}, {"camera", Json{{"size", 5}, {"backgroundColor", "#ffffff"}}}});
    // Declared before the window so that it outlives it. The long auto-close time keeps the ad
    // open until the click, so the click is what closes it.
    engine::ads::DesktopAds ads(
        engine::ads::DesktopAdsOptions{.delay = std::chrono::milliseconds(1), .autoCloseSeconds = 100});
    frontend::Window window;
    ASSERT_TRUE(window.open(1280, 720, "ads test")) << window.error();
    window.setAds(&ads);

    auto banner = ads.createBannerView("banner-unit", ads.fullWidthAnchoredAdaptiveBannerSize(),
                                       engine::ads::AdPosition::Top);
    banner->loadAd({});
    ASSERT_TRUE(waitFor([&] { return ads.bannerVisible(); }));
    // Atomic because the callback sets it on another thread. The ad is stored before the flag is
    // set, so once the flag reads true the ad can be used here.
    std::atomic<bool> loaded{false};
    std::shared_ptr<engine::ads::InterstitialAd> ad;
    ads.loadInterstitialAd("interstitial-unit", {},
                           [&](std::shared_ptr<engine::ads::InterstitialAd> a, auto) {
                               ad = std::move(a);
                               loaded = true;
                           });
    ASSERT_TRUE(waitFor([&] { return loaded.load(); }));
    ASSERT_TRUE(ad);
    ad->show();
    ASSERT_TRUE(ads.fullScreen());
    for (int i = 0; i < 10; ++i) {  // let the window map before the click
        SDL_Delay(20);
        window.pumpEvents(sim.world());
    }

    auto file =
        std::filesystem::temp_directory_path() / ("frontend_ads_test_" + std::to_string(getpid()) + ".png");
    sim.frame();
    // The ad is already showing, so this frame has the overlay on top of a white scene.
    window.draw(sim.world());
    ASSERT_TRUE(window.saveScreenshot(file.string())) << window.error();
    {
        Picture pic(file.string());
        std::filesystem::remove(file);
        ASSERT_NE(pic.s, nullptr);
        // The scene is white, so without the ad the blue channel read here would be 0xff. The
        // point is well below the banner at the top.
        uint32_t middle = pic.at(100, 400);
        EXPECT_LT(middle & 0xff, 0x40u) << std::hex << middle << ": the full-screen ad darkens the scene";
    }

    SDL_Event e{};
    e.type = SDL_MOUSEBUTTONDOWN;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.x = 640;
    e.button.y = 400;
    SDL_PushEvent(&e);
    // The release reuses the press's button and position. Both are queued before one pumpEvents():
    // the press closes the ad, and the release that follows must be swallowed too although no ad
    // is showing any more.
    e.type = SDL_MOUSEBUTTONUP;
    SDL_PushEvent(&e);
    window.pumpEvents(sim.world());
    sim.frame();
    EXPECT_FALSE(ads.fullScreen());
    auto* input = sim.world().system<engine::InputSystem>();
    // Checks up as well as down, since a release passed on alone would also be input that the game
    // should not see.
    EXPECT_FALSE(input->pointer().down || input->pointer().up) << "the click reached the game";

    // Draws the scene again now that the ad is closed: the same point must be white, while the
    // banner is still there.
    window.draw(sim.world());
    ASSERT_TRUE(window.saveScreenshot(file.string())) << window.error();
    Picture pic(file.string());
    std::filesystem::remove(file);
    ASSERT_NE(pic.s, nullptr);
    EXPECT_TRUE(near(pic.at(100, 400), 0xffffff)) << "the scene again";
    EXPECT_TRUE(near(pic.at(5, 30), 0x393940, 12)) << "the banner along the top (dark, nearly opaque)";
    // The window must not keep a pointer to an ads object that may go away before it.
    window.setAds(nullptr);
}

// The counterpart of the tests above: it runs only where they are skipped.
TEST(Window, WithoutADisplayOpenFailsWithAReason) {
    if (haveDisplay()) GTEST_SKIP() << "a display is present";
    frontend::Window window;
    EXPECT_FALSE(window.open(640, 480, "no display"));
    // Both ways in which open() reports a missing display begin with these words, whether SDL
    // fails to start or falls back to a driver without a screen.
    EXPECT_NE(window.error().find("no display"), std::string::npos) << window.error();
    // With no window the call fails before it touches the path, so no file is written.
    EXPECT_FALSE(window.saveScreenshot("/tmp/none.png"));
}

}  // namespace
