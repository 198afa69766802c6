/*
 * Builds a layer and a pool for each configured marker kind, then lends markers out of those
 * pools. Start must have run first, because it fills the maps that the other methods look kinds up
 * in. ShowHUD spawns a copy, lists it and binds it to its target; LateUpdate moves the listed
 * markers; HideHUD and DespawnAll unlist them and give them back. A marker that hides itself for
 * lack of a target stays listed until one of those two calls.
 */
#include "framework/HUDComponent.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/ui/GraphicRaycaster.h"
#include "framework/GameController.h"
#include "framework/ObjectPool.h"

ENGINE_REGISTER_TYPE(HUDComponent) {
    t.Field("mHUDInstanceRoot", &HUDComponent::mHUDInstanceRoot);
    t.Field("mConfigs", &HUDComponent::mConfigs);
    t.Field("mUsedCamera", &HUDComponent::mUsedCamera);
}

void HUDComponent::Start() {
    engine::Transform* root = mHUDInstanceRoot.get();
    if (!root) {
        engine::Log::Error(NoRootText);
        return;
    }
    mRootCanvas = root->GetComponent<engine::Canvas>();
    mPools.clear();
    mItems.clear();
    mTemplates.clear();
    mLayers.clear();
    GameController* gc = GameController::Instance();
    ObjectPool* pools = gc ? gc->ObjPool() : nullptr;
    // Without the game controller (tools, benchmarks) any object pool of the loaded scenes serves.
    for (engine::Scene* scene : engine::SceneManager::LoadedScenes())
        for (engine::GameObject* r : scene->GetRootGameObjects())
            if (!pools) pools = r->GetComponentInChildren<ObjectPool>(false);
    for (const HUDlConfig& config : mConfigs) {
        mItems[config.HUDName].clear();
        mTemplates[config.HUDName] = config.HUDTemplate;
        engine::GameObject* layer = engine::GameObject::CreateUI(config.HUDName + std::string(LayerSuffix), root->gameObject());
        auto* canvas = layer->AddComponent<engine::Canvas>();
        layer->AddComponent<engine::GraphicRaycaster>();
        auto* rect = dynamic_cast<engine::RectTransform*>(layer->transform());
        // Anchors at opposite corners with a zero size delta stretch the layer over the whole root
        // rectangle.
        rect->SetAnchorMin({0, 0});
        rect->SetAnchorMax({1, 1});
        rect->SetAnchoredPosition({0, 0});
        rect->SetSizeDelta({0, 0});
        rect->SetLocalScale(engine::Vector3::one());
        canvas->SetOverrideSorting(true);
        // Depths are spread ten apart: depth 2 sorts at 20 and depth 3 at 30, which leaves 21 to
        // 29 free between them.
        canvas->SetSortingOrder(config.HUDDepth * 10);
        mLayers[config.HUDName] = rect;
        if (!pools) {
            engine::Log::Error(std::string(NoPoolText) + config.HUDName);
            // The layer and template stay registered, but with no pool CreateHUDItem returns null
            // for this kind.
            continue;
        }
        mPools[config.HUDName] = pools->CreateObjectPool(config.HUDName, config.HUDTemplate.get(), rect, config.PoolCapacity);
    }
}

void HUDComponent::LateUpdate() {
    // Runs after the frame's Update calls, so markers use the positions their targets have just
    // moved to.
    for (auto& [kind, list] : mItems)
        for (size_t i = list.size(); i-- > 0;)
            if (HUDBase* item = list[i].get()) item->Refresh();
}

HUDBase* HUDComponent::CreateHUDItem(const std::string& pHUDName) {
    // Indexing adds an empty entry for an unknown kind, which reads as null and makes the result
    // null.
    engine::SpawnPool* pool = mPools[pHUDName].get();
    engine::GameObject* templ = mTemplates[pHUDName].get();
    engine::Transform* copy = pool && templ ? pool->Spawn(templ, mLayers[pHUDName].get()) : nullptr;
    return copy ? copy->GetComponent<HUDBase>() : nullptr;
}

HUDBase* HUDComponent::ShowHUD(const std::string& kind, engine::Transform* pTargetTrans, float pHOffset) {
    if (!pTargetTrans) {
        engine::Log::Warning(HUDBase::NoTargetText);
        return nullptr;
    }
    HUDBase* item = CreateHUDItem(kind);
    if (!item) return nullptr;
    mItems[kind].emplace_back(item);
    // A reused copy may still be inactive from its last use. This has to come before Init, whose
    // Refresh may hide the marker again when there is no camera.
    item->gameObject()->SetActive(true);
    item->Init(pTargetTrans, mRootCanvas.get(), mUsedCamera.get(), pHOffset);
    return item;
}

void HUDComponent::HideHUD(HUDBase* pItem) {
    if (!pItem) return;
    // The kind comes from the marker's runtime type, so the list and pool are found only if
    // HUDName equals the class name.
    const std::string kind(pItem->GetTypeInfo()->name);
    pItem->gameObject()->SetActive(false);
    auto& list = mItems[kind];
    std::erase_if(list, [pItem](const engine::Ref<HUDBase>& r) { return r.get() == pItem; });
    if (engine::SpawnPool* pool = mPools[kind].get()) pool->Despawn(pItem->transform());
}

void HUDComponent::DespawnAll() {
    for (auto& [kind, list] : mItems) list.clear();
    for (auto& [kind, pool] : mPools)
        if (engine::SpawnPool* p = pool.get()) p->DespawnAll();
}
