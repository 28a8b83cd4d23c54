/*
 * Turns names and JSON from scene data into typed field values, method calls and routines on live
 * components, and writes such values back as JSON. The registry finds a TypeInfo by class name or
 * by type_index, and its methods and routines are searched by name and argument kind. Codecs check
 * the form of the JSON and store plain values at once, but hand object and component paths to
 * ctx.defer, to be resolved once the objects exist. Those deferred functions hold raw pointers to
 * the destination and the context, so neither may move or go away before they have run. A bound
 * call is checked while loading and looked up again by name at each invoke.
 */
#include "engine/core/registry.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/core/world.h"

namespace engine {

// ---- Arg

Arg Arg::of(int v) {
    // Every overload sets kind together with the one member that belongs to it, since all later
    // code decides by kind which member to read.
    Arg a;
    a.kind = ArgKind::Int;
    a.i = v;
    return a;
}
Arg Arg::of(float v) {
    Arg a;
    a.kind = ArgKind::Float;
    a.f = v;
    return a;
}
Arg Arg::of(std::string v) {
    Arg a;
    a.kind = ArgKind::String;
    a.s = std::move(v);
    return a;
}
Arg Arg::of(bool v) {
    Arg a;
    a.kind = ArgKind::Bool;
    a.b = v;
    return a;
}
Arg Arg::of(GameObject* v) {
    Arg a;
    a.kind = ArgKind::Object;
    a.obj = v;
    return a;
}
Arg Arg::of(Component* v) {
    Arg a;
    a.kind = ArgKind::Component;
    a.comp = v;
    return a;
}

// The words carry their article because they go straight into sentences, as in "taking an int not
// found".
const char* argKindName(ArgKind k) {
    switch (k) {
        case ArgKind::None: return "no argument";
        case ArgKind::Int: return "an int";
        case ArgKind::Float: return "a float";
        case ArgKind::String: return "a string";
        case ArgKind::Bool: return "a bool";
        case ArgKind::Object: return "an object";
        case ArgKind::Component: return "a component";
    }
    return "?";
}

// Text for logs and errors, not for reading back: quotes inside a string are not escaped, and a
// float such as 2.5 appears as 2.500000. Scene data is written by FieldCodec<Arg>::write instead.
std::string Arg::describe() const {
    switch (kind) {
        case ArgKind::None: return "";
        case ArgKind::Int: return std::to_string(i);
        case ArgKind::Float: return std::to_string(f);
        case ArgKind::String: return "\"" + s + "\"";
        case ArgKind::Bool: return b ? "true" : "false";
        case ArgKind::Object: return obj ? obj->path() : "null";
        case ArgKind::Component: return comp ? comp->gameObject().path() + ":" + comp->typeName() : "null";
    }
    return "";
}

// ---- TypeInfo

const FieldInfo* TypeInfo::field(std::string_view n) const {
    for (const auto& f : fields)
        if (f.name == n) return &f;
    return nullptr;
}

namespace {
// Tells whether a value of one kind may stand in for another: Int for Float and Float for Int,
// nothing else. Equal kinds give false, as pick has already matched those when it asks.
bool converts(ArgKind from, ArgKind to) {
    return (from == ArgKind::Int && to == ArgKind::Float) || (from == ArgKind::Float && to == ArgKind::Int);
}
// An entry of the exact kind wins at once. Otherwise a number may go to the other number kind,
// provided the name has a single entry: with just f(int), a Float argument finds it, but with
// f(int) and f(string) the count is 2 and a Float argument finds nothing. The result points into
// the list, so it lasts only until the list is changed.
template <class Info>
const Info* pick(const std::vector<Info>& list, std::string_view n, ArgKind kind) {
    const Info* only = nullptr;
    int count = 0;
    for (const auto& m : list)
        if (m.name == n) {
            if (m.kind == kind) return &m;
            only = &m;
            ++count;
        }
    if (count == 1 && converts(kind, only->kind)) return only;
    return nullptr;
}
}  // namespace

const MethodInfo* TypeInfo::method(std::string_view n, ArgKind kind) const { return pick(methods, n, kind); }

// Looks at the name alone, whatever the argument kind. Callers use it to settle which component a
// call belongs to before asking whether the argument fits.
bool TypeInfo::hasMethod(std::string_view n) const {
    return std::any_of(methods.begin(), methods.end(), [&](const MethodInfo& m) { return m.name == n; });
}

const RoutineInfo* TypeInfo::routine(std::string_view n, ArgKind kind) const { return pick(routines, n, kind); }

// ---- Registry

Registry& Registry::global() {
    // Built on first use, so registration may run from another file's static initialisers.
    static Registry r;
    return r;
}

// Takes ownership of info. When the class is already registered the new info is dropped and the
// earlier entry returned, so callers must go on with the returned reference and not with a pointer
// to what they passed in.
TypeInfo& Registry::insert(std::unique_ptr<TypeInfo> info) {
    auto it = byName_.find(info->name);
    if (it != byName_.end()) {
        // The same class again (every folder's register function registers what it builds on, so
        // a program calls some of them more than once): nothing changes. Another class under a
        // taken name would make scene files build whichever registered first, so it is refused.
        if (it->second->type == info->type) return *it->second;
        throw std::logic_error("component type name '" + info->name + "' is already registered for another class");
    }
    // Kept because info is empty after the move below. The name map owns the TypeInfo and the type
    // map merely points to it.
    TypeInfo* raw = info.get();
    byType_[raw->type] = raw;
    byName_.emplace(raw->name, std::move(info));
    return *raw;
}

const TypeInfo* Registry::find(std::string_view name) const {
    auto it = byName_.find(name);
    return it == byName_.end() ? nullptr : it->second.get();
}

const TypeInfo* Registry::find(std::type_index type) const {
    auto it = byType_.find(type);
    return it == byType_.end() ? nullptr : it->second;
}

std::vector<std::string> Registry::names() const {
    std::vector<std::string> out;
    for (const auto& [n, _] : byName_) out.push_back(n);
    return out;
}

// False means either that no method fits or that the method threw; the log line tells which. A
// std::exception stops here, so one failing component does not unwind its caller.
bool callMethod(Component& c, std::string_view method, const Arg& arg) {
    const TypeInfo* info = c.typeInfo();
    const MethodInfo* m = info ? info->method(method, arg.kind) : nullptr;
    if (!m) {
        log("Method " + c.typeName() + "." + std::string(method) + " taking " + argKindName(arg.kind) +
            " not found.");
        return false;
    }
    bool ok = true;
    try {
        // The argument is passed as it came, so where the lookup let an Int stand for a Float or
        // the reverse, the conversion is left to call.
        m->call(c, arg);
    } catch (const std::exception& e) {
        log("Exception in " + c.typeName() + "." + std::string(method) + ": " + e.what());
        ok = false;
    }
    return ok;
}

// An empty Routine comes back both when the name is unknown and when making it threw. found
// separates the two: it is false in the first case and true in the second. An unknown name is not
// logged here, so the caller has to report it. Exceptions raised after make has returned are not
// caught here.
Routine makeRoutine(Component& c, std::string_view name, const Arg& arg, bool* found) {
    const TypeInfo* info = c.typeInfo();
    const RoutineInfo* r = info ? info->routine(name, arg.kind) : nullptr;
    if (found) *found = r != nullptr;
    if (!r) return {};
    try {
        return r->make(c, arg);
    } catch (const std::exception& e) {
        log("Exception in " + c.typeName() + "." + std::string(name) + ": " + e.what());
        return {};
    }
}

// ---- MethodCall

namespace {

// The calls of the scene manager that scene data can bind.
struct SceneManagerCall {
    std::string_view method;
    ArgKind kind;
    void (*call)(World&, const Arg&);
};
// A new row is all it takes to make another call bindable: the check at load, the list in its
// error message and invoke all read this table.
constexpr SceneManagerCall kSceneManagerCalls[] = {
    {"LoadScene", ArgKind::String, [](World& w, const Arg& a) { w.loadScene(a.s); }},
};

// The kind must match exactly; unlike a component's methods, these calls accept no Int for a Float
// or the reverse.
const SceneManagerCall* sceneManagerCall(std::string_view method, ArgKind kind) {
    for (const auto& c : kSceneManagerCalls)
        if (c.method == method && c.kind == kind) return &c;
    return nullptr;
}

}  // namespace

bool MethodCall::invoke() const {
    // Also null when the target was destroyed after loading. A scene manager call needs a target
    // too, since it acts on the world that object is in.
    GameObject* g = target.get();
    if (!g) {
        log("Call of " + method + " has no target.");
        return false;
    }
    if (component == kSceneManager) {
        // The loader checked the call; a call built in code may still name none.
        const SceneManagerCall* c = sceneManagerCall(method, arg.kind);
        if (!c) {
            log("Call of SceneManager." + method + " taking " + argKindName(arg.kind) + ": the scene manager has no such call.");
            return false;
        }
        // This does not pass through callMethod, so an exception from the call reaches whoever
        // called invoke.
        c->call(g->world(), arg);
        return true;
    }
    // The first component that has the method name takes the call, and the search ends there even
    // if the argument does not fit or the method throws. An empty component name lets any
    // registered type match, so of two components that both have the method just the first is
    // called.
    for (Component* c : g->getComponents<Component>()) {
        const TypeInfo* info = c->typeInfo();
        if (!info) continue;
        if (!component.empty() && info->name != component) continue;
        if (info->hasMethod(method)) return callMethod(*c, method, arg);
    }
    log("Call of " + (component.empty() ? std::string() : component + ".") + method + " on " + g->path() +
        ": no component has that method.");
    return false;
}

// Converts without loss or throws: 3.0 gives 3, while 2.5 and 2147483648.0 are refused. Infinity
// passes the floor test but fails the range, and NaN fails each comparison, which is why the
// condition is written as a negated "all hold".
int intArgOf(float f) {
    // The limits are compared as doubles because a float cannot hold 2147483647: it would round to
    // 2147483648 and let through a value whose cast is undefined.
    double d = f;
    if (!(std::floor(d) == d && d >= -2147483648.0 && d <= 2147483647.0))
        throw std::invalid_argument("the argument " + Arg::of(f).describe() + " is no integer in the int range");
    return static_cast<int>(d);
}

// ---- LoadContext

GameObject* LoadContext::resolve(const std::string& path) const {
    // An empty rest stands for the starting object itself, so "/A" and "/A/" both give the root A.
    auto walk = [](GameObject* from, std::string_view rest) -> GameObject* {
        if (rest.empty()) return from;
        Transform* t = from->transform().find(rest);
        return t ? &t->gameObject() : nullptr;
    };
    if (path.empty()) return nullptr;
    // For "/A/B/C" the root name is "A" and the rest "B/C". Roots may share a name, so each one
    // called "A" is tried until the rest is found below it. An absolute path that fails does not
    // fall back to self.
    if (path[0] == '/') {
        std::string_view p(path);
        p.remove_prefix(1);
        std::size_t slash = p.find('/');
        std::string_view rootName = p.substr(0, slash);
        std::string_view rest = slash == std::string_view::npos ? std::string_view{} : p.substr(slash + 1);
        for (GameObject* r : roots)
            if (r->name == rootName)
                if (GameObject* g = walk(r, rest)) return g;
        return nullptr;
    }
    if (!self) return nullptr;
    std::string_view p(path);
    if (p == ".") return self;
    // "./B" and "B" mean the same, and "./" alone leaves an empty path, which gives self.
    if (p.rfind("./", 0) == 0) p.remove_prefix(2);
    return walk(self, p);
}

// Gives the place for an error message, such as "level.json: object /A/B, component Drag, field
// 'x'", leaving out component and field while they are empty.
std::string LoadContext::where() const {
    std::string w = file + ": object " + objectPath;
    if (!component.empty()) w += ", component " + component;
    if (!field.empty()) w += ", field '" + field + "'";
    return w;
}

// ---- codecs

std::string jsonKind(const Json& j) {
    // Integers and fractions get different words so that a message like "expected an integer, got
    // a number 2.5" makes sense.
    switch (j.type()) {
        case Json::value_t::null: return "null";
        case Json::value_t::boolean: return "a boolean";
        case Json::value_t::number_integer:
        case Json::value_t::number_unsigned: return "an integer";
        case Json::value_t::number_float: return "a number";
        case Json::value_t::string: return "a text";
        case Json::value_t::array: return "a list";
        case Json::value_t::object: return "an object";
        default: return "another value";
    }
}

std::string quoteJson(const Json& j) {
    constexpr std::size_t kMax = 80;
    // Written on one line, with invalid UTF-8 replaced: the default handler would throw and hide
    // the error being reported.
    std::string text = j.dump(-1, ' ', false, Json::error_handler_t::replace);
    if (text.size() > kMax) text = text.substr(0, kMax) + "...";
    return text;
}

void throwExpected(const char* what, const Json& got) {
    throw FieldError(std::string("expected ") + what + ", got " + jsonKind(got) + " " + quoteJson(got));
}

// Accepts a float without a fraction, so 3.0 reads as 3 and 2.5 is refused. The range is tested
// before the cast, which would be undefined outside it; a double holds every 32-bit int exactly.
// On failure out keeps its value.
void FieldCodec<int>::read(const Json& j, int& out, LoadContext&) {
    if (!j.is_number_integer() && !(j.is_number_float() && std::floor(j.get<double>()) == j.get<double>()))
        throwExpected("an integer", j);
    double d = j.get<double>();
    if (d > 2147483647.0 || d < -2147483648.0) throwExpected("an integer in range", j);
    out = static_cast<int>(d);
}

namespace {
// Entries the list lacks leave out untouched, so callers preset their defaults there. out needs
// room for maxN floats. Callers pass a local array, so a bad entry halfway through does not leave
// a field half changed.
void readFloats(const Json& j, float* out, std::size_t minN, std::size_t maxN, const char* what) {
    if (!j.is_array() || j.size() < minN || j.size() > maxN) throwExpected(what, j);
    for (std::size_t i = 0; i < j.size(); ++i) {
        if (!j[i].is_number()) throwExpected(what, j);
        out[i] = jsonFloat(j[i]);
    }
}
}  // namespace

void FieldCodec<Vector2>::read(const Json& j, Vector2& out, LoadContext&) {
    float v[2] = {0, 0};
    readFloats(j, v, 2, 2, "[x, y]");
    out = {v[0], v[1]};
}

// A list of two sets z to 0; it does not keep the z the field had before.
void FieldCodec<Vector3>::read(const Json& j, Vector3& out, LoadContext&) {
    float v[3] = {0, 0, 0};
    readFloats(j, v, 2, 3, "[x, y] or [x, y, z]");
    out = {v[0], v[1], v[2]};
}

void FieldCodec<Color>::read(const Json& j, Color& out, LoadContext&) {
    if (j.is_string()) {
        std::string s = j.get<std::string>();
        // Seven characters are #rrggbb and nine add alpha. Checking every digit first matters
        // because stoi would accept a part like "1g" as 1 and throw on "gg".
        if ((s.size() == 7 || s.size() == 9) && s[0] == '#' &&
            s.find_first_not_of("0123456789abcdefABCDEF", 1) == std::string::npos) {
            // Colour i is the two digits from position 1 + 2 * i: "#ff8000" gives 255, 128 and 0,
            // so about 1, 0.502 and 0, with alpha 1 as no fourth pair is there.
            auto byte = [&](int i) { return static_cast<float>(std::stoi(s.substr(1 + 2 * i, 2), nullptr, 16)) / 255.0f; };
            out = {byte(0), byte(1), byte(2), s.size() == 9 ? byte(3) : 1.0f};
            return;
        }
        throwExpected("a colour [r, g, b, a] or \"#rrggbb\"", j);
    }
    // The preset alpha of 1 makes a list of three opaque.
    float v[4] = {0, 0, 0, 1};
    readFloats(j, v, 3, 4, "a colour [r, g, b, a] or \"#rrggbb\"");
    out = {v[0], v[1], v[2], v[3]};
}

// A lone number is a turn about z, the usual case in 2D; a list must have all three angles.
void FieldCodec<Quaternion>::read(const Json& j, Quaternion& out, LoadContext&) {
    if (j.is_number()) {
        out = Quaternion::Euler(0, 0, jsonFloat(j));
        return;
    }
    float v[3] = {0, 0, 0};
    readFloats(j, v, 3, 3, "Euler angles [x, y, z] or a z angle");
    out = Quaternion::Euler(v[0], v[1], v[2]);
}

// The list form is used even for a rotation that was read from a single number.
Json FieldCodec<Quaternion>::write(Quaternion q) {
    Vector3 e = q.eulerAngles();
    return Json::array({e.x, e.y, e.z});
}

// The integer test comes before the general number test, so 2 becomes an Int and 2.0 a Float. That
// choice decides which overload a call finds.
void FieldCodec<Arg>::read(const Json& j, Arg& out, LoadContext& ctx) {
    if (j.is_null()) out = Arg{};
    else if (j.is_boolean()) out = Arg::of(j.get<bool>());
    else if (j.is_number_integer()) {
        int i = 0;
        FieldCodec<int>::read(j, i, ctx);  // an integer in the int range
        out = Arg::of(i);
    }
    else if (j.is_number()) out = Arg::of(jsonFloat(j));
    else if (j.is_string()) out = Arg::of(j.get<std::string>());
    else if (j.is_object() && j.contains("object") && j["object"].is_string()) {
        out = Arg{};
        // The kind is set now although the object is resolved later, because the MethodCall codec
        // looks at it as soon as this returns.
        out.kind = ArgKind::Object;
        std::string path = j["object"].get<std::string>();
        Arg* dst = &out;
        LoadContext* c = &ctx;
        ctx.defer([dst, c, path] {
            GameObject* g = c->resolve(path);
            if (!g) throw FieldError("no object at path '" + path + "'");
            dst->obj = g;
        });
    } else if (j.is_object() && j.contains("component") && j["component"].is_string() && j.contains("path")) {
        out = Arg{};
        out.kind = ArgKind::Component;
        std::string path = j["path"].get<std::string>();
        std::string type = j["component"].get<std::string>();
        Arg* dst = &out;
        LoadContext* c = &ctx;
        // The type name must be equal, and the first component that has it is taken.
        ctx.defer([dst, c, path, type] {
            GameObject* g = c->resolve(path);
            if (!g) throw FieldError("no object at path '" + path + "'");
            for (Component* comp : g->getComponents<Component>())
                if (comp->typeName() == type) {
                    dst->comp = comp;
                    return;
                }
            throw FieldError("object '" + path + "' has no " + type);
        });
    } else {
        throwExpected("an argument (number, text, bool, {\"object\": path} or {\"path\", \"component\"})", j);
    }
}

// The kind of a number survives being written and read again: Int 2 becomes 2 and Float 2 becomes
// 2.0.
Json FieldCodec<Arg>::write(const Arg& a) {
    switch (a.kind) {
        case ArgKind::None: return nullptr;
        case ArgKind::Int: return a.i;
        case ArgKind::Float: return a.f;
        case ArgKind::String: return a.s;
        case ArgKind::Bool: return a.b;
        case ArgKind::Object: return Json{{"object", a.obj ? a.obj->path() : ""}};
        case ArgKind::Component:
            return Json{{"path", a.comp ? a.comp->gameObject().path() : ""},
                        {"component", a.comp ? a.comp->typeName() : ""}};
    }
    return nullptr;
}

void FieldCodec<Ref<GameObject>>::read(const Json& j, Ref<GameObject>& out, LoadContext& ctx) {
    // Cleared first, so the reference is absent for null and until the path is resolved, rather
    // than still naming an earlier object.
    out.reset();
    if (j.is_null()) return;
    if (!j.is_string()) throwExpected("an object path", j);
    std::string path = j.get<std::string>();
    Ref<GameObject>* dst = &out;
    LoadContext* c = &ctx;
    ctx.defer([dst, c, path] {
        GameObject* g = c->resolve(path);
        if (!g) throw FieldError("no object at path '" + path + "'");
        dst->reset(g);
    });
}

Json FieldCodec<Ref<GameObject>>::write(const Ref<GameObject>& r) {
    GameObject* g = r.get();
    return g ? Json(g->path()) : Json(nullptr);
}

// assign does the typed part: it returns true if it took the component, and the first one taken
// ends the search. type serves only to name the wanted class in the error.
void readComponentRef(const Json& j, LoadContext& ctx, const std::type_info& type,
                      std::function<bool(Component*)> assign) {
    if (j.is_null()) return;
    if (!j.is_string()) throwExpected("an object path", j);
    std::string path = j.get<std::string>();
    LoadContext* c = &ctx;
    const TypeInfo* info = Registry::global().find(std::type_index(type));
    std::string typeName = info ? info->name : "component";
    ctx.defer([c, path, typeName, assign = std::move(assign)] {
        GameObject* g = c->resolve(path);
        if (!g) throw FieldError("no object at path '" + path + "'");
        for (Component* comp : g->getComponents<Component>())
            if (assign(comp)) return;
        throw FieldError("object '" + path + "' has no " + typeName);
    });
}

// Only the object's path is written, as the field's own type picks the component on reading. With
// two of that type on one object, reading gives the first.
Json writeComponentRef(const Component* c) {
    return c ? Json(c->gameObject().path()) : Json(nullptr);
}

// The elements of a vector<bool> are packed bits that no bool& can refer to, so each is read into
// a local first.
void FieldCodec<std::vector<bool>>::read(const Json& j, std::vector<bool>& out, LoadContext& ctx) {
    if (!j.is_array()) throwExpected("a list", j);
    out.clear();
    for (const auto& e : j) {
        bool b = false;
        FieldCodec<bool>::read(e, b, ctx);
        out.push_back(b);
    }
}

Json FieldCodec<std::vector<bool>>::write(const std::vector<bool>& v) {
    Json a = Json::array();
    for (bool b : v) a.push_back(b);
    return a;
}

void FieldCodec<MethodCall>::read(const Json& j, MethodCall& out, LoadContext& ctx) {
    if (!j.is_object() || !j.contains("method") || !j["method"].is_string())
        throwExpected("a call {\"target\": path, \"method\": name, \"arg\": value}", j);
    // Unknown keys are refused so that a slip such as "args" is reported instead of giving a call
    // without its argument.
    for (auto& [k, v] : j.items())
        if (k != "target" && k != "method" && k != "arg" && k != "component")
            throw FieldError("unknown key '" + k + "' in a call");
    out.method = j["method"].get<std::string>();
    if (j.contains("component")) FieldCodec<std::string>::read(j["component"], out.component, ctx);
    if (j.contains("arg")) FieldCodec<Arg>::read(j["arg"], out.arg, ctx);
    if (j.contains("target")) FieldCodec<Ref<GameObject>>::read(j["target"], out.target, ctx);
    else out.target = ctx.self;
    if (out.component == MethodCall::kSceneManager) {
        if (sceneManagerCall(out.method, out.arg.kind)) return;
        std::string calls;
        for (const auto& c : kSceneManagerCalls)
            calls += (calls.empty() ? "" : ", ") + std::string(c.method) + " (" + argKindName(c.kind) + ")";
        throw FieldError("the scene manager has no call " + out.method + " taking " + argKindName(out.arg.kind) +
                         "; its calls: " + calls);
    }
    // An Int argument needs no such check, as the Arg codec has already held it to the int range.
    if (out.arg.kind != ArgKind::Float) return;
    // A float argument for a method that takes an int must be a whole number in range; checked
    // once the target exists.
    const MethodCall* call = &out;
    // Queued after the target's own lookup, whose result it reads.
    ctx.defer([call] {
        GameObject* g = call->target.get();
        if (!g) return;
        // Follows the same search as invoke, so the method checked is the one that will be called.
        for (Component* c : g->getComponents<Component>()) {
            const TypeInfo* info = c->typeInfo();
            if (!info || (!call->component.empty() && info->name != call->component)) continue;
            // Asking for Float and getting an Int entry means the lookup relied on conversion.
            // There an argument of 2.0 passes and 2.5 is reported at load instead of failing when
            // the call is made.
            const MethodInfo* m = info->method(call->method, ArgKind::Float);
            if (m && m->kind == ArgKind::Int) {
                try {
                    intArgOf(call->arg.f);
                } catch (const std::invalid_argument&) {
                    throw FieldError(info->name + "." + call->method + " takes an integer: expected an integer in the int range, got " +
                                     call->arg.describe());
                }
            }
            if (info->hasMethod(call->method)) return;
        }
    });
}

// An absent target is still written, as null, because a missing key would be read as the object
// that holds the call. An empty component and an absent argument can be left out.
Json FieldCodec<MethodCall>::write(const MethodCall& m) {
    Json j{{"target", FieldCodec<Ref<GameObject>>::write(m.target)}, {"method", m.method}};
    if (!m.component.empty()) j["component"] = m.component;
    if (m.arg.kind != ArgKind::None) j["arg"] = FieldCodec<Arg>::write(m.arg);
    return j;
}

// The plain assignment leaves the target and the argument pointing at the source's objects, so
// each is then passed through remap. A reference added to MethodCall or Arg needs the same step.
void FieldCodec<MethodCall>::copy(MethodCall& dst, const MethodCall& src, const CopyContext& ctx) {
    dst = src;
    dst.target = ctx.remap(src.target);
    dst.arg.obj = ctx.remap(src.arg.obj);
    dst.arg.comp = ctx.remap(src.arg.comp);
}

}  // namespace engine
