// Coverage of the drawings: every sprite that a scene of scenes/build.json names must have a
// drawing that SDL2_image parses and draws, at the catalogue's size, so that no scene shows a
// labelled placeholder. Rasterised without a window, exactly as the window does.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <sstream>

#include "app/games.h"
#include "engine/core/world.h"
#include "engine/engine.h"
#include "frontend/sprite_textures.h"

namespace {

// Why the sprite cannot be drawn from its drawing, or "" when it can.
std::string drawingFault(const engine::SpriteInfo& info) {
    std::optional<std::filesystem::path> file = frontend::findDrawing(info);
    if (!file) return "no drawing (" + frontend::drawingFile(info).string() + ")";
    if (!frontend::isSvgFile(*file)) return "";  // a picture, drawn as it is
    std::ifstream in(*file, std::ios::binary);
    std::string svg((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::string why;
    // Natural size: the drawing's own width and height, which must be the catalogue's pixels.
    SDL_Surface* s = frontend::rasteriseDrawing(svg, 0, 0, 0, &why);
    if (!s) return file->string() + " cannot be drawn: " + why;
    engine::Vector2 px = info.pixelSize();
    std::ostringstream size;
    if (std::abs(static_cast<float>(s->w) - px.x) > 1 || std::abs(static_cast<float>(s->h) - px.y) > 1)
        size << file->string() << " is " << s->w << " x " << s->h << ", the catalogue says " << px.x << " x " << px.y;
    SDL_FreeSurface(s);
    return size.str();
}

TEST(Drawings, EverySpriteOfTheBuiltScenesHasADrawingTheLoaderDraws) {
    engine::registerEngine();
    app::registerGames();
    engine::SceneCatalog catalog = engine::SceneCatalog::load("scenes");
    ASSERT_FALSE(catalog.scenes.empty());
    std::map<std::string, std::vector<std::string>> faults;  // by scene
    std::size_t checked = 0;
    for (const std::string& scene : catalog.scenes) {
        engine::World world;
        world.setScenes(catalog);
        world.loadSceneNow(scene);
        for (const std::string& name : engine::catalogueSpritesNamedIn(world)) {
            ++checked;
            std::string fault = drawingFault(engine::SpriteCatalog::global().get(name));
            if (!fault.empty()) faults[scene].push_back(name + ": " + fault);
        }
    }
    EXPECT_GT(checked, 0u);
    for (const auto& [scene, list] : faults) {
        std::string all;
        for (const std::string& f : list) all += "\n  " + f;
        ADD_FAILURE() << scene << " shows " << list.size() << " sprite(s) as placeholders:" << all;
    }
}

}  // namespace
