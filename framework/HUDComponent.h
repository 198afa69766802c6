/*
 * Declares the shared state of the kit: four maps keyed by marker kind, filled by Start from
 * mConfigs. Showing and hiding both go through these maps, so a kind missing from mConfigs yields
 * no marker.
 */
#pragma once
// The world-space HUD kit: one canvas layer and one pool per marker kind under the HUD root, markers
// shown over world objects and moved every frame.
#include <map>
#include <string>
#include <vector>

#include "engine/pool/SpawnPool.h"
#include "framework/ComponentSingleton.h"
#include "framework/HUDBase.h"
#include "framework/HUDlConfig.h"

class HUDComponent : public ComponentSingleton<HUDComponent> {
    ENGINE_TYPE(HUDComponent, engine::Behaviour)
public:
    static constexpr std::string_view NoRootText = "HUDComponent: no HUD root canvas";
    static constexpr std::string_view LayerSuffix = "_Layer";
    static constexpr std::string_view NoPoolText = "HUDComponent: no object pool for ";

    engine::Ref<engine::Transform> mHUDInstanceRoot;
    std::vector<HUDlConfig> mConfigs;

    engine::Camera* UsedCamera() const { return mUsedCamera.get(); }
    // Reaches only markers shown afterwards, since each marker stores its camera in Init.
    void SetUsedCamera(engine::Camera* c) { mUsedCamera = c; }

    // Uses the class name of T as the kind. The result is null if the template's marker is not a
    // T, although that marker has then been spawned and listed.
    template <typename T>
    T* ShowHUD(engine::Transform* pTargetTrans, float pHOffset) {
        return dynamic_cast<T*>(ShowHUD(std::string(T::StaticType().name), pTargetTrans, pHOffset));
    }
    HUDBase* ShowHUD(const std::string& kind, engine::Transform* pTargetTrans, float pHOffset);
    HUDBase* CreateHUDItem(const std::string& pHUDName);
    void HideHUD(HUDBase* pItem);
    void DespawnAll();
    // Returns the live list, not a copy: ShowHUD, HideHUD and DespawnAll change it, so don't call
    // them while looping over it. An unknown kind gets an empty list.
    const std::vector<engine::Ref<HUDBase>>& Items(const std::string& kind) { return mItems[kind]; }
    engine::RectTransform* Layer(const std::string& kind) { return mLayers[kind].get(); }

    void Start() override;
    void LateUpdate() override;

private:
    engine::Ref<engine::Camera> mUsedCamera;
    engine::Ref<engine::Canvas> mRootCanvas;
    std::map<std::string, engine::Ref<engine::SpawnPool>> mPools;
    std::map<std::string, std::vector<engine::Ref<HUDBase>>> mItems;
    std::map<std::string, engine::Ref<engine::GameObject>> mTemplates;
    std::map<std::string, engine::Ref<engine::RectTransform>> mLayers;
};
