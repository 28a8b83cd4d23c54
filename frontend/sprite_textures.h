// Sprite textures for the window: each catalogue sprite is drawn from its drawing
// (assets/sprites/NAME.svg, or the catalogue's "image" file), rasterised by SDL2_image at the pixel
// size the sprite is shown at, and cached per sprite and size. A sprite without a drawing, or with
// one the loader cannot draw, gets the placeholder (the catalogue shape in white, tinted by the
// catalogue colour when drawn, with the sprite's name over it); that is logged once, naming the file.
//
// Sizes: a drawing is rasterised keeping its own aspect, at the smallest scale that covers the
// shown size in both directions (a sprite drawn stretched is stretched from a sharp picture). A
// cached raster is reused while it is at most a quarter larger than needed, so a shrinking or
// sliding sprite does not rasterise every frame. A growing sprite (shown larger than the time
// before) reuses any larger raster, and past them all is rasterised at its catalogue size (for a
// 720-row frame) or its shown size, whichever is larger, with a fifth of head room for an
// overshoot: a pop-in from nothing costs two rasters. At most four sizes per sprite are kept (the
// least recently used goes). Dropping every raster (setFrameSize with another size) makes them
// rasterise again at their new shown sizes.
//
// A sprite made at run time from pixels (SpriteCatalog::addPixels) is drawn from those pixels at
// their own size, like a plain image; a new picture under the same name replaces its texture.
//
// The loading functions at the bottom need no window or renderer: the drawings' tests and
// benchmarks use them to rasterise exactly as the window does.
//
// Batches: prepare() rasterises many drawings at once on worker threads (a scene's drawings when it
// loads, so its first frame and its popups need no rasterisation one by one); the textures are
// made on the caller's thread. A drawing it cannot draw is the placeholder, logged once, as in get().
//
// Ownership: a SpriteTextures owns every texture it makes and destroys them with itself; the
// renderer must outlive it. Internal to the front end.
#pragma once
#include <SDL.h>

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/present/assets.h"

namespace frontend {

class SpriteTextures {
public:
    struct Texture {
        SDL_Texture* texture = nullptr;
        int w = 0, h = 0;
        bool placeholder = false;
    };

    explicit SpriteTextures(SDL_Renderer* renderer);
    ~SpriteTextures();
    SpriteTextures(const SpriteTextures&) = delete;
    SpriteTextures& operator=(const SpriteTextures&) = delete;

    // The texture for `info` shown over shownW x shownH pixels: its drawing at that size, or its
    // placeholder.
    Texture get(const engine::SpriteInfo& info, float shownW, float shownH);
    // The placeholder of `info`, whatever drawing it has (plain shapes such as line caps).
    Texture placeholder(const engine::SpriteInfo& info);
    // A sprite shown over w x h pixels.
    struct Showing {
        const engine::SpriteInfo* info = nullptr;
        float w = 0, h = 0;
    };
    // Rasterises in one parallel batch every drawing that get() would rasterise for these
    // showings (none of their rasters covers the size yet), so that get() at those sizes reuses
    // them. Plain images and sprites without a drawing are left to get().
    void prepare(const std::vector<Showing>& showings);
    // The size of the frame sprites are shown in; another size drops every raster.
    void setFrameSize(int w, int h);
    // Number of rasterisations made so far (drawings only).
    std::size_t rasterisations() const { return rasterisations_; }
    // Number of textures destroyed so far: while it stays the same, every texture handed out is
    // still the one it was.
    std::size_t texturesDestroyed() const { return destroyed_; }

private:
    struct Raster {
        SDL_Texture* texture = nullptr;
        int w = 0, h = 0;
        float scale = 0;  // raster pixels per catalogue pixel
        unsigned long lastUse = 0;
    };
    struct Entry {
        bool looked = false;         // the drawing's file was looked up
        bool drawable = false;       // it has a drawing the loader draws
        bool image = false;          // a plain image (natural size only), not an SVG
        std::string bytes;           // the drawing's file, read once
        std::shared_ptr<const engine::SpritePixels> pixels;  // a sprite made at run time
        std::filesystem::path file;  // for the log
        std::vector<Raster> rasters;
        float lastNeed = 0;  // the scale it was last shown at (0: not since its rasters went)
        Texture placeholder;
    };

    Entry& entry(const engine::SpriteInfo& info);
    void drop(Entry& e);
    // Makes a texture of `s` (freed here) and keeps it as e's raster at `scale`; nullptr with the
    // reason in `why` when the renderer cannot.
    Raster* keep(Entry& e, SDL_Surface* s, float scale, std::string& why);
    // The drawing cannot be drawn: logged once, and the sprite is its placeholder from now on.
    void refuse(const engine::SpriteInfo& info, Entry& e, const std::string& why);
    Texture makePlaceholder(const engine::SpriteInfo& info);
    // The format SDL_CreateTextureFromSurface gives a texture of an RGBA32 surface on this renderer.
    Uint32 textureFormat() const;

    SDL_Renderer* renderer_;
    std::map<std::string, Entry, std::less<>> entries_;
    int frameW_ = 0, frameH_ = 0;
    unsigned long uses_ = 0;
    std::size_t rasterisations_ = 0;
    std::size_t destroyed_ = 0;
};

// The drawing of a sprite: the catalogue's "image" file when it names one, else sprites/NAME.svg
// under the assets folder.
std::filesystem::path drawingFile(const engine::SpriteInfo& info);
// The file the sprite is drawn from: its drawing, or else a PNG under the sprite's name; nullopt
// when there is neither (the sprite is drawn as its placeholder).
std::optional<std::filesystem::path> findDrawing(const engine::SpriteInfo& info);
// An RGBA surface holding a copy of the pixels (freed by the caller), or nullptr with the reason.
SDL_Surface* pixelSurface(const engine::SpritePixels& pixels, std::string* error);
// Whether the file is an SVG drawing (rasterised at each shown size) rather than a picture.
bool isSvgFile(const std::filesystem::path& file);

// Rasterises an SVG drawing (the file's bytes) at `scale` times its view box, keeping its aspect;
// scale 0 is its natural size. Returns an RGBA surface (straight alpha) that the caller frees, or
// nullptr with the reason in `error` when the loader cannot parse it or it draws nothing.
SDL_Surface* rasteriseDrawing(const std::string& svg, float viewW, float viewH, float scale,
                              std::string* error);

// A drawing to rasterise in a batch (rasteriseAll).
struct RasterJob {
    const std::string* svg = nullptr;  // the file's bytes
    float viewW = 0, viewH = 0, scale = 0;
    // The pixel format to hand the raster over in (the renderer's texture format, so that making
    // the texture is a plain copy); 0 keeps RGBA32.
    Uint32 format = 0;
    SDL_Surface* surface = nullptr;  // the result, which the caller frees; nullptr on failure
    std::string error;               // why it failed
};
// Rasterises every job (rasteriseDrawing) on worker threads, the largest rasters first, calls
// `done` on the calling thread for each job as it finishes (so that its texture is made while the
// others rasterise), and returns when all are done. SDL_image's SVG loader builds its own parser
// and rasteriser in each call and shares no state between calls, so calls run concurrently.
void rasteriseAll(std::vector<RasterJob>& jobs, const std::function<void(RasterJob&)>& done = {});

// The scale at which a drawing of viewW x viewH covers shownW x shownH pixels, bounded so the
// raster stays within 4096 pixels a side.
float coverScale(float viewW, float viewH, float shownW, float shownH);

}  // namespace frontend
