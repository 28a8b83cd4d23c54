/*
 * Draws a frame of the game with SDL, the world first and the canvases over it. paint() collects
 * the draw list, rasterises sprites ahead for a new scene or frame size, clears the target, then
 * goes through paintWorld() and paintCanvas(); paintAds() is a separate call that has to follow
 * paint(), since paint() clears the target. Shapes are turned into four screen corners by a View
 * and mostly end in drawQuad(), which tries a texture copy before triangles. Text, font,
 * turned-sprite and layer textures are cached between frames, and cached textures carry colour and
 * alpha mods that a drawing method has to set or reset around its own use.
 */
#include "frontend/painter.h"

#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <iostream>

#include "engine/ads/desktop_ads.h"

namespace frontend {

namespace {

constexpr const char* kFontPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
// The text cache is emptied whole when it reaches this many entries; see textTexture().
constexpr std::size_t kMaxTexts = 512;

Uint8 channel(float v) {
    // Out-of-range values are clamped before scaling, so the cast cannot wrap. Halves round away
    // from zero: 0.5 gives 127.5 and so 128.
    return static_cast<Uint8>(std::lround(engine::Mathf::Clamp01(v) * 255.0f));
}

// The extra alpha is multiplied in before the clamp, so a group or fade factor scales the colour's
// own alpha: 0.5 with a factor of 0.5 gives 0.25, stored as 64.
SDL_Color toSdl(engine::Color c, float alpha = 1) {
    return {channel(c.r), channel(c.g), channel(c.b), channel(c.a * alpha)};
}

// Multiplies channel by channel without clamping; toSdl() does the clamping at the end of the
// chain.
engine::Color mul(engine::Color a, engine::Color b) {
    return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a};
}

}  // namespace

// The mapping from engine points to pixels for one pass. The camera looks along z and z is
// ignored; camSize is half the visible height in world units, and the visible width follows from
// the frame's shape.
struct Painter::View {
    int w = 0, h = 0;
    engine::Vector3 camPosition{0, 0, -10};
    float camSize = 5;
    bool overlay = false;  // points are screen pixels (overlay canvas) rather than world units

    SDL_FPoint px(engine::Vector3 p) const {
        // Engine y runs upwards and SDL's runs downwards, so y is flipped in both branches:
        // overlay point (10, 20) in a 600 pixel high frame lands at (10, 580).
        if (overlay) return {p.x, static_cast<float>(h) - p.y};
        float halfH = camSize, halfW = camSize * static_cast<float>(w) / static_cast<float>(std::max(1, h));
        // For an 800 by 600 frame and camSize 5, halfH is 5 and halfW 6.67. The camera's own
        // position maps to (400, 300), and a point 5 units above it to y = 0. A zero extent maps
        // to 0 instead of dividing by zero.
        float sx = halfW != 0 ? ((p.x - camPosition.x) / halfW + 1) * 0.5f * static_cast<float>(w) : 0;
        float sy = halfH != 0 ? ((p.y - camPosition.y) / halfH + 1) * 0.5f * static_cast<float>(h) : 0;
        return {sx, static_cast<float>(h) - sy};
    }
};


Painter::Painter(SDL_Renderer* renderer) : renderer_(renderer), sprites_(renderer) {
    // Drawing the mask with this mode adds none of its own colour: it multiplies what is already
    // in the target, colour and alpha alike, by the mask's alpha. Pixels under alpha 0 are erased
    // and those under alpha 1 are kept.
    maskInside_ =
        SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ZERO, SDL_BLENDFACTOR_SRC_ALPHA, SDL_BLENDOPERATION_ADD,
                                   SDL_BLENDFACTOR_ZERO, SDL_BLENDFACTOR_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
    // The reverse of maskInside_: the target is multiplied by one minus the mask's alpha, so what
    // lies under the mask is erased.
    maskOutside_ = SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ZERO, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA,
                                              SDL_BLENDOPERATION_ADD, SDL_BLENDFACTOR_ZERO,
                                              SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
    // For the run layer, whose colours have already been multiplied by alpha when they were
    // blended onto an empty texture. Ordinary blending would multiply again: white at alpha 0.5 is
    // stored as 0.5 and would add only 0.25 to the screen.
    premultiplied_ = SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA,
                                                SDL_BLENDOPERATION_ADD, SDL_BLENDFACTOR_ONE,
                                                SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
    // A renderer may refuse custom blend modes, and setting one on a texture is how it tells. The
    // one-pixel probe asks once here; exactMasks_ becomes true only if all three modes are
    // accepted, and paintWorld() otherwise clips to a box.
    if (SDL_RenderTargetSupported(renderer_)) {
        SDL_Texture* probe =
            SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, 1, 1);
        if (probe) {
            exactMasks_ = SDL_SetTextureBlendMode(probe, maskInside_) == 0 &&
                          SDL_SetTextureBlendMode(probe, maskOutside_) == 0 &&
                          SDL_SetTextureBlendMode(probe, premultiplied_) == 0;
            SDL_DestroyTexture(probe);
        }
    }
}

Painter::~Painter() {
    // The cached textures and fonts belong to the painter, while the renderer does not and is left
    // alone. It, and SDL_ttf, must still be up when the painter is destroyed.
    dropTurned(true);
    for (auto& [k, t] : texts_)
        if (t.texture) SDL_DestroyTexture(t.texture);
    for (auto& [k, f] : fonts_) TTF_CloseFont(f);
    if (maskLayer_) SDL_DestroyTexture(maskLayer_);
    if (runLayer_) SDL_DestroyTexture(runLayer_);
}

// ---- resources

Painter::Tex Painter::spriteTexture(const engine::SpriteInfo& info, const SDL_FPoint c[4]) {
    // Shown size: the quad's sides (bottom-left to bottom-right, bottom-left to top-left).
    float w = std::hypot(c[3].x - c[0].x, c[3].y - c[0].y), h = std::hypot(c[1].x - c[0].x, c[1].y - c[0].y);
    // The size goes along in pixels, so the same sprite may be asked for at different sizes as its
    // quad or the camera changes.
    SpriteTextures::Texture t = sprites_.get(info, w, h);
    return {t.texture, t.w, t.h, t.placeholder};
}

// Takes the sprite's placeholder without passing a size. Lines and particles use it for their
// round dots.
Painter::Tex Painter::plainTexture(const engine::SpriteInfo& info) {
    SpriteTextures::Texture t = sprites_.placeholder(info);
    return {t.texture, t.w, t.h, t.placeholder};
}

// Opens one font per pixel size and keeps it until the painter goes. Sizes outside 4 to 256 are
// clamped before the lookup, so a request for 300 shares the font of 256.
TTF_Font* Painter::font(int px) {
    px = std::clamp(px, 4, 256);
    auto it = fonts_.find(px);
    if (it != fonts_.end()) return it->second;
    if (fontMissing_) return nullptr;
    TTF_Font* f = TTF_OpenFont(kFontPath, px);
    if (!f) {
        // One failed open stops further attempts, so the message is printed once and not for each
        // text in each frame. Sizes opened earlier are still served, because the cache is looked
        // up first.
        fontMissing_ = true;
        std::cerr << "frontend: no font (" << kFontPath << "): " << TTF_GetError()
                  << "; texts are not drawn\n";
        return nullptr;
    }
    fonts_[px] = f;
    return f;
}

// Returns a cached texture of the text, or null when the text is empty or could not be rendered.
// The pointer refers into the cache, and a later call may empty that cache, so use it before
// asking for another text. A wrap of 0 means a single line.
const Painter::Tex* Painter::textTexture(const std::string& text, int px, int wrap, int align) {
    if (text.empty()) return nullptr;
    // The separators keep the numbers apart: size 1 with wrap 12 and size 11 with wrap 2 would
    // otherwise give the same key.
    std::string key =
        text + '\x1f' + std::to_string(px) + '\x1f' + std::to_string(wrap) + '\x1f' + std::to_string(align);
    auto it = texts_.find(key);
    if (it != texts_.end()) return it->second.texture ? &it->second : nullptr;
    // No record is kept of which texts are in use, so a full cache is dropped completely and the
    // texts still shown are rendered again when next met. This keeps changing texts, such as
    // counters, from growing it without end.
    if (texts_.size() >= kMaxTexts) {
        for (auto& [k, t] : texts_)
            if (t.texture) SDL_DestroyTexture(t.texture);
        texts_.clear();
    }
    Tex t;
    if (TTF_Font* f = font(px)) {
        // Rendered in white and coloured through the texture's colour mod when drawn, so the key
        // needs no colour and one texture serves texts of different colours.
        SDL_Color white{255, 255, 255, 255};
        // The alignment is a setting of the font, which is shared by texts of the same size, so it
        // is set again before each rendering.
        TTF_SetFontWrappedAlign(f, align == 1   ? TTF_WRAPPED_ALIGN_CENTER
                                   : align == 2 ? TTF_WRAPPED_ALIGN_RIGHT
                                                : TTF_WRAPPED_ALIGN_LEFT);
        SDL_Surface* s =
            wrap > 0 ? TTF_RenderUTF8_Blended_Wrapped(f, text.c_str(), white, static_cast<Uint32>(wrap))
                     : TTF_RenderUTF8_Blended(f, text.c_str(), white);
        if (s) {
            t.texture = SDL_CreateTextureFromSurface(renderer_, s);
            t.w = s->w;
            t.h = s->h;
            SDL_FreeSurface(s);
            if (t.texture) SDL_SetTextureBlendMode(t.texture, SDL_BLENDMODE_BLEND);
        }
    }
    // A failure is stored too, with a null texture, so a text that cannot be rendered is not tried
    // again each frame.
    auto& stored = texts_.emplace(std::move(key), t).first->second;
    return stored.texture ? &stored : nullptr;
}

// Returns the given layer at the wanted size, creating it on first use, or null if the texture
// cannot be made. The caller passes maskLayer_ or runLayer_ itself, by reference, so that the
// member is filled in.
SDL_Texture* Painter::layer(SDL_Texture*& tex, int w, int h) {
    if (tex && (layerW_ != w || layerH_ != h)) {
        // The two layers share one recorded size, so both go when it changes. As tex is a
        // reference to one of them, it becomes null here as well and is created anew below.
        SDL_DestroyTexture(maskLayer_);
        SDL_DestroyTexture(runLayer_);
        maskLayer_ = runLayer_ = nullptr;
    }
    layerW_ = w;
    layerH_ = h;
    if (!tex) {
        tex = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, w, h);
        if (tex) SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
    }
    return tex;
}

// ---- primitives

void Painter::drawQuad(const Tex* tex, const SDL_FPoint c[4], SDL_Color color, bool flipX, bool flipY) {
    // Without a texture, or when no copy could be made, the quad is drawn as two triangles; a null
    // texture gives plain colour.
    if (tex && tex->texture && copyQuad(tex->texture, c, color, flipX, flipY)) return;
    // Flipping swaps the texture coordinates and leaves the corners in place: with flipX the left
    // side reads u = 1 and the right side u = 0.
    float u0 = flipX ? 1.0f : 0.0f, u1 = 1 - u0, v0 = flipY ? 1.0f : 0.0f, v1 = 1 - v0;
    // Corners: bottom-left, top-left, top-right, bottom-right; texture rows run downwards.
    SDL_Vertex v[4] = {
        {c[0], color, {u0, v1}}, {c[1], color, {u0, v0}}, {c[2], color, {u1, v0}}, {c[3], color, {u1, v1}}};
    // Two triangles that share the diagonal from bottom-left to top-right.
    const int idx[6] = {0, 1, 2, 0, 2, 3};
    SDL_RenderGeometry(renderer_, tex ? tex->texture : nullptr, v, 4, idx, 6);
}

// A textured quad is drawn as a copy of a texture where it can be: every renderer copies faster
// than it fills triangles, and the software renderer blits a copy where it rasterises two
// triangles pixel by pixel. An upright quad is a copy of the sprite's texture; a turned,
// mirrored or skewed one (every quad here is a parallelogram) a copy of its turned copy once it
// has one; anything else is left to the triangles.
bool Painter::copyQuad(SDL_Texture* texture, const SDL_FPoint c[4], SDL_Color color, bool flipX, bool flipY) {
    // Corners: bottom-left, top-left, top-right, bottom-right. Rows run downwards on screen, so an
    // upright quad's side along its height points up.
    float ex = c[3].x - c[0].x, ey = c[3].y - c[0].y, fx = c[1].x - c[0].x, fy = c[1].y - c[0].y;
    // A thousandth of a pixel, so float noise from the transforms does not send an upright quad
    // the slower way.
    constexpr float kExact = 1e-3f;
    // The signs matter as well as the zeros: a quad mirrored by a negative scale has ex < 0 or fy
    // > 0, and a plain copy would show it unmirrored.
    bool upright = std::fabs(ey) < kExact && std::fabs(fx) < kExact && ex > 0 && fy < 0;
    if (!upright || flipX || flipY) return copyTurned(texture, c, color, flipX, flipY);
    SDL_FRect dst{c[1].x, c[1].y, ex, -fy};
    SDL_SetTextureColorMod(texture, color.r, color.g, color.b);
    SDL_SetTextureAlphaMod(texture, color.a);
    // The result is kept until the mods below are reset. A failed copy returns false, and
    // drawQuad() then falls back to triangles.
    int drawn = SDL_RenderCopyF(renderer_, texture, nullptr, &dst);
    // The texture's own tint back to none, for the triangles that may draw it next.
    SDL_SetTextureColorMod(texture, 255, 255, 255);
    SDL_SetTextureAlphaMod(texture, 255);
    return drawn == 0;
}

std::size_t Painter::TurnedKeyHash::operator()(const TurnedKey& k) const {
    std::size_t h = std::hash<const void*>()(k.texture);
    // Each value is mixed in after a multiplication, so the same numbers in another order hash
    // differently. Going through unsigned keeps a negative side from filling the upper half of a
    // 64-bit hash with ones.
    for (int v : {k.ex, k.ey, k.fx, k.fy, k.flips}) h = h * 1000003u ^ static_cast<std::size_t>(static_cast<unsigned>(v));
    return h;
}

// Drops every entry, or just those not drawn lately: in frame 32 an entry last drawn in frame 30
// stays and one from frame 29 goes. Entries that never got a texture are swept the same way.
void Painter::dropTurned(bool all) {
    for (auto it = turned_.begin(); it != turned_.end();) {
        if (all || it->second.lastFrame < paintFrame_ - 2) {
            if (it->second.texture) SDL_DestroyTexture(it->second.texture);
            it = turned_.erase(it);
        } else {
            ++it;
        }
    }
}

// Draws a turned, mirrored or skewed quad from a ready-made upright picture of it. The first
// sighting only records the quad's shape; a repeat in the same or the next frame renders the
// picture, and later draws copy it. False means that nothing was drawn and the caller must use
// triangles.
bool Painter::copyTurned(SDL_Texture* texture, const SDL_FPoint c[4], SDL_Color color, bool flipX, bool flipY) {
    // When the table is full, new shapes are not recorded and stay with the triangles until
    // dropTurned() makes room.
    constexpr std::size_t kMaxTurned = 1024;
    if (sprites_.texturesDestroyed() != spritesDestroyed_) {
        // A sprite texture is gone, and a new one may come at its address.
        dropTurned(true);
        spritesDestroyed_ = sprites_.texturesDestroyed();
    }
    SDL_FPoint e{c[3].x - c[0].x, c[3].y - c[0].y}, f{c[1].x - c[0].x, c[1].y - c[0].y};
    // Only parallelograms: the copy is made from the two sides.
    if (std::fabs(c[2].x - c[1].x - e.x) + std::fabs(c[2].y - c[1].y - e.y) > 1e-2f) return false;
    // Sides are compared in eighths of a pixel, so tiny differences share a copy: 10.30 and 10.26
    // both give 82, while 10.35 gives 83.
    auto eighths = [](float v) { return static_cast<int>(std::lround(v * 8.0f)); };
    // Position and colour are left out of the key, so a sprite that moves or changes tint without
    // turning keeps its copy. One that turns noticeably each frame gets a new key each time and is
    // drawn by triangles.
    TurnedKey key{texture, eighths(e.x), eighths(e.y), eighths(f.x), eighths(f.y), (flipX ? 1 : 0) | (flipY ? 2 : 0)};
    auto found = turned_.find(key);
    if (found == turned_.end()) {
        // First seen: drawn by the triangles, remembered in case it is drawn the same again.
        if (turned_.size() < kMaxTurned) turned_.emplace(key, Turned{nullptr, 0, 0, 0, 0, paintFrame_});
        return false;
    }
    Turned& t = found->second;
    // Read before lastFrame is overwritten. A shape first seen in frame 10 gets its picture if it
    // returns in frame 10 or 11; if it returns in frame 12 it counts as new, and frame 13 may make
    // the picture.
    bool again = t.lastFrame >= paintFrame_ - 1;
    t.lastFrame = paintFrame_;
    // The middle of a diagonal is the middle of the parallelogram, so offsets measured from it
    // depend on the sides alone and hold wherever the quad moves.
    SDL_FPoint centre{(c[0].x + c[2].x) * 0.5f, (c[0].y + c[2].y) * 0.5f};
    if (!t.texture) {
        if (!again || !SDL_RenderTargetSupported(renderer_)) return false;
        // The quad's box with a pixel of margin; the quad drawn into it as it stands, its pixels
        // taken as they are (the copy is blended when it is drawn).
        float left = centre.x, right = centre.x, top = centre.y, bottom = centre.y;
        for (int i = 0; i < 4; ++i) {
            left = std::min(left, c[i].x);
            right = std::max(right, c[i].x);
            top = std::min(top, c[i].y);
            bottom = std::max(bottom, c[i].y);
        }
        // Rounded up, plus one pixel on each side: a box 10.4 pixels wide gives a texture of 13.
        int w = static_cast<int>(std::ceil(right - left)) + 2, h = static_cast<int>(std::ceil(bottom - top)) + 2;
        if (w > 4096 || h > 4096) return false;
        SDL_Texture* made = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, w, h);
        if (!made) return false;
        // The texture's top-left corner relative to the quad's centre, margin included. Later
        // draws add it to their own centre.
        t.left = left - 1 - centre.x;
        t.top = top - 1 - centre.y;
        // The current target may be the mask or run layer and not target_, so it is read back from
        // the renderer for restoring.
        SDL_Texture* target = SDL_GetRenderTarget(renderer_);
        SDL_Rect clip;
        // The clip belongs to the target being left, so a scroll view's clip is saved here and set
        // again after the switch back.
        bool clipped = SDL_RenderIsClipEnabled(renderer_);
        if (clipped) SDL_RenderGetClipRect(renderer_, &clip);
        SDL_BlendMode mode = SDL_BLENDMODE_BLEND;
        SDL_GetTextureBlendMode(texture, &mode);
        SDL_SetRenderTarget(renderer_, made);
        // Cleared to transparent, so the texture's corners outside the turned quad do not show.
        SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 0);
        SDL_RenderClear(renderer_);
        // Blending off copies colour and alpha unchanged. With blending on, colours would be
        // multiplied by alpha here and once more when the copy is drawn, which darkens soft edges.
        SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_NONE);
        SDL_FPoint local[4];
        // Moves the corners into the texture's own pixels: the leftmost corner lands at x = 1 and
        // the topmost at y = 1, just inside the margin.
        for (int i = 0; i < 4; ++i) local[i] = {c[i].x - centre.x - t.left, c[i].y - centre.y - t.top};
        float u0 = flipX ? 1.0f : 0.0f, u1 = 1 - u0, v0 = flipY ? 1.0f : 0.0f, v1 = 1 - v0;
        // White, so no tint is baked in; the colour is applied when the copy is drawn.
        SDL_Color white{255, 255, 255, 255};
        SDL_Vertex v[4] = {{local[0], white, {u0, v1}},
                           {local[1], white, {u0, v0}},
                           {local[2], white, {u1, v0}},
                           {local[3], white, {u1, v1}}};
        const int idx[6] = {0, 1, 2, 0, 2, 3};
        SDL_RenderGeometry(renderer_, texture, v, 4, idx, 6);
        SDL_SetTextureBlendMode(texture, mode);
        SDL_SetTextureBlendMode(made, mode);
        SDL_SetRenderTarget(renderer_, target);
        if (clipped) SDL_RenderSetClipRect(renderer_, &clip);
        t.texture = made;
        t.w = w;
        t.h = h;
    }
    // Placed on whole pixels at the texture's own size, so the picture is copied pixel for pixel
    // without resampling. This shifts it by at most half a pixel each way.
    SDL_FRect dst{std::round(centre.x + t.left), std::round(centre.y + t.top), static_cast<float>(t.w),
                  static_cast<float>(t.h)};
    // This texture is reached only through turned_ and gets its tint before each draw, so unlike
    // the sprite's own texture it needs no reset.
    SDL_SetTextureColorMod(t.texture, color.r, color.g, color.b);
    SDL_SetTextureAlphaMod(t.texture, color.a);
    return SDL_RenderCopyF(renderer_, t.texture, nullptr, &dst) == 0;
}

void Painter::fillRect(const SDL_FRect& r, SDL_Color c) {
    // paint() leaves the draw blend mode at none, and the panels filled here are translucent, so
    // blending is switched on first.
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
    SDL_RenderFillRectF(renderer_, &r);
}

// Writes the sprite's name in the middle of its placeholder, within the upright box around the
// corners. Boxes under 24 by 10 pixels and nearly invisible tints get no label.
void Painter::drawLabel(const std::string& name, const SDL_FPoint c[4], SDL_Color tint) {
    float x0 = c[0].x, x1 = c[0].x, y0 = c[0].y, y1 = c[0].y;
    for (int i = 1; i < 4; ++i) {
        x0 = std::min(x0, c[i].x);
        x1 = std::max(x1, c[i].x);
        y0 = std::min(y0, c[i].y);
        y1 = std::max(y1, c[i].y);
    }
    float bw = x1 - x0, bh = y1 - y0;
    if (bw < 24 || bh < 10 || tint.a < 8) return;
    // Always rendered at size 14 and scaled when drawn, so a box that changes size reuses one
    // texture.
    const Tex* t = textTexture(name, 14, 0);
    if (!t) return;
    // Shrinks to fit but never enlarges. A text 100 by 16 in a box 60 by 20 gives min(1, 0.56,
    // 1.125) = 0.56; in a box 40 wide the factor is 0.36, and the label is left out below.
    float k = std::min({1.0f, (bw - 4) / static_cast<float>(t->w), (bh - 2) / static_cast<float>(t->h)});
    if (k < 0.4f) return;
    float w = static_cast<float>(t->w) * k, h = static_cast<float>(t->h) * k;
    SDL_FRect dst{(x0 + x1 - w) / 2, (y0 + y1 - h) / 2, w, h};
    // Weighted brightness from 0 to 255, green counting most. A tint of (200, 100, 50) gives 124
    // and white ink; anything above 140 gets black.
    int lum = (tint.r * 30 + tint.g * 59 + tint.b * 11) / 100;
    Uint8 ink = lum > 140 ? 0 : 255;
    SDL_SetTextureColorMod(t->texture, ink, ink, ink);
    SDL_SetTextureAlphaMod(t->texture, tint.a);
    SDL_RenderCopyF(renderer_, t->texture, nullptr, &dst);
}

// ---- world pass

void Painter::drawItem(const engine::DrawItem& item, const View& view) {
    using Kind = engine::DrawItem::Kind;
    if (item.kind == Kind::Sprite) {
        // The casts in this method are unchecked and rely on the item's kind matching its
        // component's type.
        auto& sr = static_cast<engine::SpriteRenderer&>(*item.component);
        const engine::SpriteInfo& info = sr.sprite.info();
        engine::Vector3 w[4];
        sr.worldCorners(w);
        SDL_FPoint c[4];
        for (int i = 0; i < 4; ++i) c[i] = view.px(w[i]);
        const Tex t = spriteTexture(info, c);
        // A placeholder takes the sprite's own colour times the renderer's; a real drawing has its
        // colours already and takes the renderer's alone.
        engine::Color col = t.placeholder ? mul(sr.color, info.color) : sr.color;
        SDL_Color sc = toSdl(col);
        drawQuad(&t, c, sc, sr.flipX, sr.flipY);
        if (t.placeholder) drawLabel(info.name, c, sc);
    } else if (item.kind == Kind::Image) {
        auto& img = static_cast<engine::Image&>(*item.component);
        drawImage(img, view, {255, 255, 255, 255});
    } else if (item.kind == Kind::Line) {
        auto& line = static_cast<engine::LineRenderer&>(*item.component);
        SDL_Color col = toSdl(line.color);
        float half = line.width * 0.5f;
        for (int i = 0; i + 1 < line.positionCount(); ++i) {
            engine::Vector3 a = line.worldPosition(i), b = line.worldPosition(i + 1);
            engine::Vector3 d = b - a;
            float len = std::sqrt(d.x * d.x + d.y * d.y);
            // Half the width, at right angles to the segment: from (0, 0) to (4, 0) with width 0.2
            // it is (0, 0.1). Two equal points have no direction, so a fixed one avoids dividing
            // by zero; the discs below then form the visible mark.
            engine::Vector3 n = len > 0 ? engine::Vector3{-d.y / len * half, d.x / len * half, 0}
                                        : engine::Vector3{half, 0, 0};
            SDL_FPoint c[4] = {view.px(a - n), view.px(a + n), view.px(b + n), view.px(b - n)};
            drawQuad(nullptr, c, col);
        }
        // Round joints and caps: plain discs, whatever the circle sprite's drawing is.
        const Tex dot = plainTexture(engine::SpriteCatalog::global().get("circle"));
        // One disc at each point, the ends included, so a line with a single point still shows as
        // a dot.
        for (int i = 0; i < line.positionCount(); ++i) {
            engine::Vector3 p = line.worldPosition(i);
            SDL_FPoint c[4] = {
                view.px(p + engine::Vector3{-half, -half, 0}), view.px(p + engine::Vector3{-half, half, 0}),
                view.px(p + engine::Vector3{half, half, 0}), view.px(p + engine::Vector3{half, -half, 0})};
            drawQuad(&dot, c, col);
        }
    } else {
        // Particles: a deterministic burst seeded by the play count, spreading from the system.
        auto& ps = static_cast<engine::ParticleSystem&>(*item.component);
        const Tex dot = plainTexture(engine::SpriteCatalog::global().get("circle"));
        constexpr int kCount = 30;
        float t = ps.time();
        // The lower limit keeps the fmod and the fade below from dividing by zero.
        float life = std::max(0.05f, ps.startLifetime);
        // Emission is spread over this span. A looping system spreads it over one lifetime, so
        // that once running its particles are evenly spaced in age.
        float period = ps.looping ? life : std::max(0.0f, ps.duration);
        engine::Vector3 origin = ps.transform().position();
        // No particle is stored: each is worked out afresh from the seed, its index and the time.
        // The same play of the same system therefore repeats its paths from frame to frame, and a
        // new play changes them.
        uint32_t seed = ps.playCount() * 2654435761u + static_cast<uint32_t>(ps.slot()) * 40503u;
        for (int i = 0; i < kCount; ++i) {
            // Scrambles the index with the seed; unsigned overflow wraps and is part of the
            // mixing. The low and high 16 bits then serve as two numbers from 0 to 1, for
            // direction and speed.
            uint32_t hsh = seed ^ (static_cast<uint32_t>(i) * 2246822519u);
            hsh ^= hsh >> 13;
            hsh *= 3266489917u;
            hsh ^= hsh >> 16;
            float r1 = static_cast<float>(hsh & 0xffff) / 65535.0f,
                  r2 = static_cast<float>(hsh >> 16) / 65535.0f;
            float emitted = period * static_cast<float>(i) / kCount;
            float age = t - emitted;
            if (age < 0) continue;
            // A looping particle starts over from the origin: with life 3, one emitted at 1 has
            // age 4 at time 5, which wraps to 1. Otherwise a particle is gone once its life is
            // over.
            if (ps.looping)
                age = std::fmod(age, life);
            else if (age >= life || emitted > ps.duration)
                continue;
            // Any direction, at 40 to 100 percent of the start speed: with startSpeed 5 and r2 =
            // 0.5 the speed is 3.5.
            float angle = r1 * 2 * engine::Mathf::PI, speed = ps.startSpeed * (0.4f + 0.6f * r2);
            engine::Vector3 p = origin + engine::Vector3{std::cos(angle), std::sin(angle), 0} * (speed * age);
            float half = ps.startSize * 0.5f;
            SDL_FPoint c[4] = {
                view.px(p + engine::Vector3{-half, -half, 0}), view.px(p + engine::Vector3{-half, half, 0}),
                view.px(p + engine::Vector3{half, half, 0}), view.px(p + engine::Vector3{half, -half, 0})};
            // Fades evenly to nothing over the lifetime; at a quarter of its life a particle has
            // 75 percent of its alpha.
            drawQuad(&dot, c, toSdl(ps.startColor, 1 - age / life));
        }
    }
}

// Draws the masks together into maskLayer_, whose alpha then says how far each pixel is covered.
// paintWorld() must have obtained the layer first, and the target goes back to target_ at the end.
void Painter::drawMaskLayer(const std::vector<engine::SpriteMask*>& masks, const View& view) {
    SDL_SetRenderTarget(renderer_, maskLayer_);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 0);
    SDL_RenderClear(renderer_);
    for (engine::SpriteMask* m : masks) {
        if (m->sprite.empty()) continue;
        engine::Vector3 w[4];
        m->worldCorners(w);
        SDL_FPoint c[4];
        for (int i = 0; i < 4; ++i) c[i] = view.px(w[i]);
        const Tex t = spriteTexture(m->sprite.info(), c);
        drawQuad(&t, c, {255, 255, 255, 255});
    }
    SDL_SetRenderTarget(renderer_, target_);
}

// Draws the items in list order, in runs of neighbours with the same mask mode, so that layers or
// clips are set up once per run without disturbing which item covers which.
void Painter::paintWorld(const engine::DrawList& list, const View& view) {
    const std::vector<engine::DrawItem>& items = list.world;
    const std::vector<engine::SpriteMask*>& masks = list.masks;
    const bool anyMasked = list.anyMasked;
    // The frame-sized layers are asked for only when something is masked. If either cannot be
    // made, the simpler clipping is used.
    bool layered =
        anyMasked && exactMasks_ && layer(maskLayer_, view.w, view.h) && layer(runLayer_, view.w, view.h);
    SDL_Rect maskBox{0, 0, 0, 0};
    if (layered) {
        drawMaskLayer(masks, view);
    } else if (anyMasked) {
        // Without custom blending: visible-inside sprites are clipped to the masks' bounding box.
        bool first = true;
        for (engine::SpriteMask* m : masks) {
            engine::Vector3 w[4];
            m->worldCorners(w);
            for (auto& p : w) {
                SDL_FPoint q = view.px(p);
                // Each corner counts as the one pixel that holds it: (10.7, 20.2) becomes the
                // pixel at (10, 20). The first corner starts the box and the others widen it.
                SDL_Rect pt{static_cast<int>(std::floor(q.x)), static_cast<int>(std::floor(q.y)), 1, 1};
                if (first)
                    maskBox = pt;
                else
                    SDL_UnionRect(&maskBox, &pt, &maskBox);
                first = false;
            }
        }
    }

    for (std::size_t i = 0; i < items.size();) {
        engine::SpriteMaskInteraction mode = items[i].mask;
        // Modes none, none, inside, inside, outside make three runs. Each branch below must move i
        // on to end, or the loop would not finish.
        std::size_t end = i + 1;
        while (end < items.size() && items[end].mask == mode) ++end;
        if (mode == engine::SpriteMaskInteraction::None) {
            for (; i < end; ++i) drawItem(items[i], view);
            continue;
        }
        if (layered) {
            // The run is drawn alone on an empty layer, the mask then erases parts of it, and the
            // rest goes to the screen. Masking on the screen itself would also erase what was
            // drawn there before.
            SDL_SetRenderTarget(renderer_, runLayer_);
            SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 0);
            SDL_RenderClear(renderer_);
            for (; i < end; ++i) drawItem(items[i], view);
            // The mask is spread over the whole layer, so pixels that no mask touches count as
            // alpha 0: erased for the inside mode, kept for the outside one.
            SDL_SetTextureBlendMode(maskLayer_, mode == engine::SpriteMaskInteraction::VisibleInsideMask
                                                    ? maskInside_
                                                    : maskOutside_);
            SDL_RenderCopy(renderer_, maskLayer_, nullptr, nullptr);
            SDL_SetTextureBlendMode(maskLayer_, SDL_BLENDMODE_BLEND);
            SDL_SetRenderTarget(renderer_, target_);
            SDL_SetTextureBlendMode(runLayer_, premultiplied_);
            SDL_RenderCopy(renderer_, runLayer_, nullptr, nullptr);
        } else if (mode == engine::SpriteMaskInteraction::VisibleInsideMask) {
            // With no masks nothing is inside one, so the run is skipped; maskBox is still empty
            // here.
            if (masks.empty()) {
                i = end;
                continue;
            }
            SDL_RenderSetClipRect(renderer_, &maskBox);
            for (; i < end; ++i) drawItem(items[i], view);
            SDL_RenderSetClipRect(renderer_, nullptr);
        } else {
            // A clip rectangle cannot cut a hole, so without layers the items shown outside the
            // masks are drawn whole.
            for (; i < end; ++i) drawItem(items[i], view);
        }
    }
}

// ---- interface pass

void Painter::drawImage(engine::Image& image, const View& view, SDL_Color tint) {
    engine::Rect r = image.localRect();
    // A rect without area is skipped; a negative width or height still goes through.
    if (r.width == 0 || r.height == 0) return;
    const engine::SpriteInfo* info = image.sprite.empty() ? nullptr : &image.sprite.info();
    const engine::Transform& t = image.transform();
    auto at = [&](float u, float v) {  // u, v in 0..1 across the rect, v upwards
        return view.px(t.transformPoint({r.x + u * r.width, r.y + v * r.height, 0}));
    };
    SDL_FPoint full[4] = {at(0, 0), at(0, 1), at(1, 1), at(1, 0)};
    Tex drawn;
    if (info) drawn = spriteTexture(*info, full);
    const Tex* tex = info ? &drawn : nullptr;
    engine::Color col = image.color;
    if (tex && tex->placeholder) col = mul(col, info->color);
    // The tint comes as bytes and is turned back to fractions: 200 becomes 0.78 and 128 becomes
    // 0.5. White changes nothing.
    col = mul(col, {tint.r / 255.0f, tint.g / 255.0f, tint.b / 255.0f, tint.a / 255.0f});
    float alpha = image.canvasAlpha() * engine::CanvasGroup::resolve(image.gameObject()).alpha;
    SDL_Color sc = toSdl(col, alpha);
    float f = image.fillAmount();
    // A complete image goes through drawQuad(), which can copy the texture. A partly filled one is
    // built from its own triangles below.
    if (image.type != engine::ImageType::Filled || f >= 1) {
        drawQuad(tex, full, sc);
        if (tex && tex->placeholder) drawLabel(info->name, full, sc);
        return;
    }
    if (f <= 0) return;
    std::vector<SDL_Vertex> verts;
    std::vector<int> idx;
    // Place and texture coordinate come from the same u and v, so a partial fill uncovers the
    // picture instead of squeezing it. The texture's v is flipped because its rows run downwards.
    auto vert = [&](float u, float v) { verts.push_back({at(u, v), sc, {u, 1 - v}}); };
    if (image.fillMethod == engine::FillMethod::Horizontal ||
        image.fillMethod == engine::FillMethod::Vertical) {
        // Fills from the low end, or from the high end when fillOrigin is 1: an amount of 0.3
        // covers 0 to 0.3, or 0.7 to 1.
        float lo = image.fillOrigin == 1 ? 1 - f : 0, hi = image.fillOrigin == 1 ? 1 : f;
        if (image.fillMethod == engine::FillMethod::Horizontal) {
            vert(lo, 0), vert(lo, 1), vert(hi, 1), vert(hi, 0);
        } else {
            vert(0, lo), vert(0, hi), vert(1, hi), vert(1, lo);
        }
        idx = {0, 1, 2, 0, 2, 3};
    } else {
        // Radial: a fan from the centre, clockwise from the origin side (0 bottom, 1 right, 2 top, 3 left).
        const float starts[4] = {-90, 0, 90, 180};
        float start = starts[std::clamp(image.fillOrigin, 0, 3)] * engine::Mathf::Deg2Rad;
        vert(0.5f, 0.5f);
        constexpr int kSteps = 48;
        // A full turn has 48 steps and a part its share, rounded up: a quarter takes 12 steps,
        // giving 14 vertices and 12 triangles.
        int steps = std::max(1, static_cast<int>(std::ceil(kSteps * f)));
        for (int s = 0; s <= steps; ++s) {
            // The angle decreases while v runs upwards, which makes the sweep clockwise.
            float a = start - 2 * engine::Mathf::PI * f * static_cast<float>(s) / static_cast<float>(steps);
            float dx = std::cos(a), dy = std::sin(a);
            // Stretches the direction until its larger part is 0.5: at 0 degrees the point is (1,
            // 0.5), at 45 degrees the corner (1, 1).
            float k = 0.5f / std::max(std::fabs(dx), std::fabs(dy));  // to the square's edge
            vert(0.5f + dx * k, 0.5f + dy * k);
            // Vertex 0 is the centre, so rim point s is vertex s + 1. Each triangle joins it to
            // the rim point before it, and the first has none.
            if (s > 0) idx.insert(idx.end(), {0, s, s + 1});
        }
    }
    SDL_RenderGeometry(renderer_, tex ? tex->texture : nullptr, verts.data(), static_cast<int>(verts.size()),
                       idx.data(), static_cast<int>(idx.size()));
}

// Lays the text out in the upright box spanned by two opposite corners of its rect. Without a
// RectTransform, a box of 160 by 30 units around the origin is used.
void Painter::drawText(engine::Text& text, const View& view, float alpha) {
    auto* rt = text.getComponent<engine::RectTransform>();
    engine::Rect r = rt ? rt->rect() : engine::Rect{-80, -15, 160, 30};
    const engine::Transform& t = text.transform();
    SDL_FPoint a = view.px(t.transformPoint({r.xMin(), r.yMin(), 0}));
    SDL_FPoint b = view.px(t.transformPoint({r.xMax(), r.yMax(), 0}));
    float x0 = std::min(a.x, b.x), x1 = std::max(a.x, b.x), y0 = std::min(a.y, b.y), y1 = std::max(a.y, b.y);
    float pxPerUnit = r.width > 0 ? (x1 - x0) / r.width : 1;
    // The font is opened at the size it has on screen instead of being scaled: size 14 at 2 pixels
    // per unit is rendered at 28.
    int px = static_cast<int>(std::lround(static_cast<float>(text.fontSize) * pxPerUnit));
    // font() would raise smaller sizes to 4, so such text is left out here instead of being drawn
    // too large.
    if (px < 4) return;
    // The alignment counts across three columns and then down three rows: value 5 is column 2, row
    // 1, meaning right and middle.
    int col = static_cast<int>(text.alignment) % 3, row = static_cast<int>(text.alignment) / 3;
    // The wrap width is kept at 1 or more, since textTexture() takes 0 as no wrapping.
    const Tex* tex = textTexture(text.text, px, std::max(1, static_cast<int>(x1 - x0)), col);
    if (!tex) return;
    float w = static_cast<float>(tex->w), h = static_cast<float>(tex->h);
    float x = col == 0 ? x0 : col == 1 ? (x0 + x1 - w) / 2 : x1 - w;
    float y = row == 0 ? y0 : row == 1 ? (y0 + y1 - h) / 2 : y1 - h;
    SDL_Color c = toSdl(text.color, alpha);
    // The texture may be shared with a text of another colour, or with a label, so the tint is set
    // before each draw.
    SDL_SetTextureColorMod(tex->texture, c.r, c.g, c.b);
    SDL_SetTextureAlphaMod(tex->texture, c.a);
    SDL_FRect dst{x, y, w, h};
    SDL_RenderCopyF(renderer_, tex->texture, nullptr, &dst);
}

void Painter::drawBar(engine::RectTransform& rt, const View& view, float from, float to, bool vertical,
                      float alpha) {
    engine::Vector3 w[4];
    rt.worldCorners(w);
    SDL_FPoint c[4];
    for (int i = 0; i < 4; ++i) c[i] = view.px(w[i]);
    drawQuad(nullptr, c, toSdl({0.85f, 0.85f, 0.85f, 1}, alpha));
    // The part's corners are found along the rect's own edges, so it stays within the track when
    // the rect is turned.
    auto lerp = [](SDL_FPoint p, SDL_FPoint q, float k) {
        return SDL_FPoint{p.x + (q.x - p.x) * k, p.y + (q.y - p.y) * k};
    };
    SDL_FPoint part[4];
    if (vertical) {
        part[0] = lerp(c[0], c[1], from), part[1] = lerp(c[0], c[1], to), part[2] = lerp(c[3], c[2], to),
        part[3] = lerp(c[3], c[2], from);
    } else {
        part[0] = lerp(c[0], c[3], from), part[1] = lerp(c[1], c[2], from), part[2] = lerp(c[1], c[2], to),
        part[3] = lerp(c[0], c[3], to);
    }
    drawQuad(nullptr, part, toSdl({0.30f, 0.72f, 0.36f, 1}, alpha));
}

// Paints an object's components and then its children, so children cover their parent. An inactive
// object ends the whole branch. clip is the rectangle already in force, null for none, and is in
// force again on return.
void Painter::paintElement(engine::GameObject& obj, const View& view, SDL_Rect* clip) {
    if (!obj.activeSelf()) return;
    SDL_Rect own{};
    SDL_Rect* active = clip;
    // A scroll view (on this object or its parent) clips what lies inside its viewport.
    auto* rt = obj.getComponent<engine::RectTransform>();
    auto clipsHere = [&](const engine::GameObject* g) {
        if (!g || !rt) return false;
        for (engine::ScrollRect* s : g->getComponents<engine::ScrollRect>())
            if (s->enabled() && s->viewRect() == rt) return true;
        return false;
    };
    engine::Transform* parent = obj.transform().parent();
    bool clips = clipsHere(&obj) || (parent && clipsHere(&parent->gameObject()));
    if (clips) {
        engine::Vector3 w[4];
        rt->worldCorners(w);
        float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
        for (auto& p : w) {
            SDL_FPoint q = view.px(p);
            x0 = std::min(x0, q.x), x1 = std::max(x1, q.x), y0 = std::min(y0, q.y), y1 = std::max(y1, q.y);
        }
        own = {static_cast<int>(std::floor(x0)), static_cast<int>(std::floor(y0)),
               static_cast<int>(std::ceil(x1 - x0)), static_cast<int>(std::ceil(y1 - y0))};
        // A scroll view inside another is limited to what both show. No overlap leaves an empty
        // box, and the branch is skipped below.
        if (clip && !SDL_IntersectRect(clip, &own, &own)) own = {0, 0, 0, 0};
        // Children receive a pointer to this call's local box, which stays valid because they are
        // painted before the call returns.
        active = &own;
        SDL_RenderSetClipRect(renderer_, active->w > 0 ? active : nullptr);
        if (active->w <= 0) {
            SDL_RenderSetClipRect(renderer_, clip);
            return;
        }
    }

    // Below zero means not resolved yet; the group's alpha is looked up at most once per object,
    // and only if a component here needs it.
    float groupAlpha = -1;
    auto alpha = [&] {
        if (groupAlpha < 0) groupAlpha = engine::CanvasGroup::resolve(obj).alpha;
        return groupAlpha;
    };
    for (const auto& up : obj.components()) {
        engine::Component* c = up.get();
        if (c->destroyed()) continue;
        if (auto* img = dynamic_cast<engine::Image*>(c)) {
            if (!img->enabled()) continue;
            SDL_Color tint{255, 255, 255, 255};
            // A button that cannot be used dims its image and makes it half transparent.
            if (auto* b = obj.getComponent<engine::Button>(); b && !b->isInteractable())
                tint = {200, 200, 200, 128};
            drawImage(*img, view, tint);
        } else if (auto* tx = dynamic_cast<engine::Text*>(c)) {
            if (tx->enabled()) drawText(*tx, view, alpha());
        } else if (auto* sl = dynamic_cast<engine::Slider*>(c)) {
            auto* rt = obj.getComponent<engine::RectTransform>();
            // A slider with its own fillRect gets no bar here; likewise a scrollbar with a
            // handleRect.
            if (sl->enabled() && rt && !sl->fillRect)
                drawBar(*rt, view, 0, sl->normalizedValue(), false, alpha());
        } else if (auto* sb = dynamic_cast<engine::Scrollbar*>(c)) {
            auto* rt = obj.getComponent<engine::RectTransform>();
            if (sb->enabled() && rt && !sb->handleRect) {
                // The handle slides through the room it leaves free: size 0.2 at value 0.5 covers
                // 0.4 to 0.6. A reversed bar at value 0.25 starts at 0.8 times 0.75, which is 0.6.
                float lo = (1 - sb->size()) * sb->value();
                bool reversed = sb->direction == engine::ScrollDirection::RightToLeft ||
                                sb->direction == engine::ScrollDirection::TopToBottom;
                if (reversed) lo = (1 - sb->size()) * (1 - sb->value());
                drawBar(*rt, view, lo, lo + sb->size(), sb->vertical(), alpha());
            }
        }
    }
    auto children = obj.transform().children();
    for (engine::Transform* t : children) paintElement(t->gameObject(), view, active);
    if (clips) SDL_RenderSetClipRect(renderer_, clip);
}

void Painter::paintCanvas(engine::Canvas& canvas, const View& base) {
    // Layout comes first, as the corners read while painting depend on it.
    canvas.applyLayout();
    View view = base;
    view.overlay = canvas.renderMode == engine::RenderMode::ScreenSpaceOverlay;
    paintElement(canvas.gameObject(), view, nullptr);
    SDL_RenderSetClipRect(renderer_, nullptr);
}

// Lists the sprites used in the world, once each, with the largest width and height in pixels at
// which they appear, for prepare(). It does not check whether a component is enabled, so one that
// is switched on later is covered too.
std::vector<SpriteTextures::Showing> Painter::showings(engine::World& world, int w, int h, float cameraSize) {
    View view;
    view.w = w;
    view.h = h;
    // The camera's position is left at its default: only lengths are measured, and moving the
    // camera does not change them.
    view.camSize = cameraSize;
    std::vector<SpriteTextures::Showing> out;
    std::unordered_map<const engine::SpriteInfo*, std::size_t> index;
    auto show = [&](const engine::Sprite& sprite, float pw, float ph) {
        if (sprite.empty()) return;
        const engine::SpriteInfo* info = &sprite.info();
        auto [it, fresh] = index.emplace(info, out.size());
        if (fresh) out.push_back({info, 0, 0});
        SpriteTextures::Showing& s = out[it->second];
        // Width and height grow separately: uses of 64 by 32 and 32 by 128 ask for 64 by 128.
        s.w = std::max(s.w, pw);
        s.h = std::max(s.h, ph);
    };
    // The quad's sides in pixels, or `unscaled` (world units) when scaled to nothing.
    auto quad = [&](const engine::Vector3 c[4], const View& v, engine::Vector2 unscaled, float perUnit, auto&& sprite) {
        SDL_FPoint p0 = v.px(c[0]), p1 = v.px(c[1]), p3 = v.px(c[3]);
        float pw = std::hypot(p3.x - p0.x, p3.y - p0.y), ph = std::hypot(p1.x - p0.x, p1.y - p0.y);
        if (pw > 0 && ph > 0)
            show(sprite, pw, ph);
        else
            show(sprite, unscaled.x * perUnit, unscaled.y * perUnit);
    };
    // Pixels per world unit: a 600 pixel high frame with camera size 5 gives 60. The lower limit
    // avoids dividing by zero.
    const float perUnit = static_cast<float>(h) / (2 * std::max(cameraSize, 1e-3f));
    std::vector<engine::Canvas*> laidOut;
    for (engine::GameObject* o : world.objects())
        for (const auto& c : o->components()) {
            engine::Vector3 corners[4];
            if (auto* sr = dynamic_cast<engine::SpriteRenderer*>(c.get())) {
                sr->worldCorners(corners);
                quad(corners, view, sr->drawSize(), perUnit, sr->sprite);
            } else if (auto* m = dynamic_cast<engine::SpriteMask*>(c.get())) {
                m->worldCorners(corners);
                quad(corners, view, m->drawSize(), perUnit, m->sprite);
            } else if (auto* image = dynamic_cast<engine::Image*>(c.get())) {
                if (image->sprite.empty()) continue;
                engine::Rect r = image->localRect();
                engine::Canvas* canvas = engine::Canvas::rootOf(image->gameObject());
                View v = view;
                float k = perUnit;  // pixels per local unit when scaled to nothing
                if (canvas) {
                    // A canvas the frame paints is laid out first, as the paint does; an inactive
                    // one is read as it stands.
                    if (canvas->isActiveAndEnabled() &&
                        std::find(laidOut.begin(), laidOut.end(), canvas) == laidOut.end()) {
                        canvas->applyLayout();
                        laidOut.push_back(canvas);
                    }
                    v.overlay = canvas->renderMode == engine::RenderMode::ScreenSpaceOverlay;
                    // For canvas images the canvas's scale factor replaces the camera's pixels per
                    // unit as the fallback scale.
                    k = canvas->scaleFactor();
                }
                const engine::Transform& t = image->transform();
                engine::Vector3 q[4] = {t.transformPoint({r.x, r.y, 0}), t.transformPoint({r.x, r.y + r.height, 0}),
                                        t.transformPoint({r.x + r.width, r.y + r.height, 0}),
                                        t.transformPoint({r.x + r.width, r.y, 0})};
                quad(q, v, {std::fabs(r.width), std::fabs(r.height)}, k, image->sprite);
            }
        }
    return out;
}

void Painter::paint(engine::World& world) {
    engine::DrawList list = engine::DrawList::collect(world);
    View view;
    view.w = world.screen().width;
    view.h = world.screen().height;
    view.camPosition = list.cameraPosition;
    view.camSize = list.cameraSize;
    if (&world != preparedWorld_ || world.sceneLoadCount() != preparedLoad_ || view.w != preparedW_ ||
        view.h != preparedH_) {
        // A new scene or frame size: its drawings are rasterised together, not one by one as the
        // frame meets them.
        preparedWorld_ = &world;
        preparedLoad_ = world.sceneLoadCount();
        preparedW_ = view.w;
        preparedH_ = view.h;
        sprites_.prepare(showings(world, view.w, view.h, view.camSize));
    }
    // Advanced before anything is drawn, since copyTurned() and dropTurned() measure age in these
    // counts.
    ++paintFrame_;
    if (paintFrame_ % 32 == 0) dropTurned(false);
    // Whatever target the caller has set is the one painted to, and passes that draw into layers
    // return to it.
    target_ = SDL_GetRenderTarget(renderer_);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_Color b = toSdl(list.background);
    // The background is opaque whatever its own alpha.
    SDL_SetRenderDrawColor(renderer_, b.r, b.g, b.b, 255);
    SDL_RenderClear(renderer_);

    paintWorld(list, view);
    for (engine::Canvas* canvas : list.canvases) paintCanvas(*canvas, view);
}

// ---- ads overlay

// The stand-in's banners are anchored at the top of the screen.
SDL_Rect Painter::bannerRect(int width, int) {
    return {0, 0, width, 60};
}

// Draws the banner and then any full-screen ad over it. Both use the frame's pixels directly,
// without a View.
void Painter::paintAds(const engine::ads::DesktopAds& ads, int width, int height) {
    auto label = [&](const std::string& s, int px, float cy) {
        if (const Tex* t = textTexture(s, px, 0)) {
            // The text cache is shared with drawText() and drawLabel(), which may have left
            // another tint on the same texture.
            SDL_SetTextureColorMod(t->texture, 255, 255, 255);
            SDL_SetTextureAlphaMod(t->texture, 255);
            SDL_FRect dst{(static_cast<float>(width) - static_cast<float>(t->w)) / 2,
                          cy - static_cast<float>(t->h) / 2, static_cast<float>(t->w),
                          static_cast<float>(t->h)};
            SDL_RenderCopyF(renderer_, t->texture, nullptr, &dst);
        }
    };
    if (ads.bannerVisible()) {
        SDL_Rect r = bannerRect(width, height);
        fillRect({static_cast<float>(r.x), static_cast<float>(r.y), static_cast<float>(r.w),
                  static_cast<float>(r.h)},
                 {40, 40, 48, 235});
        label(std::string(engine::ads::DesktopAds::bannerLabel()), 22,
              static_cast<float>(r.y) + static_cast<float>(r.h) / 2);
    }
    if (auto full = ads.fullScreen()) {
        fillRect({0, 0, static_cast<float>(width), static_cast<float>(height)}, {10, 10, 20, 225});
        label(*full, 44, static_cast<float>(height) / 2 - 20);
        label("click to close", 22, static_cast<float>(height) / 2 + 40);
    }
}

}  // namespace frontend
