// The registry: for every component class, one `describe` function lists its scene fields, its
// bindable methods and its named timed sequences under their exact names. The scene loader sets
// fields through it; button bindings, animation events, delayed calls, tween callbacks and
// startCoroutine("name") call through it. Registration is explicit (each folder's register_*).
//
//   void DiaperManager::describe(engine::Describer<DiaperManager>& d) {
//       d.field("statusSlider", &DiaperManager::statusSlider);
//       d.method("Home", &DiaperManager::Home);
//       d.routine("showTools", &DiaperManager::showTools);
//   }
//
// Field kinds are handled by FieldCodec<T> specialisations (numbers, texts, vectors, colours,
// Refs to objects and components as scene paths, lists, enums through EnumNames<E>, MethodCall);
// modules add their own.
#pragma once
#include <cmath>
#include <functional>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/game_object.h"

namespace engine {

using Json = nlohmann::json;

// A field value of the wrong kind, an unresolved path: the loader adds file, object and field.
class FieldError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The one argument a method called by name may take.
enum class ArgKind { None, Int, Float, String, Bool, Object, Component };
struct Arg {
    ArgKind kind = ArgKind::None;
    int i = 0;
    float f = 0.0f;
    std::string s;
    bool b = false;
    Ref<GameObject> obj;
    Ref<Component> comp;

    Arg() = default;
    static Arg of(int v);
    static Arg of(float v);
    static Arg of(std::string v);
    static Arg of(const char* v) { return of(std::string(v)); }
    static Arg of(bool v);
    static Arg of(GameObject* v);
    static Arg of(Component* v);
    std::string describe() const;
};
const char* argKindName(ArgKind k);

// Context of a scene load: resolves paths once every object of the scene exists.
class LoadContext {
public:
    std::string file;
    std::string objectPath;
    std::string component;
    std::string field;
    GameObject* self = nullptr;
    std::vector<GameObject*> roots;  // of the scene being loaded
    struct Deferred {
        std::string where;
        GameObject* self;
        std::function<void()> fn;
    };
    std::vector<Deferred> deferred;

    // "/A/B" from the scene's roots, "./B" or "B/C" below the current object.
    GameObject* resolve(const std::string& path) const;
    // Runs `f` once every object exists (reference fields); errors then name this place.
    void defer(std::function<void()> f) { deferred.push_back({where(), self, std::move(f)}); }
    std::string where() const;
};

// Context of Instantiate: references into the copied tree are moved onto the copies.
class CopyContext {
public:
    std::unordered_map<const Object*, Object*> map;
    template <class T>
    Ref<T> remap(const Ref<T>& r) const {
        T* p = r.get();
        if (!p) return r;
        auto it = map.find(static_cast<const Object*>(p));
        if (it == map.end()) return r;
        return Ref<T>(dynamic_cast<T*>(it->second));
    }
};

template <class E>
struct EnumNames;  // specialise: static constexpr std::pair<E, const char*> values[] = {...};

template <class T, class Enable = void>
struct FieldCodec;

// A bound call: a method by name on a component of a target object, with an optional argument.
// Used for button events, animation events and tween callbacks.
//
// With "component": "SceneManager" the call goes to the engine's scene manager rather than to a
// component, so a button loads a scene with no component of its own:
//   {"component": "SceneManager", "method": "LoadScene", "arg": "Shake"}
// requests that scene in the target's world (the bound object by default) as World::loadScene
// does: it loads at the end of the frame, and an unknown name is logged there and changes nothing.
// The loader checks that the scene manager has the method for the argument given.
struct MethodCall {
    static constexpr std::string_view kSceneManager = "SceneManager";

    Ref<GameObject> target{};
    std::string component{};  // type name; empty: the first component that has the method
    std::string method{};
    Arg arg{};
    // Calls it; logs and returns false when the target is gone or has no such method.
    bool invoke() const;
};

struct FieldInfo {
    std::string name;
    std::function<void(Component&, const Json&, LoadContext&)> read;
    std::function<Json(const Component&)> write;
    std::function<void(Component&, const Component&, const CopyContext&)> copy;
};
struct MethodInfo {
    std::string name;
    ArgKind kind;
    std::function<void(Component&, const Arg&)> call;
};
struct RoutineInfo {
    std::string name;
    ArgKind kind;
    std::function<Routine(Component&, const Arg&)> make;
};

struct TypeInfo {
    std::string name;
    std::type_index type = typeid(void);
    std::function<std::unique_ptr<Component>()> create;
    uint8_t frameHooks = kAllFrameHooks;  // which of fixedUpdate, update, lateUpdate it overrides
    bool contactHooks = true;             // whether it overrides any trigger or collision hook
    std::vector<FieldInfo> fields;
    std::vector<MethodInfo> methods;
    std::vector<RoutineInfo> routines;
    // What the scene must hold (list lengths, required children): a message when it does not.
    std::vector<std::function<std::optional<std::string>(const Component&)>> checks;

    const FieldInfo* field(std::string_view n) const;
    // The method of that name taking `kind`; else the only method of that name if the argument
    // converts (int to float); else nullptr.
    const MethodInfo* method(std::string_view n, ArgKind kind) const;
    bool hasMethod(std::string_view n) const;
    const RoutineInfo* routine(std::string_view n, ArgKind kind) const;
};

// The int a float argument stands for; throws std::invalid_argument unless it is a whole number
// within the int range.
int intArgOf(float f);

namespace detail {
template <class A>
struct ArgTraits;
template <>
struct ArgTraits<int> {
    static constexpr ArgKind kind = ArgKind::Int;
    // A float argument converts when it is a whole number within the int range.
    static int get(const Arg& a) { return a.kind == ArgKind::Float ? intArgOf(a.f) : a.i; }
};
template <>
struct ArgTraits<float> {
    static constexpr ArgKind kind = ArgKind::Float;
    static float get(const Arg& a) { return a.kind == ArgKind::Int ? static_cast<float>(a.i) : a.f; }
};
template <>
struct ArgTraits<bool> {
    static constexpr ArgKind kind = ArgKind::Bool;
    static bool get(const Arg& a) { return a.b; }
};
template <>
struct ArgTraits<std::string> {
    static constexpr ArgKind kind = ArgKind::String;
    static std::string get(const Arg& a) { return a.s; }
};
template <>
struct ArgTraits<GameObject*> {
    static constexpr ArgKind kind = ArgKind::Object;
    static GameObject* get(const Arg& a) { return &*a.obj; }
};
template <>
struct ArgTraits<GameObject&> {
    static constexpr ArgKind kind = ArgKind::Object;
    static GameObject& get(const Arg& a) { return *a.obj; }
};
template <>
struct ArgTraits<Ref<GameObject>> {
    static constexpr ArgKind kind = ArgKind::Object;
    static Ref<GameObject> get(const Arg& a) { return a.obj; }
};
template <class C>
struct ComponentArg {
    static constexpr ArgKind kind = ArgKind::Component;
    static C* get(const Arg& a) {
        Component* c = &*a.comp;
        C* t = dynamic_cast<C*>(c);
        if (!t) throw std::invalid_argument("argument is a " + c->typeName() + ", not the expected component");
        return t;
    }
};
template <class C>
struct ArgTraits<C*> : ComponentArg<C> {};
template <class C>
struct ArgTraits<C&> : ComponentArg<C> {
    static C& get(const Arg& a) { return *ComponentArg<C>::get(a); }
};
template <class C>
struct ArgTraits<Ref<C>> : ComponentArg<C> {
    static Ref<C> get(const Arg& a) { return Ref<C>(ComponentArg<C>::get(a)); }
};
template <class A>
using ArgOf = ArgTraits<std::conditional_t<std::is_same_v<std::remove_cvref_t<A>, std::string>, std::string,
                                           std::conditional_t<std::is_reference_v<A> &&
                                                                  std::is_const_v<std::remove_reference_t<A>>,
                                                              std::remove_cvref_t<A>, A>>>;
}  // namespace detail

template <class T>
class Describer {
public:
    explicit Describer(TypeInfo& info) : info_(info) {}

    template <class F, class C>
    Describer& field(std::string name, F C::*member) {
        static_assert(std::is_base_of_v<C, T>);
        FieldInfo f;
        f.name = std::move(name);
        f.read = [member](Component& c, const Json& j, LoadContext& ctx) {
            FieldCodec<F>::read(j, static_cast<T&>(c).*member, ctx);
        };
        f.write = [member](const Component& c) { return FieldCodec<F>::write(static_cast<const T&>(c).*member); };
        f.copy = [member](Component& dst, const Component& src, const CopyContext& ctx) {
            FieldCodec<F>::copy(static_cast<T&>(dst).*member, static_cast<const T&>(src).*member, ctx);
        };
        info_.fields.push_back(std::move(f));
        return *this;
    }

    // A field kept by accessors rather than a member (engine components with invariants).
    template <class F>
    Describer& property(std::string name, std::function<F(const T&)> get, std::function<void(T&, F)> set) {
        FieldInfo f;
        f.name = std::move(name);
        f.read = [set](Component& c, const Json& j, LoadContext& ctx) {
            F v{};
            FieldCodec<F>::read(j, v, ctx);
            set(static_cast<T&>(c), v);
        };
        f.write = [get](const Component& c) { return FieldCodec<F>::write(get(static_cast<const T&>(c))); };
        f.copy = [get, set](Component& dst, const Component& src, const CopyContext& ctx) {
            F v{};
            FieldCodec<F>::copy(v, get(static_cast<const T&>(src)), ctx);
            set(static_cast<T&>(dst), v);
        };
        info_.fields.push_back(std::move(f));
        return *this;
    }

    template <class R, class C>
    Describer& method(std::string name, R (C::*fn)()) {
        static_assert(std::is_base_of_v<C, T>);
        info_.methods.push_back({std::move(name), ArgKind::None,
                                 [fn](Component& c, const Arg&) { (static_cast<T&>(c).*fn)(); }});
        return *this;
    }
    template <class R, class C, class A>
    Describer& method(std::string name, R (C::*fn)(A)) {
        static_assert(std::is_base_of_v<C, T>);
        using Tr = detail::ArgOf<A>;
        info_.methods.push_back({std::move(name), Tr::kind,
                                 [fn](Component& c, const Arg& a) { (static_cast<T&>(c).*fn)(Tr::get(a)); }});
        return *this;
    }

    template <class C>
    Describer& routine(std::string name, Routine (C::*fn)()) {
        static_assert(std::is_base_of_v<C, T>);
        info_.routines.push_back(
            {std::move(name), ArgKind::None, [fn](Component& c, const Arg&) { return (static_cast<T&>(c).*fn)(); }});
        return *this;
    }
    template <class C, class A>
    Describer& routine(std::string name, Routine (C::*fn)(A)) {
        static_assert(std::is_base_of_v<C, T>);
        using Tr = detail::ArgOf<A>;
        info_.routines.push_back({std::move(name), Tr::kind, [fn](Component& c, const Arg& a) {
                                      return (static_cast<T&>(c).*fn)(Tr::get(a));
                                  }});
        return *this;
    }

    // A rule the scene must satisfy; `check` returns a message when it does not.
    Describer& require(std::function<std::optional<std::string>(const T&)> check) {
        info_.checks.push_back([check](const Component& c) { return check(static_cast<const T&>(c)); });
        return *this;
    }
    // The list field `member` must hold at least `n` entries.
    template <class F, class C>
    Describer& minSize(std::string name, F C::*member, std::size_t n) {
        return require([name, member, n](const T& c) -> std::optional<std::string> {
            if ((c.*member).size() >= n) return std::nullopt;
            return "list '" + name + "' needs at least " + std::to_string(n) + " entries, has " +
                   std::to_string((c.*member).size());
        });
    }

    // Adds the fields, methods and sequences of a base class.
    template <class B>
    Describer& inherit() {
        static_assert(std::is_base_of_v<B, T>);
        Describer<B> base(info_);
        B::describe(base);
        return *this;
    }

private:
    TypeInfo& info_;
};

template <class T>
concept Describable = requires(Describer<T>& d) { T::describe(d); };

class Registry {
public:
    static Registry& global();

    // Registers class T under `name`. Registering the same class under the same name again
    // changes nothing; a name taken by another class throws std::logic_error naming it.
    template <class T>
    TypeInfo& add(std::string name) {
        auto info = std::make_unique<TypeInfo>();
        info->name = std::move(name);
        info->type = typeid(T);
        info->create = [] { return std::unique_ptr<Component>(new T()); };
        info->frameHooks = frameHooksOf<T>();
        info->contactHooks = contactHooksOf<T>();
        if constexpr (Describable<T>) {
            Describer<T> d(*info);
            T::describe(d);
        }
        return insert(std::move(info));
    }

    const TypeInfo* find(std::string_view name) const;
    const TypeInfo* find(std::type_index type) const;
    std::vector<std::string> names() const;

private:
    TypeInfo& insert(std::unique_ptr<TypeInfo> info);
    std::map<std::string, std::unique_ptr<TypeInfo>, std::less<>> byName_;
    std::unordered_map<std::type_index, TypeInfo*> byType_;
};

// Calls a registered method by name on one component; logs and returns false when it has none.
bool callMethod(Component& c, std::string_view method, const Arg& arg = {});
// Creates a registered sequence by name (not started); an invalid Routine when there is none.
Routine makeRoutine(Component& c, std::string_view name, const Arg& arg, bool* found = nullptr);

// ---- field codecs -------------------------------------------------------------------------

std::string jsonKind(const Json& j);
// A value as compact JSON, cut to 80 characters (with "...") for error messages.
std::string quoteJson(const Json& j);
[[noreturn]] void throwExpected(const char* what, const Json& got);

// A JSON number as a float; throws FieldError for anything else, or for a number beyond the
// float range (whose conversion would be undefined; JSON itself holds no NaN or infinity).
inline float jsonFloat(const Json& j) {
    if (!j.is_number()) throwExpected("a number", j);
    double v = j.get<double>();
    if (!(std::fabs(v) <= static_cast<double>(std::numeric_limits<float>::max())))
        throwExpected("a number within the float range", j);
    return static_cast<float>(v);
}

template <class T>
struct DefaultCopy {
    static void copy(T& dst, const T& src, const CopyContext&) { dst = src; }
};

template <>
struct FieldCodec<bool> : DefaultCopy<bool> {
    static void read(const Json& j, bool& out, LoadContext&) {
        if (!j.is_boolean()) throwExpected("true or false", j);
        out = j.get<bool>();
    }
    static Json write(bool v) { return v; }
};
template <>
struct FieldCodec<int> : DefaultCopy<int> {
    static void read(const Json& j, int& out, LoadContext&);
    static Json write(int v) { return v; }
};
template <>
struct FieldCodec<float> : DefaultCopy<float> {
    static void read(const Json& j, float& out, LoadContext&) {
        out = jsonFloat(j);
    }
    static Json write(float v) { return v; }
};
template <>
struct FieldCodec<std::string> : DefaultCopy<std::string> {
    static void read(const Json& j, std::string& out, LoadContext&) {
        if (!j.is_string()) throwExpected("a text", j);
        out = j.get<std::string>();
    }
    static Json write(const std::string& v) { return v; }
};
template <>
struct FieldCodec<Vector2> : DefaultCopy<Vector2> {
    static void read(const Json& j, Vector2& out, LoadContext&);
    static Json write(Vector2 v) { return Json::array({v.x, v.y}); }
};
template <>
struct FieldCodec<Vector3> : DefaultCopy<Vector3> {
    // [x, y] or [x, y, z]
    static void read(const Json& j, Vector3& out, LoadContext&);
    static Json write(Vector3 v) { return Json::array({v.x, v.y, v.z}); }
};
template <>
struct FieldCodec<Color> : DefaultCopy<Color> {
    // [r, g, b] or [r, g, b, a], floats; or "#rrggbb" / "#rrggbbaa"
    static void read(const Json& j, Color& out, LoadContext&);
    static Json write(Color c) { return Json::array({c.r, c.g, c.b, c.a}); }
};
template <>
struct FieldCodec<Quaternion> : DefaultCopy<Quaternion> {
    // Euler degrees: a number (z) or [x, y, z]
    static void read(const Json& j, Quaternion& out, LoadContext&);
    static Json write(Quaternion q);
};
template <>
struct FieldCodec<Arg> : DefaultCopy<Arg> {
    static void read(const Json& j, Arg& out, LoadContext& ctx);
    static Json write(const Arg& a);
};

template <>
struct FieldCodec<Ref<GameObject>> {
    static void read(const Json& j, Ref<GameObject>& out, LoadContext& ctx);
    static Json write(const Ref<GameObject>& r);
    static void copy(Ref<GameObject>& dst, const Ref<GameObject>& src, const CopyContext& ctx) {
        dst = ctx.remap(src);
    }
};
void readComponentRef(const Json& j, LoadContext& ctx, const std::type_info& type,
                      std::function<bool(Component*)> assign);
Json writeComponentRef(const Component* c);
template <class C>
struct FieldCodec<Ref<C>, std::enable_if_t<std::is_base_of_v<Component, C>>> {
    static void read(const Json& j, Ref<C>& out, LoadContext& ctx) {
        out.reset();
        readComponentRef(j, ctx, typeid(C), [&out](Component* c) {
            C* t = dynamic_cast<C*>(c);
            out.reset(t);
            return t != nullptr;
        });
    }
    static Json write(const Ref<C>& r) { return writeComponentRef(r.get()); }
    static void copy(Ref<C>& dst, const Ref<C>& src, const CopyContext& ctx) { dst = ctx.remap(src); }
};
template <class E>
struct FieldCodec<E, std::enable_if_t<std::is_enum_v<E>>> : DefaultCopy<E> {
    static void read(const Json& j, E& out, LoadContext&) {
        if (j.is_string()) {
            std::string s = j.get<std::string>();
            for (auto& [v, n] : EnumNames<E>::values)
                if (equalsIgnoreCase(s, n)) {
                    out = v;
                    return;
                }
        }
        std::string names;
        for (auto& [v, n] : EnumNames<E>::values) names += (names.empty() ? "" : ", ") + std::string(n);
        throwExpected(("one of " + names).c_str(), j);
    }
    static Json write(E v) {
        for (auto& [e, n] : EnumNames<E>::values)
            if (e == v) return n;
        return static_cast<int>(v);
    }
    static bool equalsIgnoreCase(std::string_view a, std::string_view b) {
        if (a.size() != b.size()) return false;
        for (std::size_t i = 0; i < a.size(); ++i)
            if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
                return false;
        return true;
    }
};
template <class T>
struct FieldCodec<std::vector<T>> {
    static void read(const Json& j, std::vector<T>& out, LoadContext& ctx) {
        if (!j.is_array()) throwExpected("a list", j);
        out.clear();
        out.resize(j.size());  // sized first: deferred reference reads keep pointing at their element
        std::string field = ctx.field;
        for (std::size_t i = 0; i < j.size(); ++i) {
            ctx.field = field + "[" + std::to_string(i) + "]";
            FieldCodec<T>::read(j[i], out[i], ctx);
        }
        ctx.field = field;
    }
    static Json write(const std::vector<T>& v) {
        Json a = Json::array();
        for (const auto& e : v) a.push_back(FieldCodec<T>::write(e));
        return a;
    }
    static void copy(std::vector<T>& dst, const std::vector<T>& src, const CopyContext& ctx) {
        dst.clear();
        dst.resize(src.size());
        for (std::size_t i = 0; i < src.size(); ++i) FieldCodec<T>::copy(dst[i], src[i], ctx);
    }
};
template <>
struct FieldCodec<std::vector<bool>> {
    static void read(const Json& j, std::vector<bool>& out, LoadContext& ctx);
    static Json write(const std::vector<bool>& v);
    static void copy(std::vector<bool>& dst, const std::vector<bool>& src, const CopyContext&) { dst = src; }
};
template <>
struct FieldCodec<MethodCall> {
    // {"target": "/Manager", "method": "LoadScene", "arg": "Level1", "component": "MainPage"}
    static void read(const Json& j, MethodCall& out, LoadContext& ctx);
    static Json write(const MethodCall& m);
    static void copy(MethodCall& dst, const MethodCall& src, const CopyContext& ctx);
};

}  // namespace engine
