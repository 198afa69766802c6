/*
 * Lists a scene's roots as non-owning pointers, and defines the destructor where GameObject is a
 * complete type.
 */
#include "engine/core/Scene.h"

#include "engine/core/GameObject.h"

namespace engine {

Scene::Scene(std::string name) : mName(std::move(name)) {}
Scene::~Scene() = default;

std::vector<GameObject*> Scene::GetRootGameObjects() const {
    std::vector<GameObject*> out;
    for (const auto& r : mRoots) out.push_back(r.get());
    return out;
}

}  // namespace engine
