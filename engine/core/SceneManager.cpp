/*
 * Gives static access to the scene handling of the current World, checks for scene files, and
 * moves objects into the persistent scene.
 */
#include "engine/core/SceneManager.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/World.h"

namespace engine {

std::shared_ptr<AsyncOperation> SceneManager::LoadScene(std::string_view name) {
    return World::Get().RequestScene(std::string(name));
}
Scene* SceneManager::GetActiveScene() { return World::Get().ActiveScene(); }
Scene* SceneManager::PersistentScene() { return World::Get().Persistent(); }
std::vector<Scene*> SceneManager::LoadedScenes() { return World::Get().Scenes(); }
bool SceneManager::SceneExists(std::string_view name) {
    // The file is read but not parsed, so a malformed scene counts as existing.
    return Resources::ReadAssetFile("scenes/" + std::string(name) + ".json").has_value();
}
Action<Scene*>& SceneManager::sceneLoaded() { return World::Get().sceneLoaded; }
Action<Scene*>& SceneManager::sceneUnloaded() { return World::Get().sceneUnloaded; }

void DontDestroyOnLoad(GameObject* object) {
    if (!object) return;
    // Scenes hold only roots, so the whole tree moves: asking to keep a grandchild also keeps its
    // parent and siblings.
    GameObject* root = object;
    while (root->parent()) root = root->parent();
    if (root->scene() == World::Get().Persistent() || !root->scene()) return;
    auto owned = World::Get().TakeRoot(root->scene(), root);
    if (owned) World::Get().AddRoot(World::Get().Persistent(), std::move(owned));
}

}  // namespace engine
