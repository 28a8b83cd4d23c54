/*
 * Keeps two catalogues, one of sprites and one of clip lengths, and turns scene values into names
 * that are looked up in them. Each global catalogue is a function-local static paired with a
 * loaded flag: the first global() call fills it from assetsDir(), and setAssetsDir empties both
 * and resets the flags. A Sprite carries just its name and consults the catalogue when asked for
 * details, while an AudioClip copies its length at the moment it is made or read. JSON loading
 * builds a complete new map before replacing the old one, so malformed input leaves the previous
 * entries in place.
 */
#include "engine/present/assets.h"

#include <cstdlib>
#include <fstream>
#include <optional>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/present/ogg_length.h"

namespace engine {

namespace {

// Optional rather than a plain path, so that "not set" stays distinct from any path passed to
// setAssetsDir.
std::optional<std::filesystem::path>& assetsOverride() {
    static std::optional<std::filesystem::path> dir;
    return dir;
}

SpriteCatalog& spriteStorage() {
    static SpriteCatalog catalog;
    return catalog;
}
SoundCatalog& soundStorage() {
    static SoundCatalog catalog;
    return catalog;
}

// The flag is separate from the catalogue's contents because an empty catalogue can also mean that
// loading was tried and failed.
bool& spritesLoaded() {
    static bool loaded = false;
    return loaded;
}
bool& soundsLoaded() {
    static bool loaded = false;
    return loaded;
}

// Parse errors are rethrown with the path in front, since the parser sees just a stream and cannot
// name the file.
Json readJsonFile(const std::filesystem::path& file) {
    std::ifstream in(file);
    if (!in) throw std::runtime_error(file.string() + ": cannot be opened");
    try {
        return Json::parse(in);
    } catch (const std::exception& e) {
        throw std::runtime_error(file.string() + ": " + e.what());
    }
}

// Accepts exactly two numbers. The `where` text leads the message, which gives for example
// "file.json: sprite 'a': 'size' must be [x, y]".
Vector2 readPair(const Json& j, const std::string& where, const char* what) {
    if (!j.is_array() || j.size() != 2 || !j[0].is_number() || !j[1].is_number())
        throw std::runtime_error(where + ": '" + what + "' must be [x, y]");
    return {jsonFloat(j[0]), jsonFloat(j[1])};
}

}  // namespace

// Evaluated afresh on each call; an environment variable set to empty text counts as unset.
std::filesystem::path assetsDir() {
    if (assetsOverride()) return *assetsOverride();
    if (const char* d = std::getenv("MG_ASSETS_DIR"); d && *d) return d;
    if (const char* s = std::getenv("MG_SOURCE_DIR"); s && *s) return std::filesystem::path(s) / "assets";
    return "assets";
}

// The flags must be reset along with the maps, or the emptied catalogues would stay empty. Sprites
// added at run time are dropped too, and references earlier returned by get() to catalogue entries
// become invalid.
void setAssetsDir(std::filesystem::path dir) {
    assetsOverride() = std::move(dir);
    spriteStorage().clear();
    soundStorage().clear();
    spritesLoaded() = false;
    soundsLoaded() = false;
}

// ---- sprites

SpriteCatalog& SpriteCatalog::global() {
    SpriteCatalog& catalog = spriteStorage();
    if (!spritesLoaded()) {
        // Set before the attempt, so a failed load is logged once and not retried on each lookup.
        // setAssetsDir allows another try.
        spritesLoaded() = true;
        auto file = assetsDir() / "sprites.json";
        try {
            catalog.loadFile(file);
        } catch (const std::exception& e) {
            log(std::string("Sprite catalogue not loaded: ") + e.what());
        }
    }
    return catalog;
}

void SpriteCatalog::loadFile(const std::filesystem::path& file) {
    loadJson(readJsonFile(file), file.string());
}

void SpriteCatalog::loadJson(const Json& j, const std::string& where) {
    if (!j.is_object()) throw std::runtime_error(where + ": the catalogue must be an object");
    float ppu = 100;
    if (j.contains("pixelsPerUnit")) {
        if (!j["pixelsPerUnit"].is_number() || jsonFloat(j["pixelsPerUnit"]) <= 0)
            throw std::runtime_error(where + ": 'pixelsPerUnit' must be a positive number");
        ppu = jsonFloat(j["pixelsPerUnit"]);
    }
    // Entries collect here and reach sprites_ in the last statement, so a throw anywhere above it
    // changes nothing. On success the whole map is replaced, including sprites that were added at
    // run time.
    std::map<std::string, SpriteInfo, std::less<>> loaded;
    if (j.contains("sprites")) {
        if (!j["sprites"].is_object()) throw std::runtime_error(where + ": 'sprites' must be an object");
        for (auto& [name, e] : j["sprites"].items()) {
            std::string at = where + ": sprite '" + name + "'";
            if (!e.is_object()) throw std::runtime_error(at + " must be an object");
            SpriteInfo s;
            s.name = name;
            s.pixelsPerUnit = ppu;
            // Held back until every key of the entry is read, because the entry's own
            // pixelsPerUnit may come after "pixels".
            std::optional<Vector2> pixels;
            for (auto& [k, v] : e.items()) {
                if (k == "size")
                    s.size = readPair(v, at, "size");
                else if (k == "pixels")
                    pixels = readPair(v, at, "pixels");
                else if (k == "pixelsPerUnit") {
                    if (!v.is_number() || jsonFloat(v) <= 0)
                        throw std::runtime_error(at + ": 'pixelsPerUnit' must be a positive number");
                    s.pixelsPerUnit = jsonFloat(v);
                } else if (k == "pivot")
                    s.pivot = readPair(v, at, "pivot");
                else if (k == "color" || k == "shape") {
                    // Read through the scene codecs so colours and shapes are written as in scenes.
                    LoadContext ctx;
                    ctx.file = where;
                    try {
                        if (k == "color")
                            FieldCodec<Color>::read(v, s.color, ctx);
                        else
                            FieldCodec<SpriteShape>::read(v, s.shape, ctx);
                    } catch (const std::exception& ex) {
                        // The codec's message knows neither the sprite nor the key, so both are
                        // put in front of it.
                        throw std::runtime_error(at + ": '" + k + "': " + ex.what());
                    }
                } else if (k == "image") {
                    if (!v.is_string()) throw std::runtime_error(at + ": 'image' must be a path text");
                    s.image = v.get<std::string>();
                } else
                    throw std::runtime_error(at + ": unknown key '" + k + "'");
            }
            // With [100, 25] pixels, a file-wide 50 gives 2 x 0.5 units, and an entry's own 100
            // gives 1 x 0.25. When an entry has both "size" and "pixels", the pixels win.
            if (pixels) s.size = *pixels / s.pixelsPerUnit;
            loaded[name] = std::move(s);
        }
    }
    for (auto& [k, v] : j.items())
        if (k != "sprites" && k != "pixelsPerUnit")
            throw std::runtime_error(where + ": unknown key '" + k + "'");
    sprites_ = std::move(loaded);
}

// An entry already under this name is overwritten whole, so none of its old fields survive, such
// as an image path.
void SpriteCatalog::add(SpriteInfo info) {
    std::string name = info.name;
    sprites_[name] = std::move(info);
}

Sprite SpriteCatalog::addPixels(std::string name, SpritePixels pixels, Vector2 pivot, float pixelsPerUnit) {
    // The sign test comes first because a negative side would turn into a huge number in the cast
    // to size_t. A 300 x 150 picture needs 300 * 150 * 4 = 180000 bytes.
    if (pixels.width <= 0 || pixels.height <= 0 ||
        pixels.rgba.size() != static_cast<std::size_t>(pixels.width) * static_cast<std::size_t>(pixels.height) * 4u)
        throw std::invalid_argument("sprite '" + name + "': the pixels do not make a " +
                                    std::to_string(pixels.width) + " x " + std::to_string(pixels.height) + " picture");
    SpriteInfo info;
    info.name = name;
    info.pixelsPerUnit = pixelsPerUnit;
    info.size = Vector2{static_cast<float>(pixels.width), static_cast<float>(pixels.height)} / pixelsPerUnit;
    info.pivot = pivot;
    info.color = Color{1, 1, 1, 1};
    // Replacing the entry later releases just the catalogue's share; another holder of the pointer
    // keeps the old pixels alive.
    info.pixels = std::make_shared<const SpritePixels>(std::move(pixels));
    add(std::move(info));
    return Sprite(std::move(name));
}

// The map's std::less<> comparator lets a string_view be looked up without building a std::string.
bool SpriteCatalog::has(std::string_view name) const {
    return sprites_.find(name) != sprites_.end();
}

const SpriteInfo& SpriteCatalog::get(std::string_view name) const {
    auto it = sprites_.find(name);
    if (it != sprites_.end()) return it->second;
    // All missing names share this one slot, so a reference returned for one of them holds only
    // until the next miss overwrites it. Copy the entry to keep it longer.
    fallback_ = SpriteInfo{};
    fallback_.name = std::string(name);
    return fallback_;
}

// ---- sounds

SoundCatalog& SoundCatalog::global() {
    SoundCatalog& catalog = soundStorage();
    if (!soundsLoaded()) {
        soundsLoaded() = true;
        auto file = assetsDir() / "sounds.json";
        try {
            catalog.loadFile(file);
        } catch (const std::exception& e) {
            log(std::string("Sound catalogue not loaded: ") + e.what());
        }
        // Runs after the JSON because loadJson replaces the whole map, and so that a measured
        // length overrides a listed one. It sits outside the try block, so the sound files still
        // count when sounds.json fails to load.
        catalog.loadFiles(assetsDir() / "sounds");
    }
    return catalog;
}

void SoundCatalog::loadFile(const std::filesystem::path& file) {
    loadJson(readJsonFile(file), file.string());
}

void SoundCatalog::loadJson(const Json& j, const std::string& where) {
    if (!j.is_object()) throw std::runtime_error(where + ": the catalogue must be an object of clip lengths");
    // Built aside and moved in at the end, as for sprites. A length of 0 is accepted; a negative
    // one is refused.
    std::map<std::string, float, std::less<>> loaded;
    for (auto& [name, v] : j.items()) {
        if (!v.is_number() || jsonFloat(v) < 0)
            throw std::runtime_error(where + ": clip '" + name + "' needs a length in seconds");
        loaded[name] = jsonFloat(v);
    }
    lengths_ = std::move(loaded);
}

void SoundCatalog::loadFiles(const std::filesystem::path& dir) {
    std::error_code ec;
    // The error_code overloads report failure through ec instead of throwing: a folder that cannot
    // be opened yields no entries, and an error midway ends the scan with the lengths found so
    // far. Subfolders are not entered.
    for (std::filesystem::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
        const std::filesystem::path& file = it->path();
        if (file.extension() != ".ogg") continue;
        if (std::optional<double> seconds = oggVorbisFileLength(file))
            lengths_[file.stem().string()] = static_cast<float>(*seconds);
        else
            log("Sound file without a length: " + file.string());
    }
}

bool SoundCatalog::has(std::string_view name) const {
    return lengths_.find(name) != lengths_.end();
}

float SoundCatalog::length(std::string_view name) const {
    // Uses find, not operator[], so asking for an unknown clip does not add it and has() stays
    // false.
    auto it = lengths_.find(name);
    return it == lengths_.end() ? 1.0f : it->second;
}

AudioClip AudioClip::named(std::string name) {
    AudioClip c;
    // The length is looked up before the name is moved away. An empty name gets 0 here, not the 1
    // second an unknown clip gets.
    c.length = name.empty() ? 0.0f : SoundCatalog::global().length(name);
    c.name = std::move(name);
    return c;
}

// ---- codecs

namespace {

// Walks arrays and objects to any depth, testing values but not object keys. Any string equal to a
// catalogue name counts, even in a field that is not a sprite, so the result can hold more than is
// drawn.
void collectNames(const Json& j, std::set<std::string>& out) {
    if (j.is_string()) {
        const std::string& s = j.get_ref<const std::string&>();
        if (SpriteCatalog::global().has(s)) out.insert(s);
    } else if (j.is_array() || j.is_object()) {
        for (const Json& v : j) collectNames(v, out);
    }
}

}  // namespace

std::set<std::string> catalogueSpritesNamedIn(const World& world) {
    std::set<std::string> out;
    for (const GameObject* o : world.objects())
        for (const auto& c : o->components()) {
            const TypeInfo* type = c->typeInfo();
            if (!type) continue;
            // Going through each field's JSON form lets one walk handle single sprites, lists and
            // nested values alike. Fields without a writer are skipped.
            for (const FieldInfo& f : type->fields)
                if (f.write) collectNames(f.write(*c), out);
        }
    return out;
}

// The name is not checked against the catalogue, so an unknown one is accepted and shows as the
// fallback. Empty text gives the same empty sprite as null.
void FieldCodec<Sprite>::read(const Json& j, Sprite& out, LoadContext&) {
    if (j.is_null())
        out = Sprite{};
    else if (j.is_string())
        out = Sprite(j.get<std::string>());
    else
        throwExpected("a sprite name", j);
}
Json FieldCodec<Sprite>::write(const Sprite& s) {
    return s.empty() ? Json(nullptr) : Json(s.name());
}

void FieldCodec<AudioClip>::read(const Json& j, AudioClip& out, LoadContext& ctx) {
    if (j.is_null()) {
        out = AudioClip{};
    } else if (j.is_string()) {
        out = AudioClip::named(j.get<std::string>());
    } else if (j.is_object()) {
        // Filled aside, so a bad key or value leaves `out` untouched.
        AudioClip c;
        for (auto& [k, v] : j.items()) {
            if (k == "name")
                FieldCodec<std::string>::read(v, c.name, ctx);
            else if (k == "length") {
                FieldCodec<float>::read(v, c.length, ctx);
                if (c.length < 0) throwExpected("a length of 0 or more", v);
            } else
                throw FieldError("unknown key '" + k + "' in a clip (expected name, length)");
        }
        // Waits until the loop is done, because the name may come after other keys. An explicit
        // length, 0 included, is kept in place of the catalogue's.
        if (!j.contains("length")) c.length = c.name.empty() ? 0.0f : SoundCatalog::global().length(c.name);
        out = std::move(c);
    } else {
        throwExpected("a clip name or {\"name\", \"length\"}", j);
    }
}
// The length is written even when it came from the catalogue, so reading the value back gives the
// same clip whatever the catalogue then says.
Json FieldCodec<AudioClip>::write(const AudioClip& c) {
    if (c.empty()) return nullptr;
    return Json{{"name", c.name}, {"length", c.length}};
}

}  // namespace engine
