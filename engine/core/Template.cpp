/*
 * Turns JSON into trees of game objects and back, and makes copies of objects by the same route.
 * Building has two passes: BuildNode creates the nodes and reads their fields while the reader
 * queues the references, then ResolveAll looks these up once the root is known. Copying a live
 * object writes it to JSON and builds that again, so its inner references land in the copy. The
 * trees stay detached until World links them, and Instantiate places a copy between linking and
 * waking it.
 */
#include "engine/core/Template.h"

#include <nlohmann/json.hpp>
#include <functional>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"

namespace engine {

using nlohmann::json;

namespace {

// A text field of a JSON object; `fallback` when the field is missing, is not text, or `j` is no object.
std::string TextOr(const json& j, const char* key, std::string fallback) {
    if (!j.is_object()) return fallback;
    auto it = j.find(key);
    return it != j.end() && it->is_string() ? it->get<std::string>() : fallback;
}

// "Name" or "Name[k]" (the k-th child of that name).
struct PathPart {
    // A view into the caller's path text, which must outlive this part.
    std::string_view name;
    size_t index = 0;
};

// Splits off an index only when the brackets at the end hold nothing but digits: "Slot[2]" gives
// "Slot" and 2, while "Slot", "Slot[]" and "Slot[x]" stay whole names with index 0.
PathPart ParsePart(std::string_view part) {
    PathPart p{part, 0};
    if (!part.empty() && part.back() == ']') {
        size_t open = part.rfind('[');
        if (open != std::string_view::npos) {
            size_t k = 0;
            bool ok = open + 1 < part.size() - 1;
            for (size_t i = open + 1; i + 1 < part.size(); ++i) {
                if (part[i] < '0' || part[i] > '9') ok = false;
                else k = k * 10 + static_cast<size_t>(part[i] - '0');
            }
            if (ok) p = {part.substr(0, open), k};
        }
    }
    return p;
}

// Walks down one name at a time. An empty path gives the root itself, empty parts and "." are
// skipped, and a missing child ends the walk with null.
GameObject* FindByPath(GameObject* root, std::string_view path) {
    GameObject* current = root;
    while (!path.empty() && current) {
        size_t slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
        if (part.empty() || part == ".") continue;
        PathPart p = ParsePart(part);
        GameObject* next = nullptr;
        size_t seen = 0;
        for (size_t i = 0; i < current->childCount(); ++i) {
            GameObject* child = current->GetChild(i);
            // The counter moves only on a name match, so the index counts children of that name
            // and not all children: "Slot[1]" is the second "Slot", whatever stands between the
            // two.
            if (child->name() == p.name && seen++ == p.index) {
                next = child;
                break;
            }
        }
        current = next;
    }
    return current;
}

// Collects the names from the target up to the root and joins them in reverse. The index is the
// number of earlier siblings with the same name and is left out when 0, so three children "Slot"
// become "Slot", "Slot[1]" and "Slot[2]", the form FindByPath reads. The root itself gives an
// empty text.
std::string PathOf(const GameObject* root, const GameObject* target) {
    std::vector<std::string> parts;
    for (const GameObject* go = target; go && go != root; go = go->parent()) {
        size_t sameBefore = 0;
        if (const GameObject* p = go->parent()) {
            for (size_t i = 0; i < p->childCount(); ++i) {
                const GameObject* sibling = p->GetChild(i);
                if (sibling == go) break;
                if (sibling->name() == go->name()) ++sameBefore;
            }
        }
        parts.push_back(sameBefore ? go->name() + "[" + std::to_string(sameBefore) + "]" : go->name());
    }
    std::string out;
    for (auto it = parts.rbegin(); it != parts.rend(); ++it) {
        if (!out.empty()) out += '/';
        out += *it;
    }
    return out;
}

// The root counts as inside itself.
bool IsInside(const GameObject* root, const GameObject* go) {
    for (; go; go = go->parent())
        if (go == root) return true;
    return false;
}

// Chooses the form of a reference by where its target lives. The order matters: an object inside
// the written tree must become a path even if it also has a template path, or a copy would point
// back at the template and not at its own part.
class TreeWriter : public WriteContext {
public:
    explicit TreeWriter(const GameObject* root) : mRoot(root) {}

    json WriteObjectRef(const Object* object) override {
        if (!object) return nullptr;
        const GameObject* go = dynamic_cast<const GameObject*>(object);
        const Component* component = dynamic_cast<const Component*>(object);
        if (component) go = component->gameObject();
        if (go && IsInside(mRoot, go)) {
            json out = {{"ref", PathOf(mRoot, go)}};
            // The transform is named by the base type, whatever its real type, because a game
            // object has one and the reader fetches it directly; no index is needed.
            if (component && component != go->transform()) {
                const TypeInfo* type = component->GetTypeInfo();
                out["component"] = type->name;
                // Tells apart several components of one type on the same object: the second is
                // written with index 1, the first without an index.
                size_t index = 0;
                for (const auto& c : go->components()) {
                    if (c.get() == component) break;
                    if (c->GetTypeInfo() == type) ++index;
                }
                if (index) out["index"] = index;
            } else if (component) {
                out["component"] = "Transform";
            }
            return out;
        }
        if (auto* asset = dynamic_cast<const Asset*>(object); asset && !asset->resourcePath().empty())
            return {{"asset", asset->resourcePath()}};
        // Only the game object itself can stand for its template file; a component of it falls
        // through to the instance id.
        if (go && !go->templatePath().empty() && !component) return {{"asset", go->templatePath()}};
        // An id means something only while the target lives in this process. It lets a copy of a
        // live object keep its references to objects outside the copied tree.
        return {{"id", object->GetInstanceID()}};
    }

private:
    const GameObject* mRoot;
};

// Queues references during the build and resolves them at the end, since a path may lead to a node
// that is built later. SetRoot must come before ResolveAll, or every path reference fails.
class TreeReader : public ReadContext {
public:
    explicit TreeReader(std::string where) : mWhere(std::move(where)) {}

    void SetRoot(GameObject* root) { mRoot = root; }
    void SetLocation(std::string location) { mLocation = std::move(location); }
    std::string Where() const override { return mWhere + (mLocation.empty() ? "" : ": " + mLocation); }

    void ResolveObject(const json& j, const TypeInfo* wanted, std::function<void(Object*)> assign) override {
        // The location is stored as text now, because it has moved on to other nodes by the time
        // an error is logged.
        mPending.push_back({j, wanted, std::move(assign), Where()});
    }

    // Runs once the whole tree exists.
    void ResolveAll() {
        for (auto& p : mPending) p.assign(Resolve(p));
        mPending.clear();
    }

private:
    struct Pending {
        // A copy, so the entry does not depend on the JSON being read.
        json j;
        const TypeInfo* wanted;
        // Writes into a field of an object in the built tree, so that object must still exist when
        // ResolveAll runs.
        std::function<void(Object*)> assign;
        std::string where;
    };

    Object* Resolve(const Pending& p) {
        const json& j = p.j;
        if (j.is_object() && j.contains("ref") && j["ref"].is_string()) {
            GameObject* go = mRoot ? FindByPath(mRoot, j["ref"].get<std::string>()) : nullptr;
            if (!go) {
                Log::Format(LogLevel::Error, p.where, ": no object at path '", j["ref"].get<std::string>(), "'");
                return nullptr;
            }
            // A component type named in the file takes precedence over the type of the field; the
            // field's type serves short references that give only a path.
            const TypeInfo* type = p.wanted;
            if (j.contains("component") && j["component"].is_string()) {
                type = TypeRegistry::Find(j["component"].get<std::string>());
                if (!type) {
                    Log::Format(LogLevel::Error, p.where, ": unknown component type ", j["component"].dump());
                    return nullptr;
                }
            }
            // A field that takes a game object or any Object gets the game object itself.
            if (!type || type->IsA(&GameObject::StaticType()) || type == &Object::StaticType()) return go;
            if (type->IsA(&Transform::StaticType()) || type == &Component::StaticType()) {
                if (!j.contains("component") || j["component"] == "Transform") return go->transform();
            }
            size_t index = 0;
            if (auto it = j.find("index"); it != j.end() && it->is_number_unsigned()) index = it->get<size_t>();
            // Derived types match too, and the index drops only on a match: with index 1 the first
            // match compares 1 and leaves 0, and the second is returned.
            for (const auto& c : go->components())
                if (c->GetTypeInfo() && c->GetTypeInfo()->IsA(type) && index-- == 0) return c.get();
            Log::Format(LogLevel::Error, p.where, ": '", j["ref"].get<std::string>(), "' has no ", type->name);
            return nullptr;
        }
        // {"asset": path}, or a bare text: the short form used by hand-written files.
        const json* assetPath = j.is_string() ? &j : (j.is_object() && j.contains("asset") ? &j["asset"] : nullptr);
        if (assetPath && assetPath->is_string()) {
            const TypeInfo* type = p.wanted ? p.wanted : &Object::StaticType();
            Object* asset = Resources::Load(assetPath->get<std::string>(), *type);
            if (!asset) Log::Format(LogLevel::Error, p.where, ": asset '", assetPath->get<std::string>(), "' not found");
            return asset;
        }
        if (j.is_object() && j.contains("id") && j["id"].is_number_integer())
            return World::Get().FindObject(j["id"].get<int64_t>());
        Log::Format(LogLevel::Error, p.where, ": not a reference: ", j.dump());
        return nullptr;
    }

    std::string mWhere;
    std::string mLocation;
    GameObject* mRoot = nullptr;
    std::vector<Pending> mPending;
};

// The type name and the fields share one flat object, such as {"type": "Door", "speed": 2}, which
// is the shape BuildNode reads for transforms and components.
json WriteObjectFields(const TypeInfo& type, const Object* instance, WriteContext& ctx) {
    json out = json::object();
    out["type"] = type.name;
    type.ForEachField([&](const FieldInfo& f) { out[f.name] = f.write(instance, ctx); });
    return out;
}

}  // namespace

// Builds one node (and its children) of a file; references resolve through `ctx` later.
class TemplateBuilder {
public:
    // Null means the node was not built: it is no object, lies too deep or names a template that
    // cannot be loaded. A parent leaves out such a child and keeps the others; for the root the
    // whole build fails.
    static std::unique_ptr<GameObject> BuildNode(const json& j, TreeReader& ctx, std::string path, int depth) {
        if (!j.is_object()) {
            Log::Format(LogLevel::Error, ctx.Where(), ": object expected at '", path, "'");
            return nullptr;
        }
        // The root has depth 0, so 65 levels are accepted and the next one is refused together
        // with all below it.
        if (depth > 64) {
            Log::Format(LogLevel::Error, ctx.Where(), ": objects nested too deep at '", path, "'");
            return nullptr;
        }
        std::unique_ptr<GameObject> go;
        if (j.contains("template") && j["template"].is_string()) {
            std::string templatePath = j["template"].get<std::string>();
            const GameObject* source = Resources::Load<GameObject>(templatePath);
            if (!source) {
                Log::Format(LogLevel::Error, ctx.Where(), ": template '", templatePath, "' not found");
                return nullptr;
            }
            // The nested template is built by a reader of its own, which resolves its references
            // against its own root. Its inner paths therefore hold wherever the node ends up in
            // this tree.
            go = CopyTree(*source);
        } else {
            go = std::make_unique<GameObject>(TextOr(j, "name", "GameObject"));
        }
        // From here on the file's entries are laid over the node; a key that is missing or of the
        // wrong kind leaves what the template or the constructor set.
        if (j.contains("name") && j["name"].is_string()) go->SetName(j["name"].get<std::string>());
        if (j.contains("tag") && j["tag"].is_string()) go->mTag = j["tag"].get<std::string>();
        if (j.contains("layer") && j["layer"].is_number_integer()) go->mLayer = j["layer"].get<int>();
        // Set on the member directly: the node is still detached, and waking is left to the time
        // after it is linked.
        if (j.contains("active") && j["active"].is_boolean()) go->mActiveSelf = j["active"].get<bool>();
        std::string here = path.empty() ? go->name() : path + "/" + go->name();

        if (j.contains("transform") && j["transform"].is_object()) {
            const json& t = j["transform"];
            std::string typeName = TextOr(t, "type", "Transform");
            const TypeInfo* type = TypeRegistry::Find(typeName);
            if (!type || !type->IsA(&Transform::StaticType()) || !type->create) {
                Log::Format(LogLevel::Error, ctx.Where(), ": '", typeName, "' is not a transform type at '", here, "'");
            } else {
                // A transform that already has the wanted type stays, so the file's fields are
                // read into the one that came with the template.
                if (go->transform()->GetTypeInfo() != type)
                    go->ReplaceTransform(std::unique_ptr<Transform>(static_cast<Transform*>(type->create())));
                ctx.SetLocation(here + ":" + typeName);
                ReadTypeFields(*type, go->transform(), t, ctx);
            }
        }
        if (j.contains("components") && j["components"].is_array()) {
            for (const auto& cj : j["components"]) {
                std::string typeName = TextOr(cj, "type", {});
                const TypeInfo* type = TypeRegistry::Find(typeName);
                if (!type || !type->create || !type->IsA(&Component::StaticType())) {
                    Log::Format(LogLevel::Error, ctx.Where(), ": unknown component type '", typeName, "' at '", here, "'");
                    // An unknown type costs only this component; the rest of the node is still
                    // built.
                    continue;
                }
                std::unique_ptr<Component> c(static_cast<Component*>(type->create()));
                // The owner is set before the fields are read, so code that runs during the
                // reading can already reach the game object.
                c->mGameObject = go.get();
                ctx.SetLocation(here + ":" + typeName);
                ReadTypeFields(*type, c.get(), cj, ctx);
                // Added behind the components a template brought along. An entry here creates a
                // new component and does not change one of the template's.
                go->mComponents.push_back(std::move(c));
            }
        }
        if (j.contains("children") && j["children"].is_array()) {
            for (const auto& child : j["children"]) {
                auto built = BuildNode(child, ctx, here, depth + 1);
                if (!built) continue;
                built->mParent = go.get();
                // Children are held by pointer, so a growing list does not move the objects that
                // queued references will write into.
                go->mChildren.push_back(std::move(built));
            }
        }
        // Otherwise a message about the next node would name the last component read here.
        ctx.SetLocation({});
        return go;
    }

    // A detached copy of a tree, through its source JSON when it has one.
    static std::unique_ptr<GameObject> CopyTree(const GameObject& original) {
        // Holding the pointer keeps the JSON alive during the build. The copy is not given this
        // source, so copying an instance again writes out its current state, while a template with
        // a source is rebuilt from that source.
        std::shared_ptr<const json> source = original.mTemplateSource;
        json written;
        // Writing turns references inside the tree into paths, which then lead into the copy;
        // references to the outside become asset paths or ids and still lead to the same objects.
        if (!source) written = TemplateIO::Write(original);
        const json& j = source ? *source : written;
        TreeReader ctx(original.templatePath().empty() ? original.name() : original.templatePath());
        auto copy = BuildNode(j, ctx, {}, 0);
        if (!copy) return nullptr;
        ctx.SetRoot(copy.get());
        // Must happen before the return: the queue ends with the local reader, and references not
        // resolved by then would stay unset.
        ctx.ResolveAll();
        return copy;
    }

    // Writes a node in the form BuildNode reads. The default tag, layer 0 and empty lists are left
    // out, and objects being destroyed are skipped with all below them.
    static json WriteNode(const GameObject& go, TreeWriter& ctx) {
        json out = json::object();
        out["name"] = go.name();
        if (go.tag() != "Untagged") out["tag"] = go.tag();
        if (go.layer() != 0) out["layer"] = go.layer();
        out["active"] = go.activeSelf();
        out["transform"] = WriteObjectFields(*go.transform()->GetTypeInfo(), go.transform(), ctx);
        json components = json::array();
        for (const auto& c : go.components()) {
            // The transform is also in the component list but has its own key; written here too,
            // it would be built a second time.
            if (c.get() == go.transform() || c->IsDestroying()) continue;
            const TypeInfo* type = c->GetTypeInfo();
            // A type without a create function could not be built again from the file.
            if (!type || !type->create) continue;
            components.push_back(WriteObjectFields(*type, c.get(), ctx));
        }
        if (!components.empty()) out["components"] = std::move(components);
        json children = json::array();
        for (size_t i = 0; i < go.childCount(); ++i)
            if (!go.GetChild(i)->IsDestroying()) children.push_back(WriteNode(*go.GetChild(i), ctx));
        if (!children.empty()) out["children"] = std::move(children);
        return out;
    }
};

// The result is detached and belongs to the caller; no World call links or wakes it here.
std::unique_ptr<GameObject> TemplateIO::Build(const json& j, std::string_view where) {
    TreeReader ctx{std::string(where)};
    auto root = TemplateBuilder::BuildNode(j, ctx, {}, 0);
    if (!root) return nullptr;
    ctx.SetRoot(root.get());
    ctx.ResolveAll();
    return root;
}

json TemplateIO::Write(const GameObject& root) {
    TreeWriter ctx(&root);
    return TemplateBuilder::WriteNode(root, ctx);
}

// The source makes CopyTree rebuild from this JSON instead of writing the object out; the path
// serves as the name in its messages.
void TemplateIO::SetSource(GameObject& root, std::shared_ptr<const json> source, std::string resourcePath) {
    root.mTemplateSource = std::move(source);
    root.mTemplatePath = std::move(resourcePath);
}

static GameObject* Attach(std::unique_ptr<GameObject> tree, Scene* scene, GameObject* parent) {
    return World::Get().AttachTree(std::move(tree), scene, parent);
}

GameObject* TemplateIO::BuildInto(const json& j, std::string_view where, Scene* scene, GameObject* parent) {
    auto tree = Build(j, where);
    if (!tree) return nullptr;
    return Attach(std::move(tree), scene, parent);
}

namespace {
struct Placement {
    Vector3 position;
    Quaternion rotation;
};

// Copies `original` under `parent`, places the copy (at `at` in world space when given) and only then
// wakes it, so its Awake and OnEnable see where it stands. Null when a wake hook destroyed it.
GameObject* InstantiatePlaced(const GameObject* original, Transform* parent, bool worldPositionStays,
                              const Placement* at) {
    if (!original) {
        Log::Error("Instantiate: the original is missing");
        return nullptr;
    }
    auto copy = TemplateBuilder::CopyTree(*original);
    if (!copy) return nullptr;
    copy->SetName(original->name() + std::string(kCloneSuffix));
    GameObject* raw = copy.get();
    bool fromLive = !original->IsTemplate();
    // The pose is read before the copy is linked and woken, so hooks that move the original cannot
    // affect it.
    Vector3 worldPos = original->transform()->position();
    Quaternion worldRot = original->transform()->rotation();
    if (!parent && fromLive) {
        // Without a parent, local and world pose are the same, so the copy of a live child takes
        // the world pose. A child at local (1, 0, 0) under an unrotated, unscaled parent at (10,
        // 0, 0) gives a copy at (11, 0, 0), not at (1, 0, 0). A template keeps the pose it was
        // written with.
        raw->transform()->SetLocalPosition(worldPos);
        raw->transform()->SetLocalRotation(worldRot);
    }
    // Ownership moves to the world here; only the raw pointer is used afterwards. Linking comes
    // before placing because a world position can be turned into a local one only under the final
    // parent.
    World::Get().LinkTree(std::move(copy), nullptr, parent ? parent->gameObject() : nullptr);
    if (at) {
        raw->transform()->SetPosition(at->position);
        raw->transform()->SetRotation(at->rotation);
    } else if (parent && worldPositionStays) {
        // Without worldPositionStays the copy keeps its local pose and so stands relative to the
        // new parent.
        raw->transform()->SetPosition(worldPos);
        raw->transform()->SetRotation(worldRot);
    }
    return World::WakeTree(raw);
}
}  // namespace

GameObject* Instantiate(const GameObject* original, Transform* parent, bool worldPositionStays) {
    return InstantiatePlaced(original, parent, worldPositionStays, nullptr);
}

GameObject* Instantiate(const GameObject* original, Vector3 position, Quaternion rotation, Transform* parent) {
    const Placement at{position, rotation};
    return InstantiatePlaced(original, parent, false, &at);
}

namespace detail {
// Copies the whole game object and returns the component at the same place in the copy's list.
// Null when the copy failed, was destroyed while waking, or has too few components left.
Component* InstantiateComponent(const Component* original, Transform* parent, bool worldPositionStays) {
    if (!original || !original->gameObject()) return nullptr;
    const GameObject* go = original->gameObject();
    size_t index = 0;
    for (const auto& c : go->components()) {
        if (c.get() == original) break;
        ++index;
    }
    GameObject* copy = Instantiate(go, parent, worldPositionStays);
    if (!copy || index >= copy->components().size()) return nullptr;
    return copy->components()[index].get();
}
}  // namespace detail

std::string StripCloneSuffix(std::string_view name) {
    std::string out(name);
    // Removes each occurrence, wherever it stands: a copy of a copy carries the suffix twice and
    // loses both. The search restarts at the front, so a suffix formed by joining the remaining
    // pieces goes too.
    for (size_t at; (at = out.find(kCloneSuffix)) != std::string::npos;) out.erase(at, kCloneSuffix.size());
    return out;
}

}  // namespace engine
