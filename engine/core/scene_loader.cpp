#include "engine/core/scene_loader.h"

#include <exception>
#include <unordered_set>

namespace engine {

namespace {

// One pass over a scene text: checks the nesting depth (so no deep value is ever built) and, when
// the text has the plain shape of a scene, finds the elements of its top-level "objects" list.
// The loader then parses, builds and drops one root object at a time, so that each object's part
// of the document is still in the cache while its fields are read and while it is freed; a whole
// document of a large scene is far larger than the cache. `skeleton` is the text with that list
// emptied. Anything unusual (no object at the top, "objects" twice or not a list, an escape in a
// top-level key, an element that is no object, stray text between elements) leaves `split` false,
// and the text is parsed whole as before. The pieces and the skeleton together are the text
// itself, so the text is valid JSON exactly when each of them is.
struct SceneText {
    bool split = false;
    std::string skeleton;
    std::vector<std::string_view> roots;
};

SceneText scanSceneText(std::string_view text, const std::string& file) {
    SceneText out;
    int depth = 0, line = 1;
    bool inString = false;
    // The split: top-level keys are strings at depth 1 followed by ':'.
    bool usable = true, stringEscaped = false, keyPending = false, keyIsObjects = false, keyEscaped = false;
    bool wantList = false, inList = false, listDone = false, wantElement = true;
    int objectsKeys = 0;
    std::size_t stringStart = 0, listOpen = 0, listClose = 0, elementStart = 0;
    std::size_t first = text.find_first_not_of(" \t\n\r");
    if (first == std::string_view::npos || text[first] != '{') usable = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (c == '\n') ++line;
        if (inString) {
            if (c == '\\') {
                stringEscaped = true;
                ++i;
            } else if (c == '"') {
                inString = false;
                if (depth == 1) {
                    keyPending = true;
                    keyEscaped = stringEscaped;
                    keyIsObjects = text.substr(stringStart, i + 1 - stringStart) == "\"objects\"";
                }
            }
            continue;
        }
        if (c == ' ' || c == '\t' || c == '\n' || c == '\r') continue;
        if (usable && depth == 2 && inList) {
            // Between the elements of the list: one comma apart, each an object.
            if (c == '{' && wantElement) {
                elementStart = i;
                wantElement = false;
            } else if (c == ',' && !wantElement) {
                wantElement = true;
            } else if (c == ']' && (!wantElement || out.roots.empty())) {
                listClose = i;
                inList = false;
                listDone = true;
            } else {
                usable = false;
            }
        } else if (usable && depth == 1) {
            if (wantList) {
                wantList = false;
                if (c == '[') {
                    listOpen = i;
                    inList = true;
                } else {
                    usable = false;
                }
            } else if (c == ':' && keyPending) {
                if (keyEscaped) usable = false;
                if (keyIsObjects) {
                    wantList = true;
                    if (++objectsKeys > 1) usable = false;
                }
            }
            if (c != '"') keyPending = false;
        }
        if (c == '"') {
            inString = true;
            stringStart = i;
            stringEscaped = false;
        } else if (c == '[' || c == '{') {
            if (++depth > kMaxSceneDepth)
                throw SceneLoadError(file + ":" + std::to_string(line) +
                                     ": arrays and objects nest deeper than " +
                                     std::to_string(kMaxSceneDepth) + " levels");
        } else if (c == ']' || c == '}') {
            --depth;
            if (usable && inList && depth == 2) {
                if (c == '}')
                    out.roots.push_back(text.substr(elementStart, i + 1 - elementStart));
                else
                    usable = false;  // an element closed by the wrong bracket
            }
        }
    }
    if (!usable || !listDone || inString || depth != 0) {
        out.roots.clear();
        return out;
    }
    out.split = true;
    out.skeleton.reserve(listOpen + 1 + text.size() - listClose);
    out.skeleton.append(text.substr(0, listOpen + 1));
    out.skeleton.append(text.substr(listClose));
    return out;
}

Json parseWhole(std::string_view text, const std::string& file) {
    try {
        return Json::parse(text);
    } catch (const std::exception& e) {
        throw SceneLoadError(file + ": " + e.what());
    }
}

}  // namespace

Json parseSceneText(std::string_view text, const std::string& file) {
    scanSceneText(text, file);
    return parseWhole(text, file);
}

class SceneLoader {
public:
    SceneLoader(World& w, std::string file) : world_(w) { ctx_.file = std::move(file); }

    // Builds the scene of `scene`; its root objects are the document's "objects" list, or, when
    // `pieces` is given, the texts of those objects (the document's own list is then empty).
    std::string build(const Json& scene, const std::vector<std::string_view>* pieces,
                      std::vector<GameObject*>& roots) {
        if (!scene.is_object()) fail("the scene must be a JSON object");
        for (auto& [k, v] : scene.items())
            if (k != "name" && k != "camera" && k != "objects")
                fail("unknown key '" + k + "' at the top of the scene");
        if (!scene.contains("name") || !scene["name"].is_string()) fail("the scene needs a \"name\" text");
        std::string name = scene["name"].get<std::string>();
        if (scene.contains("camera")) {
            const Json& cam = scene["camera"];
            if (!cam.is_object()) fail("\"camera\" must be an object of Camera fields");
            // Kept in the loader: its fields are read after its tree is built.
            Json& obj = cameraObject_;
            obj =
                Json{{"name", "Main Camera"}, {"tag", "MainCamera"}, {"position", Json::array({0, 0, -10})}};
            Json comp = Json::object();
            comp["type"] = "Camera";
            for (auto& [k, v] : cam.items()) {
                if (k == "position")
                    obj["position"] = v;
                else
                    comp[k] = v;
            }
            obj["components"] = Json::array({comp});
            addRoot(obj, roots);
        }
        if (scene.contains("objects")) {
            if (!scene["objects"].is_array()) fail("\"objects\" must be a list");
            for (const auto& o : scene["objects"]) addRoot(o, roots);
        }
        if (pieces) {
            for (std::string_view piece : *pieces) {
                Json o;
                try {
                    o = Json::parse(piece);
                } catch (const std::exception& e) {
                    // The caller reports the error of the whole text instead, with its position.
                    throw SceneLoadError(ctx_.file + ": " + e.what());
                }
                addRoot(o, roots);
            }
        }
        if (fieldError_) std::rethrow_exception(fieldError_);
        ctx_.roots = roots;
        for (auto& d : ctx_.deferred) {
            ctx_.self = d.self;
            try {
                d.fn();
            } catch (const std::exception& e) {
                throw SceneLoadError(d.where + ": " + e.what());
            }
        }
        for (Component* c : built_) {
            const TypeInfo* info = c->typeInfo();
            for (auto& check : info->checks)
                if (auto msg = check(*c))
                    throw SceneLoadError(ctx_.file + ": object " + c->gameObject().path() + ", component " +
                                         info->name + ": " + *msg);
        }
        return name;
    }

private:
    [[noreturn]] void fail(const std::string& what) {
        throw SceneLoadError(ctx_.file + (ctx_.objectPath.empty() ? "" : ": object " + ctx_.objectPath) + ": " + what);
    }

    // `parentPath` is the parent's path ("" for a root), carried down so building stays linear
    // in the depth of the tree.
    GameObject* buildObject(const Json& o, Transform* parent, const std::string& parentPath, int depth = 1) {
        if (!o.is_object() || !o.contains("name") || !o["name"].is_string()) {
            ctx_.objectPath = parentPath + "/?";
            fail("every object needs a \"name\" text");
        }
        if (depth > kMaxSceneDepth) {
            ctx_.objectPath = parentPath.substr(0, 200) + "...";
            fail("objects nest deeper than " + std::to_string(kMaxSceneDepth) + " levels");
        }
        GameObject* g = world_.createObject(o["name"].get<std::string>(), nullptr);
        g->loading_ = true;
        if (parent) {
            g->transform().parent_ = parent;
            parent->children_.push_back(&g->transform());
            GameObject::hierarchyChanged();
        }
        const std::string path = parentPath + "/" + g->name;
        ctx_.objectPath = path;
        ctx_.self = g;
        ctx_.component.clear();
        for (auto& [k, v] : o.items()) {
            ctx_.field = k;
            try {
                if (k == "name" || k == "components" || k == "children") continue;
                if (k == "tag") FieldCodec<std::string>::read(v, g->tag, ctx_);
                else if (k == "active") {
                    FieldCodec<bool>::read(v, g->activeSelf_, ctx_);
                    GameObject::hierarchyChanged();
                }
                else if (k == "layer") FieldCodec<int>::read(v, g->layer, ctx_);
                else if (k == "position") FieldCodec<Vector3>::read(v, g->transform().localPosition_, ctx_);
                else if (k == "rotation") FieldCodec<Quaternion>::read(v, g->transform().localRotation_, ctx_);
                else if (k == "scale") {
                    if (v.is_number()) {
                        float s = jsonFloat(v);
                        g->transform().localScale_ = {s, s, s};
                    } else {
                        Vector3 s{1, 1, 1};
                        FieldCodec<Vector3>::read(v, s, ctx_);
                        if (v.size() == 2) s.z = 1;
                        g->transform().localScale_ = s;
                    }
                } else {
                    ctx_.field.clear();
                    fail("unknown key '" + k + "'");
                }
            } catch (const FieldError& e) {
                fail("key '" + k + "': " + e.what());
            }
        }
        ctx_.field.clear();
        g->transform().changed();
        if (o.contains("components")) {
            if (!o["components"].is_array()) fail("\"components\" must be a list");
            for (const auto& c : o["components"]) {
                if (!c.is_object() || !c.contains("type") || !c["type"].is_string())
                    fail("every component needs a \"type\" text");
                std::string type = c["type"].get<std::string>();
                const TypeInfo* info = Registry::global().find(type);
                if (!info) fail("unknown component type '" + type + "'");
                auto comp = info->create();
                comp->typeInfo_ = info;
                Component* raw = g->attach(std::move(comp));
                built_.push_back(raw);
                fieldsToRead_.push_back({raw, &c, path});
            }
        }
        if (o.contains("children")) {
            if (!o["children"].is_array()) fail("\"children\" must be a list");
            for (const auto& ch : o["children"]) buildObject(ch, &g->transform(), path, depth + 1);
            ctx_.objectPath = path;
        }
        return g;
    }

    // A root object and its tree, then the fields of every component in that tree, in building
    // order: each setter sees its object's tree complete (a layout setter moves the children that
    // exist), and the root's part of the document is still in the cache. References to other
    // objects are resolved once every root exists (LoadContext::defer). After the first field
    // error the remaining roots are only built, so that a mistake in the structure of a later
    // object is reported first, as it would be with all fields read after the whole scene.
    void addRoot(const Json& o, std::vector<GameObject*>& roots) {
        roots.push_back(buildObject(o, nullptr, ""));
        if (!fieldError_) {
            try {
                for (auto& [comp, fields, path] : fieldsToRead_) readFields(*comp, *fields, path);
            } catch (const SceneLoadError&) {
                fieldError_ = std::current_exception();
            }
        }
        fieldsToRead_.clear();
    }

    void readFields(Component& c, const Json& j, const std::string& path) {
        const TypeInfo* info = c.typeInfo();
        GameObject& g = c.gameObject();
        ctx_.objectPath = path;
        ctx_.self = &g;
        ctx_.component = info->name;
        for (auto& [k, v] : j.items()) {
            if (k == "type") continue;
            ctx_.field = k;
            if (k == "enabled") {
                if (!c.isBehaviour()) throw SceneLoadError(ctx_.where() + ": this component has no enabled flag");
                bool on = true;
                try {
                    FieldCodec<bool>::read(v, on, ctx_);
                } catch (const FieldError& e) {
                    throw SceneLoadError(ctx_.where() + ": " + e.what());
                }
                static_cast<Behaviour&>(c).setEnabled(on);
                continue;
            }
            const FieldInfo* f = info->field(k);
            if (!f) throw SceneLoadError(ctx_.where() + ": unknown field");
            try {
                f->read(c, v, ctx_);
            } catch (const std::exception& e) {
                throw SceneLoadError(ctx_.where() + ": " + e.what());
            }
        }
        ctx_.field.clear();
        ctx_.component.clear();
    }

    World& world_;
    LoadContext ctx_;
    std::vector<Component*> built_;
    struct PendingFields {
        Component* component;
        const Json* fields;
        std::string path;
    };
    std::vector<PendingFields> fieldsToRead_;  // of the root being added
    std::exception_ptr fieldError_;            // the first field error, reported after the build
    Json cameraObject_;  // the object built from the scene's "camera" entry
};

void World::loadSceneFromJson(const Json& scene, const std::string& file) {
    loadSceneFrom(scene, nullptr, {}, file);
}

void World::loadSceneFromText(std::string_view text, const std::string& file) {
    SceneText parts = scanSceneText(text, file);
    if (!parts.split) {
        loadSceneFrom(parseWhole(text, file), nullptr, {}, file);
        return;
    }
    Json skeleton;
    try {
        skeleton = Json::parse(parts.skeleton);
    } catch (const std::exception& e) {
        parseWhole(text, file);  // throws the error with its place in the whole text
        throw SceneLoadError(file + ": " + e.what());
    }
    loadSceneFrom(skeleton, &parts.roots, text, file);
}

void World::loadSceneFrom(const Json& scene, const std::vector<std::string_view>* pieces,
                          std::string_view text, const std::string& file) {
    std::vector<GameObject*> roots;
    std::string name;
    std::size_t before = objects_.size();
    try {
        SceneLoader loader(*this, file);
        name = loader.build(scene, pieces, roots);
    } catch (...) {
        // Nothing of the new scene ever woke: drop it silently and keep the current scene.
        for (std::size_t i = before; i < objects_.size(); ++i) objects_[i]->destroyed_ = true;
        GameObject::hierarchyChanged();
        objects_.resize(before);
        // A text read in pieces may hold a syntax error further on, or one in the skeleton's
        // stead: that error, with its place in the whole text, is the one to report.
        if (pieces) parseWhole(text, file);
        throw;
    }
    unloadScene();
    activeScene_ = name;
    ++sceneLoads_;
    activateLoaded(roots);
    for (auto& s : systems_) s->sceneLoaded(*this);
    log("Scene loaded: " + name);
}

namespace {
Json dumpObject(const GameObject& g) {
    Json j;
    j["name"] = g.name;
    j["path"] = g.path();
    j["tag"] = g.tag;
    j["activeSelf"] = g.activeSelf();
    j["activeInHierarchy"] = g.activeInHierarchy();
    const Transform& t = g.transform();
    j["position"] = FieldCodec<Vector3>::write(t.position());
    j["localPosition"] = FieldCodec<Vector3>::write(t.localPosition());
    j["rotation"] = FieldCodec<Quaternion>::write(t.localRotation());
    j["scale"] = FieldCodec<Vector3>::write(t.localScale());
    Json comps = Json::array();
    for (const auto& c : g.components()) {
        if (c->destroyed() || c.get() == &t) continue;
        Json cj;
        cj["type"] = c->typeName();
        if (c->isBehaviour()) cj["enabled"] = static_cast<const Behaviour&>(*c).enabled();
        if (const TypeInfo* info = c->typeInfo())
            for (const auto& f : info->fields) {
                try {
                    cj[f.name] = f.write(*c);
                } catch (const std::exception&) {
                    cj[f.name] = nullptr;
                }
            }
        comps.push_back(cj);
    }
    j["components"] = comps;
    Json children = Json::array();
    for (const Transform* ch : t.children())
        if (ch->gameObject().alive()) children.push_back(dumpObject(ch->gameObject()));
    j["children"] = children;
    return j;
}
}  // namespace

Json dumpScene(const World& world) {
    Json j;
    j["scene"] = world.activeSceneName();
    j["frame"] = world.time().frameCount;
    j["time"] = world.time().time;
    Json objs = Json::array();
    for (GameObject* r : world.roots()) objs.push_back(dumpObject(*r));
    j["objects"] = objs;
    return j;
}

}  // namespace engine
