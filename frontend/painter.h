// Drawing of one frame of a World into the renderer's current target (world.screen()'s size): it
// renders the frame's draw list (engine/present/draw_list.h), the world pass with its masks, then
// the interface pass, then the ads overlay. Owns the textures it makes: sprite drawings rasterised
// at their shown size and placeholders (the catalogue shape in white, tinted when drawn, with the
// sprite's name) through SpriteTextures, and rendered texts. Internal to the front end.
#pragma once
#include <SDL.h>
#include <SDL_ttf.h>

#include <map>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/world.h"
#include "engine/present/draw_list.h"
#include "engine/present/present.h"
#include "frontend/sprite_textures.h"

namespace engine::ads {
class DesktopAds;
}

namespace frontend {

class Painter {
public:
    explicit Painter(SDL_Renderer* renderer);
    ~Painter();
    Painter(const Painter&) = delete;
    Painter& operator=(const Painter&) = delete;

    void paint(engine::World& world);
    void paintAds(const engine::ads::DesktopAds& ads, int width, int height);
    // Where the banner is drawn (logical pixels, y down); empty when hidden.
    static SDL_Rect bannerRect(int width, int height);
    // Whether masks are exact (custom blending) or clipped to the masks' bounding box.
    bool exactMasks() const { return exactMasks_; }
    // The size of the frame drawn into; another size rasterises the drawings again.
    void setFrameSize(int w, int h) { sprites_.setFrameSize(w, h); }
    // Every sprite the world's renderers, masks and interface images show, on active and inactive
    // objects alike, at the largest size each is shown at in a w x h frame seen by a camera of
    // that orthographic size (scaled down to nothing, waiting to pop in: at its unscaled size).
    // The first frame of a scene, and of a new frame size, rasterises them in one batch.
    static std::vector<SpriteTextures::Showing> showings(engine::World& world, int w, int h, float cameraSize);

private:
    struct Tex {
        SDL_Texture* texture = nullptr;
        int w = 0, h = 0;
        bool placeholder = false;
    };
    struct View;

    // The sprite's texture for a quad of those corners (its drawing at the quad's size, or its
    // placeholder); plainTexture is always the placeholder.
    Tex spriteTexture(const engine::SpriteInfo& info, const SDL_FPoint corners[4]);
    Tex plainTexture(const engine::SpriteInfo& info);
    // Wrapped lines are aligned by `align` (0 left, 1 centre, 2 right).
    const Tex* textTexture(const std::string& text, int px, int wrap, int align = 0);
    TTF_Font* font(int px);
    SDL_Texture* layer(SDL_Texture*& tex, int w, int h);

    bool copyQuad(SDL_Texture* texture, const SDL_FPoint corners[4], SDL_Color color, bool flipX, bool flipY);
    bool copyTurned(SDL_Texture* texture, const SDL_FPoint corners[4], SDL_Color color, bool flipX, bool flipY);
    void dropTurned(bool all);
    void drawQuad(const Tex* tex, const SDL_FPoint corners[4], SDL_Color color, bool flipX = false,
                  bool flipY = false);
    void drawLabel(const std::string& name, const SDL_FPoint corners[4], SDL_Color tint);
    void drawItem(const engine::DrawItem& item, const View& view);
    void drawMaskLayer(const std::vector<engine::SpriteMask*>& masks, const View& view);
    void paintWorld(const engine::DrawList& list, const View& view);
    void paintCanvas(engine::Canvas& canvas, const View& view);
    void paintElement(engine::GameObject& obj, const View& view, SDL_Rect* clip);
    void drawImage(engine::Image& image, const View& view, SDL_Color tint);
    void drawText(engine::Text& text, const View& view, float alpha);
    void drawBar(engine::RectTransform& rt, const View& view, float from, float to, bool vertical,
                 float alpha);
    void fillRect(const SDL_FRect& r, SDL_Color c);

    SDL_Renderer* renderer_;
    bool exactMasks_ = false;
    SDL_BlendMode maskInside_ = SDL_BLENDMODE_INVALID;
    SDL_BlendMode maskOutside_ = SDL_BLENDMODE_INVALID;
    SDL_BlendMode premultiplied_ = SDL_BLENDMODE_INVALID;
    SDL_Texture* maskLayer_ = nullptr;
    SDL_Texture* runLayer_ = nullptr;
    int layerW_ = 0, layerH_ = 0;
    SpriteTextures sprites_;
    std::unordered_map<std::string, Tex> texts_;
    std::map<int, TTF_Font*> fonts_;
    bool fontMissing_ = false;
    SDL_Texture* target_ = nullptr;  // the frame being drawn
    // Turned copies: a textured quad that is turned, mirrored or skewed, drawn at the same shape
    // (its sides to an eighth of a pixel) in two frames running, is drawn from then on from a
    // texture of it made once. A shape not drawn for two frames loses its texture.
    struct TurnedKey {
        SDL_Texture* texture;
        int ex, ey, fx, fy;  // the quad's sides, in eighths of a pixel
        int flips;
        bool operator==(const TurnedKey&) const = default;
    };
    struct TurnedKeyHash {
        std::size_t operator()(const TurnedKey& k) const;
    };
    struct Turned {
        SDL_Texture* texture = nullptr;
        int w = 0, h = 0;
        float left = 0, top = 0;  // the texture's corner from the quad's centre
        int64_t lastFrame = 0;
    };
    std::unordered_map<TurnedKey, Turned, TurnedKeyHash> turned_;
    int64_t paintFrame_ = 0;
    std::size_t spritesDestroyed_ = 0;  // sprites_.texturesDestroyed() when turned_ was made
    // The scene and frame size whose drawings were last rasterised in a batch.
    const engine::World* preparedWorld_ = nullptr;
    int preparedLoad_ = -1, preparedW_ = 0, preparedH_ = 0;
};

}  // namespace frontend
