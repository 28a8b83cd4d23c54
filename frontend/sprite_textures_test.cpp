// Sprite textures without a window: drawings rasterise at the asked scale keeping their aspect,
// files the loader cannot draw are refused with a reason, and the cache rasterises a drawing once
// per shown size, again after the frame's size changes, and falls back to the placeholder (logged
// once, naming the file) when a drawing is missing or broken. A software renderer stands in for
// the window's.
#include "frontend/sprite_textures.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <unistd.h>

#include "engine/core/log.h"

namespace {

// 200 x 100: the left half ocean blue, the right half orange.
const char* kHalves =
    R"(<svg xmlns="http://www.w3.org/2000/svg" width="200" height="100" viewBox="0 0 200 100">)"
    R"(<rect x="0" y="0" width="100" height="100" fill="#10a0f0"/>)"
    R"(<rect x="100" y="0" width="100" height="100" fill="#f0a010"/></svg>)";

uint32_t rgbAt(const SDL_Surface* s, int x, int y) {
    const auto* p = static_cast<const Uint8*>(s->pixels) + y * s->pitch + x * 4;  // RGBA32
    return static_cast<uint32_t>(p[0]) << 16 | static_cast<uint32_t>(p[1]) << 8 | p[2];
}

TEST(Drawings, RasteriseAtTheAskedScaleOrAreRefusedWithAReason) {
    struct Case {
        const char* what;
        std::string svg;
        float scale;
        int w, h;  // 0: refused
    };
    const Case cases[] = {
        {"natural size", kHalves, 0, 200, 100},
        {"half size", kHalves, 0.5f, 100, 50},
        {"enlarged", kHalves, 2.5f, 500, 250},
        {"a scale the loader rounds up", kHalves, 0.3f, 60, 30},
        {"empty file", "", 1, 0, 0},
        {"not SVG", "GIF89a this is a picture of something else", 1, 0, 0},
        {"cut short", R"(<svg xmlns="http://www.w3.org/2000/svg" width="20" height="20"><rect x="0" y="0" wid)", 1, 0,
         0},
        {"draws nothing", R"(<svg xmlns="http://www.w3.org/2000/svg" width="20" height="20"></svg>)", 1, 0, 0},
    };
    for (const Case& c : cases) {
        std::string why;
        SDL_Surface* s = frontend::rasteriseDrawing(c.svg, 200, 100, c.scale, &why);
        if (c.w == 0) {
            EXPECT_EQ(s, nullptr) << c.what;
            EXPECT_FALSE(why.empty()) << c.what;
            if (s) SDL_FreeSurface(s);
            continue;
        }
        ASSERT_NE(s, nullptr) << c.what << ": " << why;
        EXPECT_EQ(s->w, c.w) << c.what;
        EXPECT_EQ(s->h, c.h) << c.what;
        EXPECT_EQ(rgbAt(s, s->w / 4, s->h / 2), 0x10a0f0u) << c.what;
        EXPECT_EQ(rgbAt(s, s->w * 3 / 4, s->h / 2), 0xf0a010u) << c.what;
        SDL_FreeSurface(s);
    }
}

class SpriteTexturesTest : public ::testing::Test {
protected:
    void SetUp() override {
        before_ = engine::assetsDir();
        dir_ = std::filesystem::temp_directory_path() / ("sprite_textures_" + std::to_string(getpid()));
        std::filesystem::create_directories(dir_ / "sprites");
        write("halves.svg", kHalves);
        write("broken.svg", "<svg this is not finished");
        engine::setAssetsDir(dir_);
        surface_ = SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_RGBA32);
        ASSERT_NE(surface_, nullptr);
        renderer_ = SDL_CreateSoftwareRenderer(surface_);
        ASSERT_NE(renderer_, nullptr) << SDL_GetError();
    }
    void TearDown() override {
        if (renderer_) SDL_DestroyRenderer(renderer_);
        if (surface_) SDL_FreeSurface(surface_);
        engine::setAssetsDir(before_);
        std::filesystem::remove_all(dir_);
    }
    void write(const char* name, const std::string& text) { std::ofstream(dir_ / "sprites" / name) << text; }
    static engine::SpriteInfo sprite(const char* name) {
        engine::SpriteInfo info;
        info.name = name;
        info.size = {2, 1};  // 200 x 100 catalogue pixels
        return info;
    }

    std::filesystem::path dir_, before_;
    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
};

TEST_F(SpriteTexturesTest, RasterisesOncePerShownSizeAndAgainForANewFrameSize) {
    frontend::SpriteTextures textures(renderer_);
    textures.setFrameSize(1280, 720);
    engine::SpriteInfo info = sprite("halves");
    struct Step {
        float w, h;
        std::size_t rasterisations;  // after the step
        int textureW;                // the raster shown
    };
    const Step steps[] = {
        {144, 72, 1, 144},   // first showing
        {144, 72, 1, 144},   // the same size: cached
        {120, 60, 1, 144},   // a little smaller: the raster is shrunk, not redone
        {160, 80, 2, 240},   // growing past it: its catalogue size (200), with head room
        {180, 90, 2, 240},   // still growing: covered
        {144, 72, 2, 144},   // back to the first size: its raster was kept
        {60, 30, 3, 60},     // much smaller: a raster of its own, not a big one shrunk
    };
    for (const Step& s : steps) {
        frontend::SpriteTextures::Texture t = textures.get(info, s.w, s.h);
        ASSERT_NE(t.texture, nullptr);
        EXPECT_FALSE(t.placeholder);
        EXPECT_EQ(textures.rasterisations(), s.rasterisations) << s.w << " x " << s.h;
        EXPECT_EQ(t.w, s.textureW) << s.w << " x " << s.h;
        EXPECT_EQ(t.w, 2 * t.h) << "the drawing's aspect";
    }
    // A pop-in from nothing with an overshoot (easeOutBack) to its catalogue size and back: once it
    // grows it is rasterised at its full size, not at every step of the growth.
    frontend::SpriteTextures popping(renderer_);
    popping.setFrameSize(1280, 720);
    for (float k : {0.01f, 0.05f, 0.2f, 0.4f, 0.6f, 0.8f, 0.95f, 1.08f, 1.02f, 1.0f}) {
        frontend::SpriteTextures::Texture p = popping.get(info, 200 * k, 100 * k);
        EXPECT_GE(p.w, static_cast<int>(200 * k)) << k;
    }
    EXPECT_EQ(popping.rasterisations(), 2u);
    // A resized frame: every drawing is rasterised again at its new shown size.
    textures.setFrameSize(1920, 1080);
    frontend::SpriteTextures::Texture t = textures.get(info, 216, 108);
    EXPECT_EQ(textures.rasterisations(), 4u);
    EXPECT_GE(t.w, 216);
    textures.setFrameSize(1920, 1080);  // the same size again: nothing dropped
    textures.get(info, 216, 108);
    EXPECT_EQ(textures.rasterisations(), 4u);
}

TEST_F(SpriteTexturesTest, AMissingOrBrokenDrawingIsThePlaceholderLoggedOnceNamingTheFile) {
    engine::LogCapture log;
    frontend::SpriteTextures textures(renderer_);
    for (const char* name : {"broken", "missing"}) {
        for (float w : {144.0f, 400.0f, 60.0f}) {
            frontend::SpriteTextures::Texture t = textures.get(sprite(name), w, w / 2);
            ASSERT_NE(t.texture, nullptr) << name;
            EXPECT_TRUE(t.placeholder) << name;
        }
        std::string file = (dir_ / "sprites" / (std::string(name) + ".svg")).string();
        int lines = 0;
        for (const std::string& l : log.lines())
            if (l.find(file) != std::string::npos && l.find(name) != std::string::npos) ++lines;
        EXPECT_EQ(lines, 1) << name;
    }
    EXPECT_EQ(textures.rasterisations(), 0u);
    // A good drawing beside them is still drawn.
    EXPECT_FALSE(textures.get(sprite("halves"), 144, 72).placeholder);
}

TEST_F(SpriteTexturesTest, ABatchRasterisesWhatGetWouldAndABrokenDrawingInItIsThePlaceholderLoggedOnce) {
    engine::LogCapture log;
    frontend::SpriteTextures textures(renderer_);
    textures.setFrameSize(1280, 720);
    // Several good drawings beside a broken and a missing one, so the workers share them out.
    std::vector<engine::SpriteInfo> infos;
    for (int i = 0; i < 6; ++i) {
        std::string name = "good" + std::to_string(i);
        write((name + ".svg").c_str(), kHalves);
        infos.push_back(sprite(name.c_str()));
    }
    infos.push_back(sprite("broken"));
    infos.push_back(sprite("missing"));
    std::vector<frontend::SpriteTextures::Showing> batch;
    for (std::size_t i = 0; i < infos.size(); ++i) {
        float w = 60.0f + 20.0f * static_cast<float>(i);
        batch.push_back({&infos[i], w, w / 2});
    }
    batch.push_back({&infos[0], 60, 30});  // shown twice: one raster
    textures.prepare(batch);
    EXPECT_EQ(textures.rasterisations(), 6u);
    textures.prepare(batch);  // all covered: nothing again
    EXPECT_EQ(textures.rasterisations(), 6u);
    for (std::size_t i = 0; i < batch.size(); ++i) {
        frontend::SpriteTextures::Texture t = textures.get(*batch[i].info, batch[i].w, batch[i].h);
        ASSERT_NE(t.texture, nullptr) << batch[i].info->name;
        bool good = batch[i].info->name.rfind("good", 0) == 0;
        EXPECT_EQ(t.placeholder, !good) << batch[i].info->name;
        if (good) {
            EXPECT_GE(t.w, static_cast<int>(batch[i].w)) << batch[i].info->name;
        }
    }
    EXPECT_EQ(textures.rasterisations(), 6u) << "get() reuses the batch's rasters";
    for (const char* name : {"broken", "missing"}) {
        std::string file = (dir_ / "sprites" / (std::string(name) + ".svg")).string();
        int lines = 0;
        for (const std::string& l : log.lines())
            if (l.find(file) != std::string::npos && l.find(name) != std::string::npos) ++lines;
        EXPECT_EQ(lines, 1) << name;
    }
}

}  // namespace

// A sprite made at run time from decoded pixels is drawn from them at their own size, and a new
// picture under the same name replaces the old one's texture.
TEST_F(SpriteTexturesTest, APictureMadeAtRunTimeIsDrawnFromItsPixelsAndReplacedUnderItsName) {
    frontend::SpriteTextures textures(renderer_);
    auto picture = [](int w, int h, std::uint8_t r, std::uint8_t g, std::uint8_t b) {
        engine::SpritePixels p{w, h, {}};
        for (int i = 0; i < w * h; ++i) p.rgba.insert(p.rgba.end(), {r, g, b, 255});
        return p;
    };
    engine::SpriteCatalog catalog;
    catalog.addPixels("photo", picture(8, 4, 0xf0, 0xa0, 0x10));
    frontend::SpriteTextures::Texture t = textures.get(catalog.get("photo"), 300, 150);
    ASSERT_NE(t.texture, nullptr);
    EXPECT_FALSE(t.placeholder);
    EXPECT_EQ(t.w, 8);
    EXPECT_EQ(t.h, 4);
    SDL_RenderCopy(renderer_, t.texture, nullptr, nullptr);
    EXPECT_EQ(rgbAt(surface_, 32, 32), 0xf0a010u);

    catalog.addPixels("photo", picture(2, 6, 0x10, 0xa0, 0xf0));
    t = textures.get(catalog.get("photo"), 100, 300);
    ASSERT_NE(t.texture, nullptr);
    EXPECT_EQ(t.w, 2);
    EXPECT_EQ(t.h, 6);
    SDL_RenderCopy(renderer_, t.texture, nullptr, nullptr);
    EXPECT_EQ(rgbAt(surface_, 32, 32), 0x10a0f0u);
    EXPECT_EQ(textures.get(catalog.get("photo"), 100, 300).texture, t.texture);  // kept while it is the same
}
