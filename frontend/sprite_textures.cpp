/*
 * Turns sprite descriptions into SDL textures: it finds a drawing, rasterises it at the scale it
 * is shown at, and falls back to a generated shape when that fails. Each sprite name has one
 * Entry, which holds the file's bytes, a few rasters of different scales and the placeholder.
 * get() serves one sprite on demand, while prepare() fills the same entries in a batch. In a
 * batch, worker threads only produce surfaces; the calling thread makes the textures and changes
 * the entries. A new frame size discards the rasters, and both paths then make them afresh.
 */
#include "frontend/sprite_textures.h"

#include <SDL_image.h>

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <cstring>
#include <functional>
#include <mutex>
#include <cmath>
#include <fstream>
#include <iterator>
#include <numeric>
#include <thread>

#include "engine/core/log.h"
#include "engine/core/math.h"

namespace frontend {

namespace {

// The longest side of a raster in pixels, enforced through coverScale().
constexpr float kMaxSide = 4096;
constexpr float kReuse = 1.25f;     // a raster up to this much larger than needed is reused
constexpr float kHeadroom = 1.2f;   // a growing sprite is rasterised this much larger (an overshoot)
// When a sprite has this many rasters, keep() evicts the least recently used one before adding
// another.
constexpr std::size_t kSizesPerSprite = 4;

// Tests the centre of pixel (x, y) against the shape filling a w x h box, y down. Rect answers
// true even for coordinates outside the box, so callers that probe beyond it must check the bounds
// themselves.
bool inside(engine::SpriteShape shape, int x, int y, int w, int h) {
    float fx = (static_cast<float>(x) + 0.5f) / static_cast<float>(w);
    float fy = (static_cast<float>(y) + 0.5f) / static_cast<float>(h);
    switch (shape) {
        case engine::SpriteShape::Rect:
            return true;
        case engine::SpriteShape::Ellipse: {
            float dx = fx * 2 - 1, dy = fy * 2 - 1;
            return dx * dx + dy * dy <= 1;
        }
        case engine::SpriteShape::RoundRect: {
            // The corner radius is a fifth of the shorter side. The point is clamped to the box
            // shrunk by r, and its distance to the clamped point decides. In a 100 x 50 box r is
            // 10: pixel (0, 0) lies 9.5 from (10, 10) on both axes, and 180.5 > 100 puts it
            // outside.
            float r = 0.2f * static_cast<float>(std::min(w, h));
            float px = static_cast<float>(x) + 0.5f, py = static_cast<float>(y) + 0.5f;
            float cx = std::clamp(px, r, static_cast<float>(w) - r),
                  cy = std::clamp(py, r, static_cast<float>(h) - r);
            return (px - cx) * (px - cx) + (py - cy) * (py - cy) <= r * r;
        }
        case engine::SpriteShape::Triangle:
            // The half width grows with the depth: halfway down, fx from 0.25 to 0.75 is inside.
            return std::fabs(fx - 0.5f) <= fy * 0.5f;  // apex at the top
    }
    return true;
}

// Reads the fourth byte of each pixel as alpha, so the surface must be in RGBA32. Rows are stepped
// by pitch, which may be larger than the width times four.
bool drawsSomething(const SDL_Surface* s) {
    for (int y = 0; y < s->h; ++y) {
        const auto* row = static_cast<const Uint8*>(s->pixels) + y * s->pitch;
        for (int x = 0; x < s->w; ++x)
            if (row[x * 4 + 3] != 0) return true;
    }
    return false;
}

}  // namespace

bool isSvgFile(const std::filesystem::path& file) {
    std::string ext = file.extension().string();
    // The unsigned char parameter matters: std::tolower is undefined for negative char values.
    std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return std::tolower(c); });
    return ext == ".svg";
}

std::filesystem::path drawingFile(const engine::SpriteInfo& info) {
    std::filesystem::path dir = engine::assetsDir();
    return info.image.empty() ? dir / "sprites" / (info.name + ".svg") : dir / info.image;
}

// Copies the picture into a new surface that the caller must free; null with the reason in error
// on failure. The rgba data must hold width * height * 4 bytes without padding.
SDL_Surface* pixelSurface(const engine::SpritePixels& pixels, std::string* error) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, pixels.width, pixels.height, 32, SDL_PIXELFORMAT_RGBA32);
    if (!s) {
        if (error) *error = SDL_GetError();
        return nullptr;
    }
    // The source rows are packed but the surface's may be padded, so the copy goes row by row.
    const std::size_t row = static_cast<std::size_t>(pixels.width) * 4u;
    for (int y = 0; y < pixels.height; ++y)
        std::memcpy(static_cast<Uint8*>(s->pixels) + static_cast<std::size_t>(y) * static_cast<std::size_t>(s->pitch),
                    pixels.rgba.data() + static_cast<std::size_t>(y) * row, row);
    return s;
}

// A file system error counts as not found, because the error_code overload does not throw. The PNG
// fallback applies only to sprites that name no image of their own.
std::optional<std::filesystem::path> findDrawing(const engine::SpriteInfo& info) {
    std::filesystem::path file = drawingFile(info);
    std::error_code ec;
    if (std::filesystem::is_regular_file(file, ec)) return file;
    if (info.image.empty()) {
        // A picture under the sprite's name (PNG) is drawn as it is, as before there were drawings.
        file.replace_extension(".png");
        if (std::filesystem::is_regular_file(file, ec)) return file;
    }
    return std::nullopt;
}

// The larger of the two ratios, so the raster covers the shown size both ways: a 100 x 50 view
// shown at 200 x 150 has ratios 2 and 3, giving 3 and a 300 x 150 raster. The clamp keeps the
// longest side between 1 and kMaxSide pixels, and raising the view to at least 1 avoids a division
// by zero.
float coverScale(float viewW, float viewH, float shownW, float shownH) {
    viewW = std::max(viewW, 1.0f);
    viewH = std::max(viewH, 1.0f);
    float s = std::max(shownW / viewW, shownH / viewH);
    float most = kMaxSide / std::max(viewW, viewH);
    return std::clamp(s, 1.0f / std::max(viewW, viewH), most);
}

// Returns an RGBA32 surface the caller must free, or null with the reason in error. It touches no
// shared state, which lets rasteriseAll() run it on several threads. With a scale of zero or less
// the size passed on is 0 x 0, and the loader uses the drawing's own.
SDL_Surface* rasteriseDrawing(const std::string& svg, float viewW, float viewH, float scale,
                              std::string* error) {
    auto fail = [&](std::string why) -> SDL_Surface* {
        if (error) *error = std::move(why);
        return nullptr;
    };
    if (svg.empty()) return fail("the file is empty");
    // The stream reads svg's memory in place, so the string must stay unchanged until the stream
    // is closed.
    SDL_RWops* rw = SDL_RWFromConstMem(svg.data(), static_cast<int>(svg.size()));
    if (!rw) return fail(SDL_GetError());
    if (!IMG_isSVG(rw)) {
        SDL_RWclose(rw);
        return fail("not an SVG drawing");
    }
    int w = 0, h = 0;
    if (scale > 0) {
        // Rounds up, but forgives a hundredth of a pixel so that float error does not add a
        // column: 110.004 gives 110, while 110.5 gives 111.
        w = std::max(1, static_cast<int>(std::ceil(viewW * scale - 0.01f)));
        h = std::max(1, static_cast<int>(std::ceil(viewH * scale - 0.01f)));
    }
    SDL_Surface* s = IMG_LoadSizedSVG_RW(rw, w, h);
    SDL_RWclose(rw);
    if (!s) return fail(IMG_GetError());
    if (s->format->format != SDL_PIXELFORMAT_RGBA32) {
        SDL_Surface* c = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGBA32, 0);
        SDL_FreeSurface(s);
        if (!c) return fail(SDL_GetError());
        s = c;
    }
    if (w > 0 && (s->w > w || s->h > h)) {
        // The loader rounds its own float scale up and can add an empty row or column: cut it off
        // so the raster is exactly the drawing's view box at this scale.
        SDL_Surface* c = SDL_CreateRGBSurfaceWithFormat(0, std::min(w, s->w), std::min(h, s->h), 32,
                                                        SDL_PIXELFORMAT_RGBA32);
        if (c) {
            // Without this the blit would blend onto the transparent target and darken
            // half-transparent pixels; now colour and alpha are copied as they are.
            SDL_SetSurfaceBlendMode(s, SDL_BLENDMODE_NONE);
            SDL_Rect r{0, 0, c->w, c->h};
            SDL_BlitSurface(s, &r, c, nullptr);
        }
        SDL_FreeSurface(s);
        if (!c) return fail(SDL_GetError());
        s = c;
    }
    // A fully transparent result counts as a failure, so that the sprite gets a visible
    // placeholder instead of nothing.
    if (!drawsSomething(s)) {
        SDL_FreeSurface(s);
        return fail("the loader draws nothing of it");
    }
    return s;
}

// Runs every job and calls done for each on the calling thread, in order of completion. It returns
// when all are handed on and the workers have ended. A surface left in a job belongs to the caller
// or to done. The vector must not be resized meanwhile, since workers hold references into it.
void rasteriseAll(std::vector<RasterJob>& jobs, const std::function<void(RasterJob&)>& done) {
    // The largest rasters first, so that the last jobs handed out are small ones and the workers
    // finish together.
    std::vector<std::size_t> order(jobs.size());
    std::iota(order.begin(), order.end(), std::size_t{0});
    auto pixels = [&](std::size_t i) { return jobs[i].viewW * jobs[i].viewH * jobs[i].scale * jobs[i].scale; };
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) { return pixels(a) > pixels(b); });
    // Writes only to its own job, so it needs no lock. If the conversion fails, the RGBA32 surface
    // is kept.
    auto run = [](RasterJob& j) {
        j.surface = j.svg ? rasteriseDrawing(*j.svg, j.viewW, j.viewH, j.scale, &j.error) : nullptr;
        if (!j.svg) j.error = "no drawing";
        if (j.surface && j.format && j.surface->format->format != j.format) {
            // A lossless reordering of the channels, done here rather than on the texture's thread.
            if (SDL_Surface* c = SDL_ConvertSurfaceFormat(j.surface, j.format, 0)) {
                SDL_FreeSurface(j.surface);
                j.surface = c;
            }
        }
    };
    std::atomic<std::size_t> next{0};
    std::mutex m;
    std::condition_variable cv;
    std::vector<std::size_t> finished;
    auto work = [&] {
        // fetch_add gives each position to exactly one worker; a worker ends when it draws a
        // position past the end.
        for (std::size_t k; (k = next.fetch_add(1)) < order.size();) {
            run(jobs[order[k]]);
            std::lock_guard<std::mutex> lock(m);
            // Pushing under the mutex also makes the job's surface and error visible to the thread
            // that takes the index out.
            finished.push_back(order[k]);
            cv.notify_one();
        }
    };
    unsigned hardware = std::max(1u, std::thread::hardware_concurrency());
    // At most eight workers, and no more than there are jobs.
    std::size_t workers = std::min<std::size_t>({hardware, 8, jobs.size()});
    std::vector<std::thread> threads;
    for (std::size_t i = 0; i < workers; ++i) {
        try {
            threads.emplace_back(work);
        } catch (const std::system_error&) {
            break;  // no more threads: the ones there are do the rest
        }
    }
    if (threads.empty()) work();  // no thread at all: this one does every job
    // This thread hands each finished job on while the workers rasterise the others.
    for (std::size_t handed = 0; handed < jobs.size();) {
        std::vector<std::size_t> ready;
        {
            // The finished indices are swapped out under the lock, and done runs after its
            // release, so a slow texture upload does not hold up the workers.
            std::unique_lock<std::mutex> lock(m);
            cv.wait(lock, [&] { return !finished.empty(); });
            ready.swap(finished);
        }
        for (std::size_t i : ready)
            if (done) done(jobs[i]);
        handed += ready.size();
    }
    for (std::thread& t : threads) t.join();
}

SpriteTextures::SpriteTextures(SDL_Renderer* renderer) : renderer_(renderer) {}

SpriteTextures::~SpriteTextures() {
    for (auto& [name, e] : entries_) {
        drop(e);
        if (e.placeholder.texture) SDL_DestroyTexture(e.placeholder.texture);
    }
}

// Forgets the rasters but keeps the placeholder and the bytes. With lastNeed at 0 the next showing
// counts as a first one, not as growth.
void SpriteTextures::drop(Entry& e) {
    for (Raster& r : e.rasters)
        if (r.texture) {
            SDL_DestroyTexture(r.texture);
            ++destroyed_;
        }
    e.rasters.clear();
    e.lastNeed = 0;
}

void SpriteTextures::setFrameSize(int w, int h) {
    if (w == frameW_ && h == frameH_) return;
    frameW_ = w;
    frameH_ = h;
    for (auto& [name, e] : entries_) drop(e);
}

// Finds or creates the sprite's entry and resolves its source once; looked stops later calls from
// searching the disk or logging again. Pictures made at run time bypass that flag, so they can be
// replaced at any time.
SpriteTextures::Entry& SpriteTextures::entry(const engine::SpriteInfo& info) {
    auto it = entries_.find(info.name);
    if (it == entries_.end()) it = entries_.emplace(info.name, Entry{}).first;
    Entry& e = it->second;
    if (info.pixels) {
        // A picture made at run time; another picture under the name takes the old one's place.
        if (e.pixels != info.pixels) {
            // The old picture's rasters must go first, or get() would go on serving them at scale
            // 1.
            drop(e);
            e.pixels = info.pixels;
            e.looked = e.drawable = e.image = true;
            e.file = "(pixels)";
        }
        return e;
    }
    if (e.looked) return e;
    e.looked = true;
    std::optional<std::filesystem::path> found = findDrawing(info);
    if (!found) {
        engine::log("Sprite " + info.name + " has no drawing (" + drawingFile(info).string() +
                    "): drawn as a placeholder");
        return e;
    }
    e.file = *found;
    e.image = !isSvgFile(e.file);
    if (e.image) {
        e.drawable = true;
        return e;
    }
    std::ifstream in(e.file, std::ios::binary);
    // The bytes stay in memory, so another size needs no second read of the file.
    e.bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    e.drawable = true;  // until the first rasterisation says otherwise
    return e;
}

// Picks a raster that covers the shown size, makes one if none suits, and falls back to the
// placeholder. The texture remains owned by this class and may be destroyed by a later eviction, a
// new frame size or a replaced picture.
SpriteTextures::Texture SpriteTextures::get(const engine::SpriteInfo& info, float shownW, float shownH) {
    Entry& e = entry(info);
    if (!e.drawable) return placeholder(info);
    ++uses_;
    engine::Vector2 view = info.pixelSize();
    // Sizes may be negative, so only their magnitude counts.
    float need = coverScale(view.x, view.y, std::fabs(shownW), std::fabs(shownH));
    if (e.image) need = 1;  // a plain image has one size: its own

    // Shown larger than the last time: growing (popping in, zooming). A growing sprite uses any
    // raster at least as large as needed, and past them all it is rasterised at its catalogue
    // size in this frame (catalogue pixels are those of a 720-row frame) or its shown size,
    // whichever is larger, with head room: a pop-in costs one raster, not one per step of growth.
    bool growing = e.lastNeed > 0 && need > e.lastNeed;
    e.lastNeed = need;
    Raster* best = nullptr;
    // Takes the smallest raster that still covers the need, with a tolerance of a thousandth for
    // float error.
    for (Raster& r : e.rasters)
        if (r.scale >= need * 0.999f && (!best || r.scale < best->scale)) best = &r;
    // At a steady need of 1, a raster of scale 1.2 is reused while one of 2 is passed over for a
    // sharper fit; a growing sprite accepts the 2 as well.
    if (!best || (!growing && best->scale > need * kReuse)) {
        // In a 1080-row frame full is 1.5, so a sprite growing through 0.4 is rasterised at 1.5 *
        // 1.2 = 1.8 and needs no other raster until it passes that.
        float full = frameH_ > 0 ? static_cast<float>(frameH_) / 720.0f : 1.0f;
        float scale = growing && !best ? std::max(need, full) * kHeadroom : need;
        // Passing the scale through coverScale() again applies the side limit after the head room
        // was added.
        scale = e.image ? 1 : coverScale(view.x, view.y, view.x * scale, view.y * scale);
        SDL_Surface* s = nullptr;
        std::string why;
        if (e.pixels) {
            s = pixelSurface(*e.pixels, &why);
        } else if (e.image) {
            s = IMG_Load(e.file.string().c_str());
            if (!s) why = IMG_GetError();
        } else {
            s = rasteriseDrawing(e.bytes, view.x, view.y, scale, &why);
        }
        // keep() may move the rasters in memory, so best is set anew on both branches below.
        Raster* made = s ? keep(e, s, scale, why) : nullptr;
        if (!made) {
            if (e.rasters.empty()) {
                refuse(info, e, why);
                return placeholder(info);
            }
            // Out of texture memory at this size: the nearest raster there is will do.
            best = &e.rasters.front();
        } else {
            best = made;
        }
    }
    // uses_ rises with each request for a drawable sprite, so the smallest lastUse marks the
    // raster to evict.
    best->lastUse = uses_;
    return {best->texture, best->w, best->h, false};
}

// Takes ownership of s and frees it whether or not the texture is made. The returned pointer is
// valid only until e.rasters changes again; on failure the rasters are untouched.
SpriteTextures::Raster* SpriteTextures::keep(Entry& e, SDL_Surface* s, float scale, std::string& why) {
    SDL_Texture* t = SDL_CreateTextureFromSurface(renderer_, s);
    SDL_FreeSurface(s);
    if (!t) {
        why = SDL_GetError();
        return nullptr;
    }
    ++rasterisations_;
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    Raster r;
    r.texture = t;
    r.scale = scale;
    SDL_QueryTexture(t, nullptr, nullptr, &r.w, &r.h);
    if (e.rasters.size() >= kSizesPerSprite) {
        auto oldest = std::min_element(e.rasters.begin(), e.rasters.end(),
                                       [](const Raster& a, const Raster& b) { return a.lastUse < b.lastUse; });
        SDL_DestroyTexture(oldest->texture);
        ++destroyed_;
        e.rasters.erase(oldest);
    }
    e.rasters.push_back(r);
    return &e.rasters.back();
}

// Makes the failure lasting: looked stays set, so the file is not tried again, even after a new
// frame size. Callers do this only when the entry has no raster to fall back on.
void SpriteTextures::refuse(const engine::SpriteInfo& info, Entry& e, const std::string& why) {
    engine::log("Sprite " + info.name + ": " + e.file.string() + " cannot be drawn (" + why +
                "): drawn as a placeholder");
    e.drawable = false;
    e.bytes.clear();
}

// Zero means that no conversion is wanted, either because RGBA32 is supported or because no
// suitable format was found.
Uint32 SpriteTextures::textureFormat() const {
    // As SDL_CreateTextureFromSurface chooses: the surface's own format when the renderer takes
    // it, else the first ordinary format with alpha.
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(renderer_, &info) != 0) return 0;
    for (Uint32 i = 0; i < info.num_texture_formats; ++i)
        if (info.texture_formats[i] == SDL_PIXELFORMAT_RGBA32) return 0;
    for (Uint32 i = 0; i < info.num_texture_formats; ++i)
        if (!SDL_ISPIXELFORMAT_FOURCC(info.texture_formats[i]) && SDL_ISPIXELFORMAT_ALPHA(info.texture_formats[i]))
            return info.texture_formats[i];
    return 0;
}

// Rasterises the drawings that get() would otherwise make one by one. Plain images are left to
// get(), as they need no rasterising.
void SpriteTextures::prepare(const std::vector<Showing>& showings) {
    struct Pending {
        const engine::SpriteInfo* info;
        Entry* entry;
    };
    std::vector<Pending> pending;
    std::vector<RasterJob> jobs;
    for (const Showing& sh : showings) {
        if (!sh.info) continue;
        Entry& e = entry(*sh.info);
        if (!e.drawable || e.image) continue;
        // One job per entry, the first uncovered showing winning. Besides saving work, this means
        // refuse() can clear an entry's bytes without another worker still reading them.
        if (std::any_of(pending.begin(), pending.end(), [&](const Pending& p) { return p.entry == &e; })) continue;
        engine::Vector2 view = sh.info->pixelSize();
        // The scale get() rasterises a first showing at, when no raster covers it.
        float need = coverScale(view.x, view.y, std::fabs(sh.w), std::fabs(sh.h));
        // The same window as in get() for a sprite that is not growing: for a need of 2, scales
        // from just under 2 up to 2.5 count.
        bool covered = std::any_of(e.rasters.begin(), e.rasters.end(), [&](const Raster& r) {
            return r.scale >= need * 0.999f && r.scale <= need * kReuse;
        });
        if (covered) continue;
        RasterJob job;
        job.svg = &e.bytes;
        job.viewW = view.x;
        job.viewH = view.y;
        job.scale = coverScale(view.x, view.y, view.x * need, view.y * need);
        jobs.push_back(std::move(job));
        pending.push_back({sh.info, &e});
    }
    if (jobs.empty()) return;
    Uint32 format = textureFormat();
    for (RasterJob& job : jobs) job.format = format;
    // Each raster becomes a texture on this thread as soon as it is done.
    rasteriseAll(jobs, [&](RasterJob& job) {
        // jobs and pending are filled in step, so the job's position in its vector finds its
        // entry.
        const Pending& p = pending[static_cast<std::size_t>(&job - jobs.data())];
        std::string why = job.error;
        if (job.surface && keep(*p.entry, job.surface, job.scale, why)) return;
        // A sprite that already has a raster of another size stays drawable.
        if (p.entry->rasters.empty()) refuse(*p.info, *p.entry, why);
    });
}

// Looks the entry up without entry(), so no search for a drawing is started. The texture is made
// at first need and survives drop(), so it lasts as long as this object.
SpriteTextures::Texture SpriteTextures::placeholder(const engine::SpriteInfo& info) {
    auto it = entries_.find(info.name);
    if (it == entries_.end()) it = entries_.emplace(info.name, Entry{}).first;
    Entry& e = it->second;
    if (!e.placeholder.texture) e.placeholder = makePlaceholder(info);
    return e.placeholder;
}

SpriteTextures::Texture SpriteTextures::makePlaceholder(const engine::SpriteInfo& info) {
    // The shape in white with a grey rim, tinted by the catalogue colour when drawn.
    Texture t;
    t.placeholder = true;
    engine::Vector2 px = info.pixelSize();
    float longest = std::max({px.x, px.y, 1.0f});
    // Only ever scales down: 512 x 128 gives 0.5 and a 256 x 64 texture. The clamps below keep
    // very thin sprites at least 8 pixels wide and high.
    float k = std::min(1.0f, 256.0f / longest);
    int w = std::clamp(static_cast<int>(std::lround(px.x * k)), 8, 256);
    int h = std::clamp(static_cast<int>(std::lround(px.y * k)), 8, 256);
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    if (!s) return t;
    auto* pixels = static_cast<Uint8*>(s->pixels);
    // One pixel for a shorter side below 128, up to four at 256.
    int rim = std::max(1, std::min(w, h) / 64);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            Uint8* p = pixels + y * s->pitch + x * 4;
            bool in = inside(info.shape, x, y, w, h);
            // A pixel is on the rim when a neighbour rim pixels away falls outside the shape. The
            // bounds tests are needed for Rect, for which inside() never answers false.
            bool edge = in && (!inside(info.shape, x - rim, y, w, h) || !inside(info.shape, x + rim, y, w, h) ||
                               !inside(info.shape, x, y - rim, w, h) || !inside(info.shape, x, y + rim, w, h) ||
                               x < rim || y < rim || x >= w - rim || y >= h - rim);
            Uint8 v = edge ? 150 : 255;
            p[0] = p[1] = p[2] = in ? v : 0;
            p[3] = in ? 255 : 0;
        }
    t.texture = SDL_CreateTextureFromSurface(renderer_, s);
    SDL_FreeSurface(s);
    if (t.texture) {
        SDL_SetTextureBlendMode(t.texture, SDL_BLENDMODE_BLEND);
        SDL_QueryTexture(t.texture, nullptr, nullptr, &t.w, &t.h);
    }
    return t;
}

}  // namespace frontend
