// Asset catalogues: the sprites and sound clips that scenes name. There are no texture or audio
// files the engine depends on; a sprite is a name looked up in assets/sprites.json (size, pivot,
// placeholder colour and shape, optional image file) and a clip is a name with a length, read from
// its sound file or listed in assets/sounds.json. The front end draws and plays from the same
// catalogues.
//
// assets/sprites.json:
//   { "pixelsPerUnit": 100,
//     "sprites": { "tissue": { "size": [1.5, 2], "pivot": [0.5, 0.5], "color": "#f4f4f4", "shape": "rect" },
//                  "button": { "pixels": [240, 90], "color": "#4a90d9", "shape": "roundRect" },
//                  "bg1":    { "pixels": [1920, 1080], "pixelsPerUnit": 108, "image": "sprites/bg1.png" } } }
// "size" is in world units; "pixels" is divided by the sprite's (or the file's) pixelsPerUnit.
// Shapes: "rect", "ellipse", "roundRect", "triangle". "image" is a path under assets/; without it the
// front end draws assets/sprites/<name>.svg (docs/art.md), else assets/sprites/<name>.png, else
// the placeholder (shape and colour). A name missing from the catalogue still works: it
// is a 1 x 1 grey rectangle.
//
// A clip's length is that of assets/sounds/<name>.ogg (read from the Ogg pages, see ogg_length.h),
// so the clock ends a sound when the file does; a clip without a readable .ogg file takes its
// length from assets/sounds.json: { "HappySound": 1.2, "RubSound": 0.8 } (clip name -> seconds).
// A clip in neither has length 1 s; a scene may also give { "name": "x", "length": 2.5 }.
// Files are played by the front end from assets/sounds/<name>.wav / .ogg / .mp3.
//
// A sprite can also be made at run time from decoded pixels (a stored picture): addPixels puts it
// in the catalogue under a name the caller picks, with its size from the pixels; the front end
// draws those pixels as they are. Adding under the same name again replaces the picture, so a
// caller that keeps one name keeps one picture in memory.
//
// The catalogues load once, on first use, from assetsDir(): MG_ASSETS_DIR if set, else
// $MG_SOURCE_DIR/assets, else "assets" under the working directory. The app may call
// setAssetsDir first. A missing or unreadable file logs one line and leaves the catalogue empty.
// Main thread only.
#pragma once
#include <filesystem>
#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <vector>
#include <string>
#include <string_view>

#include "engine/core/math.h"
#include "engine/core/registry.h"

namespace engine {

enum class SpriteShape { Rect, Ellipse, RoundRect, Triangle };
template <>
struct EnumNames<SpriteShape> {
    static constexpr std::pair<SpriteShape, const char*> values[] = {{SpriteShape::Rect, "rect"},
                                                                     {SpriteShape::Ellipse, "ellipse"},
                                                                     {SpriteShape::RoundRect, "roundRect"},
                                                                     {SpriteShape::Triangle, "triangle"}};
};

// The pixels of a sprite made at run time: 8-bit RGBA (straight alpha), rows top to bottom.
struct SpritePixels {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;  // width * height * 4 bytes
};

struct SpriteInfo {
    std::string name;
    Vector2 size{1, 1};  // world units
    Vector2 pivot{0.5f, 0.5f};
    float pixelsPerUnit = 100;
    Color color{0.6f, 0.6f, 0.6f, 1};
    SpriteShape shape = SpriteShape::Rect;
    std::string image;  // path under the assets folder, or empty
    // Set for a sprite made at run time: its picture, drawn instead of any file. Shared with the
    // front end's texture while one is drawn.
    std::shared_ptr<const SpritePixels> pixels;
    Vector2 pixelSize() const { return size * pixelsPerUnit; }
};

class Sprite;

std::filesystem::path assetsDir();
// Sets the folder and drops loaded catalogues (they reload from there on next use).
void setAssetsDir(std::filesystem::path dir);

class SpriteCatalog {
public:
    static SpriteCatalog& global();
    // Replaces the entries with those of the file; throws std::runtime_error on a malformed file.
    void loadFile(const std::filesystem::path& file);
    void loadJson(const Json& j, const std::string& where);
    void add(SpriteInfo info);
    // Adds, or replaces, the sprite `name` drawn from `pixels`: its size is the pixels' over
    // `pixelsPerUnit` world units, its pivot `pivot`. Throws std::invalid_argument when the
    // pixels are empty or their byte count does not match their size.
    Sprite addPixels(std::string name, SpritePixels pixels, Vector2 pivot = {0.5f, 0.5f},
                     float pixelsPerUnit = 100);
    bool has(std::string_view name) const;
    // The entry, or the grey 1 x 1 fallback under that name.
    const SpriteInfo& get(std::string_view name) const;
    const std::map<std::string, SpriteInfo, std::less<>>& all() const { return sprites_; }
    void clear() { sprites_.clear(); }

private:
    std::map<std::string, SpriteInfo, std::less<>> sprites_;
    mutable SpriteInfo fallback_;
};

class SoundCatalog {
public:
    static SoundCatalog& global();
    void loadFile(const std::filesystem::path& file);
    void loadJson(const Json& j, const std::string& where);
    // Sets the length of every clip with an .ogg file in `dir` to the file's; a file that is not
    // Ogg Vorbis logs a line and leaves the clip's length as it was. A missing folder adds nothing.
    void loadFiles(const std::filesystem::path& dir);
    void add(std::string name, float length) { lengths_[std::move(name)] = length; }
    bool has(std::string_view name) const;
    // Length in seconds; 1 for a clip not in the catalogue.
    float length(std::string_view name) const;
    void clear() { lengths_.clear(); }

private:
    std::map<std::string, float, std::less<>> lengths_;
};

// A sprite by catalogue name; empty means "no sprite" (nothing is drawn).
// Scene value: "tissue", or "" / null for none.
class Sprite {
public:
    Sprite() = default;
    Sprite(std::string name) : name_(std::move(name)) {}
    Sprite(const char* name) : name_(name) {}
    const std::string& name() const { return name_; }
    bool empty() const { return name_.empty(); }
    explicit operator bool() const { return !empty(); }
    const SpriteInfo& info() const { return SpriteCatalog::global().get(name_); }
    // Bounds size in world units, and the pivot as a fraction of it.
    Vector2 size() const { return empty() ? Vector2{} : info().size; }
    Vector2 pivot() const { return empty() ? Vector2{0.5f, 0.5f} : info().pivot; }
    // Size in the catalogue's pixels (size * pixelsPerUnit).
    Vector2 pixelSize() const { return empty() ? Vector2{} : info().pixelSize(); }
    bool operator==(const Sprite& o) const { return name_ == o.name_; }

private:
    std::string name_;
};

// A sound clip: a name and a length in seconds. Scene value: "RubSound" (length from the sound
// catalogue), { "name": "RubSound", "length": 0.8 }, or "" / null for none.
struct AudioClip {
    std::string name;
    float length = 0;
    bool empty() const { return name.empty(); }
    explicit operator bool() const { return !empty(); }
    // The clip of that name with the catalogue's length.
    static AudioClip named(std::string name);
    bool operator==(const AudioClip& o) const = default;
};

class World;
// The catalogue sprites that the world's objects, active or not, name in their components' scene
// fields (a sprite field, a list of sprites, any field holding a catalogue name): what drawing a
// scene may show, whichever object or state shows it.
std::set<std::string> catalogueSpritesNamedIn(const World& world);

template <>
struct FieldCodec<Sprite> : DefaultCopy<Sprite> {
    static void read(const Json& j, Sprite& out, LoadContext&);
    static Json write(const Sprite& s);
};
template <>
struct FieldCodec<AudioClip> : DefaultCopy<AudioClip> {
    static void read(const Json& j, AudioClip& out, LoadContext&);
    static Json write(const AudioClip& c);
};

}  // namespace engine
