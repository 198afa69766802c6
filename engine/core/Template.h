#pragma once
// Object trees as JSON, and Instantiate. A template file is
//   {"name", "tag", "layer", "active", "transform": {"type": "Transform", fields...},
//    "components": [{"type": "Name", fields...}], "children": [...]}
// A child may instead be {"template": "resource/path", "name", "active", "transform": {...}} to place a
// copy of another template. References inside one file are paths inside it.
#include <memory>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/Math.h"

namespace engine {

class GameObject;
class Transform;
class Component;
class Scene;

// Copies are named after their original followed by this suffix.
inline constexpr std::string_view kCloneSuffix = "(Clone)";

class TemplateIO {
public:
    // Builds a detached template tree (in no scene; no hooks run). Logs and skips bad parts; returns
    // nullptr only when `j` is not an object.
    static std::unique_ptr<GameObject> Build(const nlohmann::json& j, std::string_view where);
    static nlohmann::json Write(const GameObject& root);
    // Builds the file's tree and places it in `scene` (or under `parent`), waking it.
    static GameObject* BuildInto(const nlohmann::json& j, std::string_view where, Scene* scene, GameObject* parent);
    // Remembers the JSON a template was built from, so copies skip writing it again.
    static void SetSource(GameObject& root, std::shared_ptr<const nlohmann::json> source, std::string resourcePath);
};

// Copies `original` (a template or a live object) under `parent` (nullptr: root of the active scene).
// With worldPositionStays the copy keeps the original's world placement, otherwise its local one.
GameObject* Instantiate(const GameObject* original, Transform* parent = nullptr, bool worldPositionStays = false);
GameObject* Instantiate(const GameObject* original, Vector3 position, Quaternion rotation, Transform* parent = nullptr);
// Copies the component's object and returns the copy's matching component.
template <typename T>
T* Instantiate(const T* original, Transform* parent = nullptr, bool worldPositionStays = false);

// Removes kCloneSuffix (all occurrences) from a copy's name.
std::string StripCloneSuffix(std::string_view name);

}  // namespace engine

namespace engine {
namespace detail {
Component* InstantiateComponent(const Component* original, Transform* parent, bool worldPositionStays);
}
template <typename T>
T* Instantiate(const T* original, Transform* parent, bool worldPositionStays) {
    return static_cast<T*>(detail::InstantiateComponent(original, parent, worldPositionStays));
}
}  // namespace engine
