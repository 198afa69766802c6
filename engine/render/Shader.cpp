/*
 * Interns shaders and property names in one process-wide table. Each public function takes the
 * table's mutex for its whole lookup or insertion, so concurrent callers agree on one object or
 * number per name. The mutex is not recursive, so none of them may call another while holding it.
 */
#include "engine/render/Shader.h"

#include <map>
#include <memory>
#include <mutex>
#include <set>

namespace engine {

ENGINE_REGISTER_TYPE(Shader) {}

namespace {

struct ShaderTable {
    std::mutex mutex;
    std::map<std::string, std::unique_ptr<Shader>, std::less<>> shaders;
    std::set<std::string, std::less<>> supported{"Standard",
                                                 "Unlit/Color",
                                                 "Unlit/Texture",
                                                 "Unlit/Transparent",
                                                 "Sprites/Default",
                                                 "Water/Ripple",
                                                 "UI/Default",
                                                 "Particles/Standard Unlit",
                                                 "Legacy Shaders/Particles/Alpha Blended"};
    std::map<std::string, int, std::less<>> propertyIds;
    std::vector<std::string> propertyNames{""};  // id 0 is no property
};

// Lives for the process: shaders outlive every engine reset and static teardown.
ShaderTable& Table() {
    static ShaderTable* table = new ShaderTable();
    return *table;
}

}  // namespace

// A name seen for the first time gets a new shader, so a misspelt name does not give null;
// isSupported tells whether it is in the supported set.
Shader* Shader::Find(std::string_view name) {
    if (name.empty()) return nullptr;
    ShaderTable& t = Table();
    std::lock_guard lock(t.mutex);
    if (auto it = t.shaders.find(name); it != t.shaders.end()) return it->second.get();
    auto shader = std::make_unique<Shader>();
    shader->SetName(std::string(name));
    Shader* raw = shader.get();
    t.shaders.emplace(std::string(name), std::move(shader));
    return raw;
}

void Shader::RegisterSupported(std::string_view name) {
    if (name.empty()) return;
    ShaderTable& t = Table();
    std::lock_guard lock(t.mutex);
    t.supported.emplace(name);
}

bool Shader::isSupported() const {
    ShaderTable& t = Table();
    std::lock_guard lock(t.mutex);
    return t.supported.count(name()) > 0;
}

int Shader::PropertyToID(std::string_view name) {
    ShaderTable& t = Table();
    std::lock_guard lock(t.mutex);
    if (auto it = t.propertyIds.find(name); it != t.propertyIds.end()) return it->second;
    // The id is the index the name is about to take. Index 0 is taken from the start, so the first
    // property gets 1 and the next 2; entries must never be removed or reordered.
    int id = static_cast<int>(t.propertyNames.size());
    t.propertyNames.emplace_back(name);
    t.propertyIds.emplace(std::string(name), id);
    return id;
}

std::string Shader::PropertyName(int id) {
    ShaderTable& t = Table();
    std::lock_guard lock(t.mutex);
    if (id <= 0 || id >= static_cast<int>(t.propertyNames.size())) return {};
    // Returns a copy made under the lock, since a later insertion may move the strings.
    return t.propertyNames[static_cast<size_t>(id)];
}

}  // namespace engine
