/*
 * Owns the scenes, hands root objects in and out of them, and replaces the active scene in two
 * phases. Request checks that the file exists and records the name; LoadPending later reads the
 * file, switches the active scene, tears the old one down and builds the new objects. The active
 * and persistent scenes are plain pointers into the owning list, so they must be reassigned
 * whenever the scene they point at is dropped.
 */
#include "engine/core/SceneLoader.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/core/AsyncOperation.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/Scene.h"
#include "engine/core/Template.h"

namespace engine {

SceneLoader::SceneLoader() { Restart(); }
SceneLoader::~SceneLoader() = default;

std::vector<Scene*> SceneLoader::Scenes() const {
    std::vector<Scene*> out;
    for (const auto& s : mScenes) out.push_back(s.get());
    return out;
}

void SceneLoader::AddRoot(Scene* scene, std::unique_ptr<GameObject> object, int index) {
    if (!scene) scene = mActive;
    GameObject* raw = object.get();
    raw->mParent = nullptr;
    auto& roots = scene->mRoots;
    // With 3 roots, index -1, 3 or 7 puts the object last and 1 puts it second.
    if (index < 0 || index > static_cast<int>(roots.size())) roots.push_back(std::move(object));
    else roots.insert(roots.begin() + index, std::move(object));
    raw->SetSceneRecursive(scene);
}

std::unique_ptr<GameObject> SceneLoader::TakeRoot(Scene* scene, GameObject* object) {
    auto& roots = scene->mRoots;
    auto it = std::find_if(roots.begin(), roots.end(), [object](const auto& p) { return p.get() == object; });
    if (it == roots.end()) return nullptr;
    // Ownership passes to the caller, but the object still names its old scene until it is placed
    // again.
    std::unique_ptr<GameObject> out = std::move(*it);
    roots.erase(it);
    return out;
}

GameObject* SceneLoader::LinkTree(std::unique_ptr<GameObject> tree, Scene* scene, GameObject* parent) {
    GameObject* raw = tree.get();
    if (parent) {
        raw->mParent = parent;
        parent->mChildren.push_back(std::move(tree));
        // Under a parent the tree takes the parent's scene, and the `scene` argument is ignored.
        raw->SetSceneRecursive(parent->mScene);
    } else {
        AddRoot(scene ? scene : mActive, std::move(tree));
    }
    return raw;
}

std::shared_ptr<AsyncOperation> SceneLoader::Request(std::string name) {
    if (!Resources::ReadAssetFile("scenes/" + name + ".json")) {
        Log::Format(LogLevel::Error, "scene '", name, "' not found");
        return std::make_shared<AsyncOperation>();
    }
    mPendingScene = std::move(name);
    // Asking for A and then B before the load runs loads only B, and both callers share one
    // operation.
    if (!mPendingSceneOp) mPendingSceneOp = std::make_shared<AsyncOperation>();
    return mPendingSceneOp;
}

void SceneLoader::DestroyScene(Scene* scene) {
    // Roots in reverse order, each with its hooks; what the hooks add to the scene goes too.
    while (!scene->mRoots.empty()) {
        GameObject* root = scene->mRoots.back().get();
        root->DestroyNow();
        // DestroyNow may already have taken the root out of the list, so the address is only
        // compared, not followed.
        if (!scene->mRoots.empty() && scene->mRoots.back().get() == root) scene->mRoots.pop_back();
    }
}

bool SceneLoader::LoadPending(Action<Scene*>& loaded, Action<Scene*>& unloaded) {
    if (mPendingScene.empty()) return false;
    // The request leaves the members first, so a scene asked for by a hook or handler during this
    // load is kept for the next call.
    std::string name = std::move(mPendingScene);
    mPendingScene.clear();
    auto op = std::move(mPendingSceneOp);
    mPendingSceneOp.reset();

    auto bytes = Resources::ReadAssetFile("scenes/" + name + ".json");
    nlohmann::json j;
    if (bytes) j = nlohmann::json::parse(bytes->begin(), bytes->end(), nullptr, false);
    if (!bytes || j.is_discarded()) {
        Log::Format(LogLevel::Error, "scene '", name, "' could not be read");
        // Nothing has been switched yet, so the old scene stays active. The operation completes
        // here too, so completion alone does not mean the scene was loaded.
        if (op) op->Complete();
        return false;
    }
    // The new scene is the active one before the old one unloads, so objects made by OnDestroy and
    // sceneUnloaded handlers land in it rather than in the scene being deleted.
    Scene* old = mActive;
    auto scene = std::make_unique<Scene>(name);
    Scene* raw = scene.get();
    mScenes.push_back(std::move(scene));
    mActive = raw;
    DestroyScene(old);
    unloaded.Invoke(old);
    DestroyScene(old);  // anything a handler placed there explicitly
    // The old scene is freed only now because the handlers were given its pointer.
    std::erase_if(mScenes, [old](const auto& p) { return p.get() == old; });
    const nlohmann::json& objects = j.contains("objects") ? j["objects"] : nlohmann::json::array();
    for (const auto& o : objects) TemplateIO::BuildInto(o, "scenes/" + name, raw, nullptr);
    loaded.Invoke(raw);
    if (op) op->Complete();
    return true;
}

void SceneLoader::DestroyAll() {
    mPendingScene.clear();
    mPendingSceneOp.reset();
    // The emptied scenes stay in the list, so the active pointer remains valid while hooks run.
    for (auto& s : mScenes) DestroyScene(s.get());
}

void SceneLoader::Restart() {
    // This frees the scenes without going through DestroyNow, unlike DestroyAll.
    mScenes.clear();
    auto persistent = std::make_unique<Scene>("DontDestroyOnLoad");
    mPersistent = persistent.get();
    auto active = std::make_unique<Scene>("Untitled");
    mActive = active.get();
    mScenes.push_back(std::move(active));
    mScenes.push_back(std::move(persistent));
}

}  // namespace engine
