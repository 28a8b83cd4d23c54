#include "engine/core/scene_loader.h"

#include <unordered_set>

namespace engine {

Json parseSceneText(std::string_view text, const std::string& file) {
    // The depth is checked on the text first, in one pass, so no deep value is ever built.
    int depth = 0, line = 1;
    bool inString = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (c == '\n') ++line;
        if (inString) {
            if (c == '\\') ++i;
            else if (c == '"') inString = false;
            continue;
        }
        if (c == '"') inString = true;
        else if (c == '[' || c == '{') {
            if (++depth > kMaxSceneDepth)
                throw SceneLoadError(file + ":" + std::to_string(line) + ": arrays and objects nest deeper than " +
                                     std::to_string(kMaxSceneDepth) + " levels");
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
    try {
        return Json::parse(text);
    } catch (const std::exception& e) {
        throw SceneLoadError(file + ": " + e.what());
    }
}

class SceneLoader {
public:
    SceneLoader(World& w, std::string file) : world_(w) { ctx_.file = std::move(file); }

    std::string build(const Json& scene, std::vector<GameObject*>& roots) {
        if (!scene.is_object()) fail("the scene must be a JSON object");
        for (auto& [k, v] : scene.items())
            if (k != "name" && k != "camera" && k != "objects") fail("unknown key '" + k + "' at the top of the scene");
        if (!scene.contains("name") || !scene["name"].is_string()) fail("the scene needs a \"name\" text");
        std::string name = scene["name"].get<std::string>();
        if (scene.contains("camera")) {
            const Json& cam = scene["camera"];
            if (!cam.is_object()) fail("\"camera\" must be an object of Camera fields");
            // Kept in the loader: its fields are read after the whole tree is built.
            Json& obj = cameraObject_;
            obj = Json{{"name", "Main Camera"}, {"tag", "MainCamera"}, {"position", Json::array({0, 0, -10})}};
            Json comp = Json::object();
            comp["type"] = "Camera";
            for (auto& [k, v] : cam.items()) {
                if (k == "position") obj["position"] = v;
                else comp[k] = v;
            }
            obj["components"] = Json::array({comp});
            roots.push_back(buildObject(obj, nullptr, ""));
        }
        if (scene.contains("objects")) {
            if (!scene["objects"].is_array()) fail("\"objects\" must be a list");
            for (const auto& o : scene["objects"]) roots.push_back(buildObject(o, nullptr, ""));
        }
        ctx_.roots = roots;
        for (auto& [comp, fields, path] : fieldsToRead_) readFields(*comp, *fields, path);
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
                    throw SceneLoadError(ctx_.file + ": object " + c->gameObject().path() + ", component " + info->name +
                                         ": " + *msg);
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

    // Fields are read once the whole tree exists, so relative paths and checks see every object.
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
    std::vector<PendingFields> fieldsToRead_;
    Json cameraObject_;  // the object built from the scene's "camera" entry
};

void World::loadSceneFromJson(const Json& scene, const std::string& file) {
    std::vector<GameObject*> roots;
    std::string name;
    std::size_t before = objects_.size();
    try {
        SceneLoader loader(*this, file);
        name = loader.build(scene, roots);
    } catch (...) {
        // Nothing of the new scene ever woke: drop it silently and keep the current scene.
        for (std::size_t i = before; i < objects_.size(); ++i) objects_[i]->destroyed_ = true;
        GameObject::hierarchyChanged();
        objects_.resize(before);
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
