// Option tables: string keys matched without regard to case, converted to the typed options.
#include <cctype>
#include <stdexcept>

#include "engine/core/world.h"
#include "engine/tween/tween.h"

namespace engine {
namespace {

// Turns loosely typed option tables into the option structs that the tween functions take. A table
// may come from JSON through fromJson, which picks a value type from the JSON type alone and
// leaves unknown keys for later. The per-kind functions then call read, which lowers each key and
// offers it first to the kind's own lambda and then to readCommon, with a Reader converting the
// value. A key that neither takes, or a value of the wrong type, throws std::invalid_argument, so
// no partly filled struct reaches the caller.
std::string lower(std::string_view s) {
    std::string out(s);
    // The cast to unsigned char is needed because std::tolower is undefined for negative values
    // other than EOF, which a plain char may hold.
    for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

// Expects a key already passed through lower; fromJson uses the answer to tell object names from
// ordinary text.
bool isTargetKey(std::string_view lowered) {
    return lowered == "oncompletetarget" || lowered == "onupdatetarget";
}

// Being noreturn lets the Reader methods end in a call to it without a return value. A typical
// message is "moveBy: option 'amount' expects a vector".
[[noreturn]] void fail(std::string_view kind, std::string_view key, std::string_view what) {
    throw std::invalid_argument(std::string(kind) + ": option '" + std::string(key) + "' " +
                                std::string(what));
}

// Reads the entries of one table for one kind, failing with the kind and key in the message.
class Reader {
public:
    // Holds views and a reference, not copies, so a Reader must not outlive the table entry it was
    // made for.
    Reader(std::string_view kind, std::string_view key, const TweenValue& v)
        : kind_(kind), key_(key), v_(v) {}

    // Whole numbers are accepted too, because fromJson stores a JSON 2 as an int; a bool is a
    // separate alternative and is refused.
    float number() const {
        if (auto* f = std::get_if<float>(&v_.v)) return *f;
        if (auto* i = std::get_if<int>(&v_.v)) return static_cast<float>(*i);
        fail(kind_, key_, "expects a number");
    }
    // No conversion from numbers: 0 and 1 are refused.
    bool flag() const {
        if (auto* b = std::get_if<bool>(&v_.v)) return *b;
        fail(kind_, key_, "expects true or false");
    }
    Vector3 vector() const {
        if (auto* p = std::get_if<Vector3>(&v_.v)) return *p;
        fail(kind_, key_, "expects a vector");
    }
    std::string text() const {
        if (auto* s = std::get_if<std::string>(&v_.v)) return *s;
        fail(kind_, key_, "expects a text");
    }
    // Takes either the enum value, as code would set it, or its name, as JSON supplies it. An
    // unknown name gets a message of its own that quotes the text.
    Ease ease() const {
        if (auto* e = std::get_if<Ease>(&v_.v)) return *e;
        if (auto* s = std::get_if<std::string>(&v_.v)) {
            if (auto e = easeFromName(*s)) return *e;
            fail(kind_, key_, "names no ease type: '" + *s + "'");
        }
        fail(kind_, key_, "expects an ease type");
    }
    LoopType loop() const {
        if (auto* l = std::get_if<LoopType>(&v_.v)) return *l;
        if (auto* s = std::get_if<std::string>(&v_.v)) {
            if (auto l = loopTypeFromName(*s)) return *l;
            fail(kind_, key_, "names no loop type: '" + *s + "'");
        }
        fail(kind_, key_, "expects a loop type");
    }
    // A component stands for the object it sits on. If that component is already gone the result
    // is an empty Ref, not an error.
    Ref<GameObject> target() const {
        if (auto* g = std::get_if<Ref<GameObject>>(&v_.v)) return *g;
        if (auto* c = std::get_if<Ref<Component>>(&v_.v)) {
            if (Component* comp = c->get()) return Ref<GameObject>(&comp->gameObject());
            return {};
        }
        fail(kind_, key_, "expects an object");
    }
    Arg arg() const {
        // The lambda names its return type because the branches differ: the last one only calls
        // fail. Vectors, eases and loop types end up there.
        return std::visit(
            [this](const auto& x) -> Arg {
                using T = std::decay_t<decltype(x)>;
                if constexpr (std::is_same_v<T, bool> || std::is_same_v<T, int> || std::is_same_v<T, float> ||
                              std::is_same_v<T, std::string>)
                    return Arg::of(x);
                else if constexpr (std::is_same_v<T, Ref<GameObject>>)
                    return Arg::of(x.get());
                else if constexpr (std::is_same_v<T, Ref<Component>>)
                    return Arg::of(x.get());
                else
                    fail(kind_, key_, "expects a number, flag, text, object or component");
            },
            v_.v);
    }

private:
    std::string_view kind_;
    std::string_view key_;
    const TweenValue& v_;
};

// The options every kind shares; false when the key is none of them.
template <class O>
bool readCommon(O& o, const std::string& key, const Reader& r) {
    // Keys are compared with lower-case literals, so the caller must pass a lowered key, and a new
    // option must be spelt in lower case here.
    if (key == "time") {
        o.time = r.number();
    } else if (key == "delay") {
        o.delay = r.number();
    } else if (key == "looptype") {
        o.loop = r.loop();
    } else if (key == "ignoretimescale") {
        o.ignoreTimeScale = r.flag();
    } else if (key == "oncomplete") {
        // Method, target and argument are separate entries that each fill one field of the same
        // call, so their order in the table doesn't matter.
        o.onComplete.method = r.text();
    } else if (key == "oncompletetarget") {
        o.onComplete.target = r.target();
    } else if (key == "oncompleteparams") {
        o.onComplete.arg = r.arg();
    } else if (key == "onupdate") {
        o.onUpdate.method = r.text();
    } else if (key == "onupdatetarget") {
        o.onUpdate.target = r.target();
    } else {
        // Compiled only for option structs with an ease member; for the others "easetype" falls
        // through to false and is reported as unknown.
        if constexpr (requires { o.ease; }) {
            if (key == "easetype") {
                o.ease = r.ease();
                return true;
            }
        }
        if constexpr (requires { o.isLocal; }) {
            if (key == "islocal") {
                o.isLocal = r.flag();
                return true;
            }
        }
        // The value tween's update method receives the value, so it takes no parameters.
        if constexpr (!std::is_same_v<O, ValueOptions>) {
            if (key == "onupdateparams") {
                o.onUpdate.arg = r.arg();
                return true;
            }
        }
        // read turns this into an error, so a misspelt key is reported instead of ignored.
        return false;
    }
    return true;
}

// Reads every entry: `target(key, reader)` takes the kind's own keys and answers whether it did.
template <class O, class F>
O read(const TweenTable& t, std::string_view kind, F&& target) {
    // Options missing from the table keep the defaults of O.
    O o;
    for (const auto& [key, value] : t.entries()) {
        std::string k = lower(key);
        // The Reader gets the key as written, so that messages show the caller's spelling;
        // matching uses the lowered copy.
        Reader r(kind, key, value);
        if (target(o, k, r)) continue;
        if (!readCommon(o, k, r)) fail(kind, key, "is not an option of this tween");
    }
    return o;
}

}  // namespace

const TweenValue* TweenTable::find(std::string_view key) const {
    std::string k = lower(key);
    // Searched from the back, so among keys differing only in case the latest entry wins. The
    // result points into the table and must not be kept once the table changes.
    for (auto it = entries_.rbegin(); it != entries_.rend(); ++it)
        if (lower(it->first) == k) return &it->second;
    return nullptr;
}

TweenTable TweenTable::fromJson(const Json& j, const World& world) {
    if (!j.is_object())
        throw std::invalid_argument("a tween option table must be an object, not " + jsonKind(j));
    TweenTable t;
    for (const auto& [key, value] : j.items()) {
        if (value.is_boolean()) {
            t.set(key, value.get<bool>());
        } else if (value.is_number_integer()) {
            // Tested before the general number case, which would also match integers. Keeping the
            // int matters for callback parameters: arg passes 3 on as an int, not as 3.0.
            t.set(key, value.get<int>());
        } else if (value.is_number()) {
            t.set(key, jsonFloat(value));
        } else if (value.is_string()) {
            std::string s = value.get<std::string>();
            // Only the two target keys have their text looked up in the world, and at once, so a
            // bad name fails here. Other text is stored as it is, ease names included, and is
            // interpreted by the Reader.
            if (isTargetKey(lower(key))) {
                GameObject* g = world.locate(s);
                if (!g)
                    throw std::invalid_argument("tween option '" + key + "': no single object '" + s + "'");
                t.set(key, g);
            } else {
                t.set(key, std::move(s));
            }
        } else if (value.is_array() && (value.size() == 2 || value.size() == 3) &&
                   std::all_of(value.begin(), value.end(), [](const Json& e) { return e.is_number(); })) {
            // Two numbers leave z at 0: [1, 2] becomes (1, 2, 0).
            Vector3 p(jsonFloat(value[0]), jsonFloat(value[1]),
                      value.size() == 3 ? jsonFloat(value[2]) : 0.0f);
            t.set(key, p);
        } else {
            // Reached by null, nested objects, and arrays that are of another length or hold
            // anything but numbers.
            throw std::invalid_argument("tween option '" + key +
                                        "': expected a number, flag, text or [x, y, z], not " +
                                        jsonKind(value));
        }
    }
    return t;
}

// Serves both moveTo and moveFrom, which share one struct; kind only names the caller in error
// messages.
MoveOptions moveOptions(const TweenTable& t, std::string_view kind) {
    return read<MoveOptions>(t, kind, [](MoveOptions& o, const std::string& k, const Reader& r) {
        // Returning false passes the key on to readCommon; it is not yet an error.
        if (k != "position") return false;
        o.position = r.vector();
        return true;
    });
}

MoveByOptions moveByOptions(const TweenTable& t) {
    return read<MoveByOptions>(t, "moveBy", [](MoveByOptions& o, const std::string& k, const Reader& r) {
        if (k != "amount") return false;
        o.amount = r.vector();
        return true;
    });
}

RotateOptions rotateOptions(const TweenTable& t) {
    return read<RotateOptions>(t, "rotateTo", [](RotateOptions& o, const std::string& k, const Reader& r) {
        if (k != "rotation") return false;
        // Euler angles, one per axis, which the tween later turns into a quaternion.
        o.rotation = r.vector();
        return true;
    });
}

RotateByOptions rotateByOptions(const TweenTable& t) {
    return read<RotateByOptions>(t, "rotateBy",
                                 [](RotateByOptions& o, const std::string& k, const Reader& r) {
                                     if (k != "amount") return false;
                                     // An offset added to the object's rotation, unlike the end
                                     // rotation that rotateTo takes.
                                     o.amount = r.vector();
                                     return true;
                                 });
}

ScaleOptions scaleOptions(const TweenTable& t) {
    return read<ScaleOptions>(t, "scaleTo", [](ScaleOptions& o, const std::string& k, const Reader& r) {
        if (k != "scale") return false;
        o.scale = r.vector();
        return true;
    });
}

// Shared by the three punches and shakeRotation, hence the kind parameter for messages.
PunchOptions punchOptions(const TweenTable& t, std::string_view kind) {
    return read<PunchOptions>(t, kind, [](PunchOptions& o, const std::string& k, const Reader& r) {
        if (k != "amount") return false;
        o.amount = r.vector();
        return true;
    });
}

FadeOptions fadeOptions(const TweenTable& t) {
    return read<FadeOptions>(t, "fadeTo", [](FadeOptions& o, const std::string& k, const Reader& r) {
        if (k != "alpha") return false;
        // Read through number, so a JSON 0 or 1 works as well as 0.5.
        o.alpha = r.number();
        return true;
    });
}

// The one kind with two keys of its own. It refuses "onUpdateParams", since readCommon leaves that
// branch out for ValueOptions.
ValueOptions valueOptions(const TweenTable& t) {
    return read<ValueOptions>(t, "valueTo", [](ValueOptions& o, const std::string& k, const Reader& r) {
        if (k == "from") {
            o.from = r.number();
        } else if (k == "to") {
            o.to = r.number();
        } else {
            return false;
        }
        return true;
    });
}

}  // namespace engine
